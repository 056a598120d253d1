// The sheets' arithmetic on its own, without windows: formulas, costs and
// totals from typed texts, shown as the cells would show them.
#include "QStringPrinting.h"
#include "SheetExamples.h"

#include "sheets/NumberDisplay.h"
#include "sheets/NumberReading.h"
#include "sheets/Sheets.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString point = QStringLiteral(".");

SheetSpec sheetNamed(const QString& window)
{
    for (const SheetSpec& sheet : allSheets())
        if (sheet.window == window)
            return sheet;
    ADD_FAILURE() << "no sheet " << window.toStdString();
    return {};
}

// Boxes holding typed texts; a box never typed into is empty.
ReadBox typedBoxes(const std::map<QString, QString>& texts)
{
    return [texts](const QString& box) {
        const auto it = texts.find(box);
        return readNumber(it == texts.end() ? QString() : it->second);
    };
}

QString shown(double value)
{
    return displayNumber(value, point).shown;
}

// What every result cell of a sheet would show after Enter in each box with a calculation.
std::map<QString, QString> everyCell(const SheetSpec& sheet, const ReadBox& box)
{
    std::map<QString, QString> cells;
    for (const MaterialRow& row : sheet.rows) {
        cells[row.quantityCell] = shown(rowQuantity(row, box));
        cells[row.costCell] = shown(rowCost(row, box));
    }
    cells[sheet.totalCell] = shown(sheetTotal(sheet, box));
    return cells;
}

TEST(SheetFormulas, WorkedExamples)
{
    for (const SheetExample& example : sheetExamples()) {
        SCOPED_TRACE(example.what);
        const SheetSpec sheet = sheetNamed(example.window);
        const auto cells = everyCell(sheet, typedBoxes({example.typed.begin(), example.typed.end()}));
        for (const auto& [cell, text] : example.shown)
            EXPECT_EQ(cells.at(cell), text) << cell.toStdString();
    }
}

// The build must not fuse a multiplication and an addition into one
// operation (-ffp-contract=off): here the paver sheet's sand, the foundation's
// share plus the sand bed, lies so close to a half hundredth that a fused
// multiply-add shows 5.43 instead of 5.42. Built with contraction and FMA
// instructions, the sheet does show 5.43.
TEST(SheetFormulas, NoFusedMultiplyAdd)
{
    const std::map<QString, QString> typed = {{"txtlong", "15"}, {"txtlarg", "4"}, {"txthaut", "8.0650303030302943"}};
    const MaterialRow sand = paverSheet().rows[3];
    const DisplayedNumber texts = displayNumber(rowQuantity(sand, typedBoxes(typed)), point);
    EXPECT_EQ(texts.raw, "5.42499999999999");
    EXPECT_EQ(texts.shown, "5.42");

    const double L = 15, W = 4, H = 8.0650303030302943;
    const double F = (((W * 2) + L) + 0.2) * 0.1 * 0.1;
    EXPECT_EQ(shown(std::fma(W * L, H / 100, F * 0.4) * 1.1), "5.43") << "the case no longer tells the two apart";
    EXPECT_EQ(shown(std::fma(F, 0.4, (W * L) * (H / 100)) * 1.1), "5.43") << "the case no longer tells the two apart";
}

// The screed's cement is counted on its own 0.05 m layer of mortar, like its
// sand: 350 kg, 7 sacks, per cubic metre of mortar.
TEST(SheetFormulas, ScreedCementIsCountedOnTheScreedLayer)
{
    const SheetSpec sheet = screedSheet();
    for (const char* surface : {"1", "20", "12.5", "37.25"}) {
        SCOPED_TRACE(surface);
        const ReadBox box = typedBoxes({{"txtsurf", surface}, {"txtsab", "30"}, {"txtcim", "6.2"}});
        const double S = readNumber(QString::fromLatin1(surface));
        const double mortar = S * 0.05;
        EXPECT_EQ(rowQuantity(sheet.rows[1], box), mortar * 7 * 1.1);
        EXPECT_EQ(rowQuantity(sheet.rows[0], box), mortar * 1.1);
        EXPECT_EQ(rowCost(sheet.rows[1], box), mortar * 7 * 1.1 * 6.2);
        EXPECT_EQ(sheetTotal(sheet, box), mortar * 1.1 * 30 + mortar * 7 * 1.1 * 6.2);
    }
}

// On the slab-on-fill sheet the cement cost multiplies the concrete volume by
// the dosage before the loss coefficient, its quantity after it; for some
// volumes the two groupings differ in the last bit.
TEST(SheetFormulas, SlabOnFillCementCostKeepsItsOwnGrouping)
{
    const SheetSpec sheet = slabOnFillSheet();
    const MaterialRow& cement = sheet.rows[1];
    int differing = 0;
    for (int length = 1; length <= 30; ++length) {
        const ReadBox box =
            typedBoxes({{"txtlong", QString::number(length)}, {"txtlarg", "3.7"}, {"txthaut", "27"}, {"txtcim", "1"}});
        const double band = ((length + 3.7) * 2) * ((27.0 / 100 - 0.1) * 0.2);
        const double V = band + (length * 3.7) / 10;
        EXPECT_EQ(rowCost(cement, box), ((V * 7) * 1.1) * 1);
        EXPECT_EQ(rowQuantity(cement, box), (V * 1.1) * 7);
        differing += rowCost(cement, box) != rowQuantity(cement, box);
    }
    EXPECT_GT(differing, 0) << "no case tells the two groupings apart";
}

// The paver total adds the border's cost last, although its row is the
// second; for some prices the order changes the last bit of the total.
TEST(SheetFormulas, PaverTotalAddsTheBorderLast)
{
    const SheetSpec sheet = paverSheet();
    int differing = 0;
    for (int cents = 1; cents <= 200; ++cents) {
        const ReadBox box = typedBoxes({{"txtlong", "7.3"},
                                        {"txtlarg", "2.9"},
                                        {"txthaut", "6"},
                                        {"txtpavé", "19.9"},
                                        {"txtbord", QString::number(cents / 100.0)},
                                        {"txtcim", "7.1"},
                                        {"txtsab", "33"},
                                        {"txtgra", "41"}});
        double t[5];
        for (size_t row = 0; row < 5; ++row)
            t[row] = rowCost(sheet.rows[row], box);
        const double borderLast = (((t[0] + t[2]) + t[3]) + t[4]) + t[1];
        EXPECT_EQ(sheetTotal(sheet, box), borderLast);
        differing += borderLast != (((t[0] + t[1]) + t[2]) + t[3]) + t[4];
    }
    EXPECT_GT(differing, 0) << "no case tells the two orders apart";
}

} // namespace
