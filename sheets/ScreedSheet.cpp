// Form37, the mortar screed laid on a concrete terrace: its sand and its
// cement are both counted on the screed's own layer, the surface times the
// screed's thickness.
#include "sheets/Coefficients.h"
#include "sheets/Dimensions.h"
#include "sheets/Sheets.h"

using namespace Qt::StringLiterals;

namespace {

using dimensions::surface; // square metres
using namespace coefficient;

// The screed's thickness, metres.
constexpr double screedThickness = 0.05;

} // namespace

SheetSpec screedSheet()
{
    return {
        .window = u"Form37"_s,
        .dimensionBoxes = {u"txtsurf"_s},
        .quantityBox = u"txtsurf"_s,
        // clang-format off
        .rows = {
            {.quantityCell = u"Label5"_s, .priceBox = u"txtsab"_s, .costCell = u"Label24"_s,
             .quantity = [](const ReadBox& box) { return surface(box) * screedThickness * lossCoefficient; }},
            {.quantityCell = u"Label3"_s, .priceBox = u"txtcim"_s, .costCell = u"Label22"_s,
             .quantity = [](const ReadBox& box) { return surface(box) * screedThickness * cementSacksPerCubicMetre * lossCoefficient; }},
        },
        // clang-format on
        .totalCell = u"Label26"_s,
        // Two terms add up to the same double in either order.
        .totalOrder = {0, 1},
        .printButton = u"Command2"_s,
        .closeButton = u"Command1"_s,
        .printConfirmation = u"Form38"_s,
        .printCopy = u"Form10"_s,
    };
}
