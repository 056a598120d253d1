#include "DesktopFixture.h"

#include "framework/Twips.h"
#include "framework/WindowGeometry.h"

#include <cstdlib>
#include <vector>

namespace {

const QString helpWindow = QStringLiteral("Form2");
const QString aboutWindow = QStringLiteral("Form5");

class HelpAboutTest : public DesktopTest {
protected:
    const ControlSpec& stored(const QString& window, const char* name)
    {
        const ControlSpec* c = desktop.ensure(window).spec().find({QString::fromLatin1(name), -1});
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    const Face& faceOf(const ControlSpec& label) const { return desktop.fonts().face(label.font); }

    // Where a label's lines go, in window pixels: a single border takes one
    // pixel on each side, as the window draws it.
    static QRect textArea(const ControlSpec& label)
    {
        const QRect rect = twips::toPixels(label.rect);
        return label.border ? rect.adjusted(1, 1, -1, -1) : rect;
    }
    QStringList linesOf(const ControlSpec& label) const
    {
        return layOutLabelText(label.caption, textArea(label).width(), faceOf(label));
    }
    static QStringList trimmed(const QStringList& lines)
    {
        QStringList out;
        for (const QString& line : lines)
            out << line.trimmed();
        return out;
    }
    static int leadingBlanks(const QString& line)
    {
        int n = 0;
        while (n < line.size() && line[n] == QLatin1Char(' '))
            ++n;
        return n;
    }
};

// One line of a laid-out text: the blanks it starts with (what is left of a
// run that did not fit on the line before) and its words.
struct TextLine {
    int indent;
    const char* words;
};

// The help texts break into these lines. The long runs of blanks inside them
// only work in the window's own font.
struct HelpText {
    const char* label;
    std::vector<TextLine> lines;
};

const HelpText helpTexts[] = {
    {"Label9", {{10, "Tous les mots en bleu sont des liens vers des"}, {10, "schémas. Cliquer dessus."}}},
    {"Label3", {{0, "_    Mise en oeuvre  =>  Donne la méthode à suivre pour réaliser"}, {40, "les travaux."}}},
    {"Label2", {{0, "_    Astuce  =>  Donne quelques tuyaux pour réussir sa terrasse."}}},
    {"Label7",
     {{0, "_    Quantité  =>  Donne les quantités de matériaux à commander."}, {27, "Donne le prix de revient."}}},
    {"Label1",
     {{0, "_   Taper vos données dans les étiquettes blanches puis taper"},
      {6, "entrée. Toutes les quantités s'afficheront automatiquement."},
      {6, "Les  quantités ont un coefficient de perte pour s'approcher le"},
      {5, "plus de la réalité."}}},
    {"Label10",
     {{0, "_    Taper vos prix unitaires dans les étiquettes blanches"},
      {5, "correspondantes aux quantités, puis entrée. Le prix de revient"},
      {5, "par désignation s'afficheront automatiquement."}}},
    {"Label5", {{0, "_    Imprimer  =>  Imprime le contenu de la fenêtre."}}},
    {"Label8", {{0, "_    Fermer    =>   Ferme la fenêtre."}}},
    // No filler here: the text is wider than its label in this font and its
    // last word goes to the second line the label is tall enough for.
    {"Label4", {{0, "_    A propos de Vordel 1.0  =>  Donne les renseignements sur"}, {0, "Vordel."}}},
    {"Label6", {{0, "_    Quitter  =>  Ferme VORDEL Terrasse."}}},
};

// "[40] les travaux." reads better in a failure than forty blanks.
QString described(int indent, const QString& words)
{
    return QStringLiteral("[%1] %2").arg(indent).arg(words);
}

TEST_F(HelpAboutTest, EachHelpTextBreaksIntoItsLinesAndAllOfThemShow)
{
    for (const HelpText& text : helpTexts) {
        const ControlSpec& label = stored(helpWindow, text.label);
        const QStringList lines = linesOf(label);
        QStringList seen, expected;
        for (const QString& line : lines)
            seen << described(leadingBlanks(line), line.trimmed());
        for (const TextLine& line : text.lines)
            expected << described(line.indent, QString::fromUtf8(line.words));
        EXPECT_EQ(seen.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString())
            << text.label;
        EXPECT_LE(int(lines.size()) * faceOf(label).height(), textArea(label).height())
            << text.label << ": its last line would be cut off";
    }
}

TEST_F(HelpAboutTest, TextsKeepEveryBlank)
{
    desktop.show(helpWindow);
    desktop.show(aboutWindow);
    auto text = [this](const QString& window, const char* label) {
        return desktop.text(window, {QString::fromLatin1(label), -1});
    };
    EXPECT_EQ(desktop.find(helpWindow)->caption(), QStringLiteral("Aide "));
    EXPECT_EQ(desktop.find(aboutWindow)->caption(), QStringLiteral("A propos "));
    EXPECT_TRUE(text(helpWindow, "Label7").endsWith(QStringLiteral("revient.    ")));
    EXPECT_TRUE(
        text(helpWindow, "Label1").contains(QStringLiteral("automatiquement.               Les  quantités ont")));
    EXPECT_TRUE(text(helpWindow, "Label9").startsWith(QStringLiteral("          Tous")));
    EXPECT_TRUE(text(aboutWindow, "Label1").endsWith(QStringLiteral("e-mail :   ")));
}

// Each blue underline lies at the bottom of its label's first line, from the
// start of the key word after the bullet to within one blank of its end.
TEST_F(HelpAboutTest, UnderlinesLieUnderTheirKeyWords)
{
    const struct {
        const char* line;
        const char* label;
        const char* word;
    } underlines[] = {
        {"Line2", "Label3", "Mise en oeuvre"}, {"Line1", "Label2", "Astuce"},
        {"Line6", "Label7", "Quantité"},       {"Line4", "Label5", "Imprimer"},
        {"Line7", "Label8", "Fermer"},         {"Line3", "Label4", "A propos de Vordel 1.0"},
        {"Line5", "Label6", "Quitter"},
    };
    for (const auto& u : underlines) {
        const ControlSpec& line = stored(helpWindow, u.line);
        const ControlSpec& label = stored(helpWindow, u.label);
        const Face& face = faceOf(label);
        const QRect area = textArea(label);
        const int wordStart = area.left() + face.width(u"_    ");
        const int wordEnd = wordStart + face.width(QString::fromUtf8(u.word));
        const QPoint from = twips::toPixels(line.line.p1());
        const QPoint to = twips::toPixels(line.line.p2());
        EXPECT_EQ(from.y(), to.y()) << u.line;
        EXPECT_EQ(from.y(), area.top() + face.height()) << u.line;
        EXPECT_EQ(from.x(), wordStart) << u.line;
        EXPECT_LE(std::abs(to.x() - wordEnd), face.advance(QLatin1Char(' '))) << u.line;
    }
}

TEST_F(HelpAboutTest, AboutFieldsStandOnEveryOtherLineRightOfTheIcon)
{
    const ControlSpec& box = stored(aboutWindow, "Label1");
    const ControlSpec& icon = stored(aboutWindow, "Image1");
    const Face& face = faceOf(box);
    const QStringList lines = linesOf(box);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(trimmed(lines).join(QLatin1Char('|')).toStdString(),
              "||Non du produit : VORDEL terrasse||Version : 3.0||Commentaire :||e-mail :");
    EXPECT_LE(int(lines.size()) * face.height(), textArea(box).height());

    const int iconRight = twips::toPixels(icon.rect).left() + desktop.pictures().image(icon.picture).width();
    const int blank = face.advance(QLatin1Char(' '));
    for (int i : {2, 4, 6, 8}) {
        const int fieldLeft = textArea(box).left() + leadingBlanks(lines[i]) * blank;
        EXPECT_GT(fieldLeft, iconRight) << lines[i].trimmed().toStdString();
    }
    EXPECT_LE(std::abs(leadingBlanks(lines[8]) - leadingBlanks(lines[6])), 1)
        << "\"e-mail :\" lines up with the field above it";
}

// Fermer is the only control that takes the focus, so Enter or the space bar
// closes the window as soon as it opens from the "?" menu.
TEST_F(HelpAboutTest, EnterOrSpaceClosesTheWindowAtOnce)
{
    const struct {
        QString window;
        const char* menuItem;
    } windows[] = {{helpWindow, "MenuFileAide"}, {aboutWindow, "MenrFileA"}};
    desktop.show(QStringLiteral("Form1"));
    for (const auto& w : windows) {
        int focusable = 0;
        for (const ControlSpec& c : desktop.ensure(w.window).spec().controls)
            focusable += c.takesFocus() ? 1 : 0;
        EXPECT_EQ(focusable, 1) << w.window.toStdString();
        desktop.close(w.window);

        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            desktop.dispatch(Event{EventKind::Click, QStringLiteral("Form1"), {QString::fromLatin1(w.menuItem), -1}});
            ASSERT_TRUE(desktop.isShown(w.window));
            QWidget* fermer = control(w.window, QStringLiteral("Command1"));
            ASSERT_EQ(focused(w.window), fermer) << w.window.toStdString();
            QTest::keyClick(fermer, Qt::Key_Tab);
            EXPECT_EQ(focused(w.window), fermer) << "Tab has nowhere else to go";
            QTest::keyClick(fermer, key);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop.exists(w.window); }, 500))
                << w.window.toStdString() << " key " << key;
            settle();
        }
    }
    EXPECT_EQ(desktop.loadedNames(), QStringList{"Form1"});
}

