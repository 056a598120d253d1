// Form18, the concrete terrace poured on the natural ground: a slab 0.1 m
// thick (S / 10 cubic metres for S square metres) with welded mesh, and either
// ready-mixed aggregate or sand and gravel bought apart ("OU"). The total adds
// every row all the same, as the user may price both and choose afterwards.
#include "sheets/Dimensions.h"
#include "sheets/Sheets.h"

using namespace Qt::StringLiterals;

namespace {

using dimensions::S; // the surface, square metres

} // namespace

SheetSpec slabOnGroundSheet()
{
    return {
        .window = u"Form18"_s,
        .dimensionBoxes = {u"txtsurf"_s},
        .quantityBox = u"txtsurf"_s,
        // 1.125: welded mesh overlap; 7: sacks of cement per cubic metre of concrete;
        // 1.1: loss coefficient; 0.4 and 0.6: the sand and gravel shares of the aggregate.
        // clang-format off
        .rows = {
            {.quantityCell = u"Label2"_s, .priceBox = u"txttrei"_s, .costCell = u"Label21"_s,
             .quantity = [](const ReadBox& box) { return S(box) * 1.125; }},
            {.quantityCell = u"Label3"_s, .priceBox = u"txtcim"_s, .costCell = u"Label22"_s,
             .quantity = [](const ReadBox& box) { return S(box) / 10 * 7 * 1.1; }},
            {.quantityCell = u"Label4"_s, .priceBox = u"txtmél"_s, .costCell = u"Label23"_s,
             .quantity = [](const ReadBox& box) { return S(box) / 10 * 1.1; }},
            {.quantityCell = u"Label5"_s, .priceBox = u"txtsab"_s, .costCell = u"Label24"_s,
             .quantity = [](const ReadBox& box) { return S(box) / 10 * 0.4 * 1.1; }},
            {.quantityCell = u"Label6"_s, .priceBox = u"txtgra"_s, .costCell = u"Label25"_s,
             .quantity = [](const ReadBox& box) { return S(box) / 10 * 0.6 * 1.1; }},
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
