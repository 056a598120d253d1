// Form18, the concrete terrace poured on the natural ground: a slab 0.1 m
// thick with welded mesh, and either ready-mixed aggregate or sand and gravel
// bought apart ("OU"). The total adds every row all the same, as the user may
// price both and choose afterwards.
#include "sheets/Coefficients.h"
#include "sheets/Dimensions.h"
#include "sheets/Sheets.h"

using namespace Qt::StringLiterals;

namespace {

using dimensions::surface; // square metres
using namespace coefficient;

// The slab's concrete, cubic metres: the surface 0.1 m thick.
double slabConcrete(const ReadBox& box)
{
    return surface(box) / 10;
}

} // namespace

SheetSpec slabOnGroundSheet()
{
    return {
        .window = u"Form18"_s,
        .dimensionBoxes = {u"txtsurf"_s},
        .quantityBox = u"txtsurf"_s,
        // clang-format off
        .rows = {
            {.quantityCell = u"Label2"_s, .priceBox = u"txttrei"_s, .costCell = u"Label21"_s,
             .quantity = [](const ReadBox& box) { return surface(box) * meshOverlap; }},
            {.quantityCell = u"Label3"_s, .priceBox = u"txtcim"_s, .costCell = u"Label22"_s,
             .quantity = [](const ReadBox& box) { return slabConcrete(box) * cementSacksPerCubicMetre * lossCoefficient; }},
            {.quantityCell = u"Label4"_s, .priceBox = u"txtmél"_s, .costCell = u"Label23"_s,
             .quantity = [](const ReadBox& box) { return slabConcrete(box) * lossCoefficient; }},
            {.quantityCell = u"Label5"_s, .priceBox = u"txtsab"_s, .costCell = u"Label24"_s,
             .quantity = [](const ReadBox& box) { return slabConcrete(box) * sandShare * lossCoefficient; }},
            {.quantityCell = u"Label6"_s, .priceBox = u"txtgra"_s, .costCell = u"Label25"_s,
             .quantity = [](const ReadBox& box) { return slabConcrete(box) * gravelShare * lossCoefficient; }},
        },
        // clang-format on
        .totalCell = u"Label26"_s,
        .totalOrder = {0, 1, 2, 3, 4},
        .printButton = u"Command3"_s,
        .closeButton = u"Command2"_s,
        .printConfirmation = u"Form19"_s,
        .printCopy = u"Form44"_s,
    };
}