// The blue and underlined words are emphasis: clicking any text, underline or
// the About box opens nothing and closes nothing.
TEST_F(HelpAboutTest, ClicksOnTextsDoNothing)
{
    desktop.show(helpWindow);
    desktop.show(aboutWindow);
    const QStringList before = desktop.loadedNames();
    for (const QString& window : {helpWindow, aboutWindow}) {
        const WindowGeometry geometry(desktop.find(window)->spec());
        for (const ControlSpec& c : desktop.find(window)->spec().controls) {
            if (c.kind != ControlKind::Label && c.kind != ControlKind::Line && c.kind != ControlKind::Image)
                continue;
            const QPoint at = c.kind == ControlKind::Line ? twips::toPixels((c.line.p1() + c.line.p2()) / 2)
                                                          : twips::toPixels(c.rect).center();
            const ControlSpec* hit = geometry.controlAt(at);
            ASSERT_NE(hit, nullptr) << c.key.name.toStdString() << " lies on a text";
            EXPECT_NE(hit->kind, ControlKind::Button);
            QTest::mouseClick(surface(window), Qt::LeftButton, {}, at);
            settle();
            EXPECT_EQ(desktop.loadedNames(), before) << "click on " << c.key.name.toStdString();
        }
        EXPECT_TRUE(desktop.isShown(window));
    }
}

} // namespace
