#include "printing/PrintCopies.h"

#include "framework/Colour.h"
#include "sheets/Sheet.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr QColor blueInk = colour::fromBgr(0x00FF0000);
const QColor blackInk(Qt::black);

} // namespace

std::vector<PrintCopySpec> printCopies()
{
    // clang-format off
    return {
        {.window = u"Form44"_s, .jobName = u"Terrasse coulée en pleine terre"_s,
         .inner = QRect(645, 1350, 10410, 6375), .offset = QPoint(0, 120), .boxInk = blueInk},
        {.window = u"Form43"_s, .jobName = u"Terrasse coulée sur remblaie"_s,
         .inner = QRect(270, 675, 11325, 7770), .offset = QPoint(-120, 120), .boxInk = blueInk},
        // The screed copy sets its cement cost cell a little below its row, and its
        // "Prix T/Q" heading a little to the right.
        {.window = u"Form10"_s, .jobName = u"Chape au mortier sur terrasse béton"_s,
         .inner = QRect(585, 3345, 10200, 4545), .offset = QPoint(0, 360),
         .ownOffsets = {{u"Label22"_s, QPoint(0, 480)}, {u"Label27"_s, QPoint(120, 360)}}, .boxInk = blueInk},
        // The paver copy keeps a frame and prints entirely in black. The paver
        // sheet has no caption: its job takes the name the menu gives it. The
        // copy follows "Largeur" and the names of the cement, sand and gravel rows.
        {.window = u"Form65"_s, .jobName = u"Terrasse en pavé auto-bloquant"_s,
         .inner = QRect(660, 1080, 10650, 6945), .framed = true, .offset = QPoint(0, -240),
         .boxInk = blackInk, .followedCaptions = {u"Label24"_s, u"Label3"_s, u"Label5"_s, u"Label6"_s}},
    };
    // clang-format on
}

PrintCopySpec printCopyOf(const SheetSpec& sheet)
{
    for (const PrintCopySpec& copy : printCopies())
        if (copy.window == sheet.printCopy)
            return copy;
    throw std::logic_error("sheet " + sheet.window.toStdString() + " names print copy " +
                           sheet.printCopy.toStdString() + ", which is not described");
}

QStringList mirroredControls(const SheetSpec& sheet)
{
    return sheet.inputBoxes() + sheet.resultCells() + printCopyOf(sheet).followedCaptions;
}
