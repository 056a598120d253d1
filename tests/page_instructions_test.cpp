// The instruction texts of the drawing pages keep every blank they are stored
// with: long runs fill the rest of a line, so the sentence after one starts a
// line of its own, after whatever part of the run spilled onto that line.
#include "DesktopFixture.h"

#include "framework/LabelLayout.h"
#include "framework/Twips.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

struct Instructions {
    const char* page;
    ControlKey label;
    int length;
    QList<int> runs;                     // every run of two blanks or more, in order
    std::vector<const char*> lineStarts; // texts that begin a line, blanks included or after spilled blanks
    std::vector<const char*> indented;   // texts that make a line alone, after blanks
};

class PageInstructionsTest : public DesktopTest {};

TEST_F(PageInstructionsTest, InstructionsKeepTheirBlanksAndStartTheirSentencesOnNewLines)
{
    const Instructions texts[] = {
        {"Form35",
         {QStringLiteral("Label7"), -1},
         866,
         {55, 59, 76, 76, 30},
         {"Mettre les angles", "Prendre 3 liteaux", "Prendre une ficelle", "Pour bien aligner"},
         {"POUR ALIGNER LE COFFRAGE"}},
        {"Form15",
         {QStringLiteral("Label5"), 0},
         411,
         {12, 107, 2, 9},
         {"Mettre une règle", "Exemple : si la terrasse", "NB:  Cette étape"},
         {}},
        {"Form30", {QStringLiteral("Label11"), -1}, 423, {2, 70}, {"Une fois que la pente", " NB : Cet exercice"}, {}},
        {"Form56",
         {QStringLiteral("Label7"), -1},
         802,
         {121, 104, 10, 39, 16},
         {"Après avoir remplie", "Mettez les d'aplomb", "La partie supérieure", "Une fois que cela", "Poser les autres",
          "Une fois que toutes"},
         {}},
        {"Form60",
         {QStringLiteral("Label6"), -1},
         530,
         {55, 4, 38, 38},
         {"Une fois que cela est fait", "Vous pouvez commencer", "Une fois que la 1ère partie"},
         {}},
        {"Form62", {QStringLiteral("Label6"), -1}, 192, {45}, {"Poser une règle"}, {}},
        {"Form63", {QStringLiteral("Label1"), -1}, 302, {45, 2}, {"Une  fois que cela"}, {}},
    };
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    for (const Instructions& t : texts) {
        SCOPED_TRACE(t.page);
        const WindowSpec spec = desktop.layouts().layout(QString::fromLatin1(t.page));
        const ControlSpec* label = spec.find(t.label);
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->transparent) << "the instructions are opaque";
        EXPECT_EQ(label->caption.size(), t.length);
        QList<int> runs;
        for (auto it = blankRun.globalMatch(label->caption); it.hasNext();)
            runs << int(it.next().capturedLength());
        EXPECT_EQ(runs, t.runs);

        const QStringList lines =
            layOutLabelText(label->caption, twips::toPixels(label->rect).width(), desktop.fonts().face(label->font));
        const std::string shown = lines.join(QLatin1Char('|')).toStdString();
        for (const char* start : t.lineStarts) {
            const QString wanted = QString::fromUtf8(start);
            EXPECT_TRUE(std::any_of(
                lines.begin(), lines.end(),
                [&wanted](const QString& l) { return l.startsWith(wanted) || l.trimmed().startsWith(wanted); }))
                << start << "\n"
                << shown;
        }
        for (const char* alone : t.indented) {
            const QString wanted = QString::fromUtf8(alone);
            EXPECT_TRUE(std::any_of(
                lines.begin(), lines.end(),
                [&wanted](const QString& l) { return l.startsWith(QLatin1Char(' ')) && l.trimmed() == wanted; }))
                << alone << "\n"
                << shown;
        }
    }
    EXPECT_TRUE(desktop.layouts()
                    .layout(QStringLiteral("Form62"))
                    .find({QStringLiteral("Label6"), -1})
                    ->caption.endsWith(QStringLiteral("). ")))
        << "the trailing blank is kept";
}

} // namespace
