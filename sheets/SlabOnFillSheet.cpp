// Form17, the concrete terrace poured on fill: a slab 0.1 m thick resting on
// compacted hardcore, which a concrete band 0.2 m wide holds along the whole
// perimeter, as deep as the terrace height less the slab.
#include "sheets/Coefficients.h"
#include "sheets/Dimensions.h"
#include "sheets/Sheets.h"

using namespace Qt::StringLiterals;

namespace {

using dimensions::length;
using dimensions::width;
using namespace coefficient;

// The height box holds the terrace's height here.
double terraceHeight(const ReadBox& box)
{
    return dimensions::heightInMetres(box);
}

// Concrete volume, cubic metres: the perimeter band plus the 10 cm slab.
double concreteVolume(const ReadBox& box)
{
    const double band = ((length(box) + width(box)) * 2) * ((terraceHeight(box) - 0.1) * 0.2);
    const double slab = (length(box) * width(box)) / 10;
    return band + slab;
}

// The hardcore inside the band, to the depth below the slab.
double hardcore(const ReadBox& box)
{
    return (((length(box) - 0.4) * (width(box) - 0.2)) * (terraceHeight(box) - 0.1)) * lossCoefficient;
}

} // namespace

SheetSpec slabOnFillSheet()
{
    return {
        .window = u"Form17"_s,
        .dimensionBoxes = {u"txtlong"_s, u"txtlarg"_s, u"txthaut"_s},
        .quantityBox = u"txthaut"_s,
        // clang-format off
        .rows = {
            {.quantityCell = u"Label8"_s, .priceBox = u"txttrei"_s, .costCell = u"Label33"_s,
             .quantity = [](const ReadBox& box) { return (length(box) * width(box)) * meshOverlap; }},
            // The cost multiplies by the dosage before the loss, the quantity after it.
            {.quantityCell = u"Label9"_s, .priceBox = u"txtcim"_s, .costCell = u"Label34"_s,
             .quantity = [](const ReadBox& box) { return (concreteVolume(box) * lossCoefficient) * cementSacksPerCubicMetre; },
             .cost = [](const ReadBox& box) { return ((concreteVolume(box) * cementSacksPerCubicMetre) * lossCoefficient) * box(u"txtcim"_s); }},
            {.quantityCell = u"Label10"_s, .priceBox = u"txtmél"_s, .costCell = u"Label35"_s,
             .quantity = [](const ReadBox& box) { return concreteVolume(box) * lossCoefficient; }},
            {.quantityCell = u"Label13"_s, .priceBox = u"txtsab"_s, .costCell = u"Label36"_s,
             .quantity = [](const ReadBox& box) { return (concreteVolume(box) * sandShare) * lossCoefficient; }},
            {.quantityCell = u"Label1"_s, .priceBox = u"txtgra"_s, .costCell = u"Label37"_s,
             .quantity = [](const ReadBox& box) { return (concreteVolume(box) * gravelShare) * lossCoefficient; }},
            {.quantityCell = u"Label21"_s, .priceBox = u"txttou"_s, .costCell = u"Label38"_s,
             .quantity = [](const ReadBox& box) { return hardcore(box); }},
        },
        // clang-format on
        .totalCell = u"Label39"_s,
        .totalOrder = {0, 1, 2, 3, 4, 5},
        .printButton = u"Command3"_s,
        .closeButton = u"Command2"_s,
        .printConfirmation = u"Form7"_s,
        .printCopy = u"Form43"_s,
    };
}
