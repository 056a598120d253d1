// Form64, the terrace of self-locking pavers on a sand bed, held by borders
// on the three sides away from the house (two widths and one length), which
// stand on a concrete foundation 0.1 m wide and 0.1 m deep.
#include "sheets/Coefficients.h"
#include "sheets/Dimensions.h"
#include "sheets/Sheets.h"

using namespace Qt::StringLiterals;

namespace {

using dimensions::length; // along the house, the side without a border
using dimensions::width;  // away from the house
using namespace coefficient;

// Pavers bought per square metre of terrace, for cuts and breakage.
constexpr double paverAllowance = 1.03;

// The height box holds the sand bed's thickness here.
double sandBedThickness(const ReadBox& box)
{
    return dimensions::heightInMetres(box);
}

// Foundation concrete, cubic metres: its run (0.2 m beyond the borders) times
// its section, multiplied by 0.1 twice; one product by 0.01 differs in the last bit.
double foundationConcrete(const ReadBox& box)
{
    const double run = ((width(box) * 2) + length(box)) + 0.2;
    return (run * 0.1) * 0.1;
}

} // namespace

SheetSpec paverSheet()
{
    return {
        .window = u"Form64"_s,
        .dimensionBoxes = {u"txtlong"_s, u"txtlarg"_s, u"txthaut"_s},
        .quantityBox = u"txthaut"_s,
        // clang-format off
        .rows = {
            {.quantityCell = u"Label8"_s, .priceBox = u"txtpavé"_s, .costCell = u"Label33"_s,
             .quantity = [](const ReadBox& box) { return (length(box) * width(box)) * paverAllowance; }},
            {.quantityCell = u"Label7"_s, .priceBox = u"txtbord"_s, .costCell = u"Label16"_s,
             .quantity = [](const ReadBox& box) { return length(box) + (width(box) * 2); }},
            {.quantityCell = u"Label9"_s, .priceBox = u"txtcim"_s, .costCell = u"Label34"_s,
             .quantity = [](const ReadBox& box) { return (foundationConcrete(box) * cementSacksPerCubicMetre) * lossCoefficient; }},
            // The foundation's sand and the sand bed under the pavers.
            {.quantityCell = u"Label13"_s, .priceBox = u"txtsab"_s, .costCell = u"Label36"_s,
             .quantity = [](const ReadBox& box) { return ((foundationConcrete(box) * sandShare) + ((width(box) * length(box)) * sandBedThickness(box))) * lossCoefficient; }},
            {.quantityCell = u"Label1"_s, .priceBox = u"txtgra"_s, .costCell = u"Label37"_s,
             .quantity = [](const ReadBox& box) { return (foundationConcrete(box) * gravelShare) * lossCoefficient; }},
        },
        // clang-format on
        .totalCell = u"Label39"_s,
        // The border's cost comes last, although its row is second.
        .totalOrder = {0, 2, 3, 4, 1},
        .printButton = u"Command3"_s,
        .closeButton = u"Command2"_s,
        .printConfirmation = u"Form66"_s,
        .printCopy = u"Form65"_s,
    };
}
