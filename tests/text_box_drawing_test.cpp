// What the user types into a text box is drawn as the window draws every
// other text: the window's own face and text drawing, the box's colours.
#include "QStringPrinting.h"

#include "DesktopFixture.h"

#include "sheets/Sheets.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <set>

namespace {

struct TypedBox {
    const char* sheet;
    const char* box;
    const char* typed; // UTF-8
};

// A box of each sheet, with a blank and a character the bitmap face lacks among the texts.
const TypedBox typedBoxes[] = {
    {"Form18", "txtsurf", "12.5"},
    {"Form17", "txtlong", "7,25"},
    {"Form37", "txtsurf", "20 m"},
    {"Form64", "txtlong", "3\u21924"},
};

class TextBoxDrawingTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        // A caret that does not blink, so that every picture shows it.
        m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    void TearDown() override
    {
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
        DesktopTest::TearDown();
    }

    // Opens the sheet and types into the box, as a user does after clicking it.
    QLineEdit* typeInto(const QString& sheet, const char* name, const QString& typed)
    {
        open(sheet);
        auto* box = qobject_cast<QLineEdit*>(control(sheet, QString::fromLatin1(name)));
        if (!box)
            return nullptr;
        box->setFocus(Qt::MouseFocusReason);
        for (QChar ch : typed) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(box, ch.toLatin1());
            else // a key of another keyboard layout: no key code, only its text
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        settle();
        return box;
    }
    const ControlSpec& spec(const QString& window, const char* name) const
    {
        return *desktop.find(window)->spec().find(controlKey(name));
    }
    const Face& faceOf(const ControlSpec& box) const { return desktop.fonts().face(box.font); }
    static QImage grabbed(QLineEdit* box) { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The box as it should look showing `text` from `textX`, with the caret at
    // `caretX`: ground, sunken border, and the text drawn by the face, cut off
    // at the border.
    QImage expectedBox(const ControlSpec& c, QSize size, const QString& text, int textX, int caretX) const
    {
        const Face& face = faceOf(c);
        const QColor ink = c.foreColor.value_or(Qt::black);
        const QRect inside = WindowRenderer::textBoxInside(c, QRect(QPoint(0, 0), size));
        const int y = WindowRenderer::textBoxTextAt(c, inside, face, face.width(text)).y();
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), c.backColor.value_or(Qt::white));
        WindowRenderer::paintSunkenBorder(painter, image.rect());
        painter.setClipRect(inside);
        face.draw(painter, QPoint(textX, y), text, ink);
        painter.fillRect(QRect(caretX, y, 1, face.height()), ink);
        return image;
    }

    int m_flashTime = 0;
};

// Every pixel of the box as the window's own drawing shows it, but the caret,
// a column of the text colour one line high at the end of the typed text.
TEST_F(TextBoxDrawingTest, TypedTextIsDrawnInTheWindowsOwnFaceWithNoOtherShade)
{
    for (const TypedBox& t : typedBoxes) {
        const QString sheet = QString::fromLatin1(t.sheet);
        const QString typed = QString::fromUtf8(t.typed);
        QLineEdit* box = typeInto(sheet, t.box, typed);
        ASSERT_TRUE(box) << t.sheet << " " << t.box;
        ASSERT_TRUE(box->hasFocus()) << t.sheet;
        ASSERT_EQ(desktop.text(sheet, controlKey(t.box)), typed);

        const ControlSpec& c = spec(sheet, t.box);
        const Face& face = faceOf(c);
        const QColor ground = c.backColor.value_or(Qt::white);
        const QColor ink = c.foreColor.value_or(Qt::black);
        const QRect inside = WindowRenderer::textBoxInside(c, box->rect());
        const QPoint at = WindowRenderer::textBoxTextAt(c, inside, face, face.width(typed));
        const QRect caret(at.x() + face.width(typed), at.y(), 1, face.height());

        const QImage screen = grabbed(box);
        const QImage drawn = rendered(sheet).copy(box->geometry());
        int differing = 0;
        std::set<QRgb> shades;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const QPoint p(x, y);
                const QRgb expected = caret.contains(p) ? ink.rgb() : drawn.pixel(p);
                differing += screen.pixel(p) != expected;
                if (inside.contains(p))
                    shades.insert(screen.pixel(p));
            }
        EXPECT_EQ(differing, 0) << t.sheet << " " << t.box;
        EXPECT_EQ(shades, std::set<QRgb>({ground.rgb(), ink.rgb()})) << t.sheet << " " << t.box;
        desktop.close(sheet);
        settle();
    }
}

// The print copy draws the typed text with the same glyphs at the same places
// in its box (in its own ink, without the sunken border).
TEST_F(TextBoxDrawingTest, ThePrintCopyDrawsTheTypedTextAsTheScreenShowsIt)
{
    for (const TypedBox& t : typedBoxes) {
        const QString sheet = QString::fromLatin1(t.sheet);
        const QString typed = QString::fromUtf8(t.typed);
        QLineEdit* box = typeInto(sheet, t.box, typed);
        ASSERT_TRUE(box) << t.sheet << " " << t.box;
        QString copy;
        for (const SheetSpec& s : allSheets())
            if (s.window == sheet)
                copy = s.printCopy;
        ASSERT_EQ(desktop.text(copy, controlKey(t.box)), typed) << qPrintable(copy);

        const ControlSpec& c = spec(sheet, t.box);
        const ControlSpec& onPaper = spec(copy, t.box);
        const QRect caret = [&] {
            const Face& face = faceOf(c);
            const QRect inside = WindowRenderer::textBoxInside(c, box->rect());
            const QPoint at = WindowRenderer::textBoxTextAt(c, inside, face, face.width(typed));
            return QRect(at.x() + face.width(typed), at.y(), 1, face.height());
        }();
        const QImage screen = grabbed(box);
        const QImage paper = rendered(copy).copy(WindowGeometry(desktop.find(copy)->spec()).node(onPaper.key)->rect);
        ASSERT_EQ(paper.size(), screen.size());
        int inked = 0, differing = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                if (caret.contains(x, y))
                    continue;
                const bool onScreen = screen.pixel(x, y) == c.foreColor->rgb();
                inked += onScreen;
                differing += onScreen != (paper.pixel(x, y) == onPaper.foreColor->rgb());
            }
        EXPECT_GT(inked, 0) << t.sheet;
        EXPECT_EQ(differing, 0) << t.sheet << " against " << qPrintable(copy);
        desktop.close(sheet);
        settle();
    }
}

// A text wider than the box shows its end with the caret in the box's last
// column while the user types; Home brings its start back, caret first.
TEST_F(TextBoxDrawingTest, ALongTextScrollsSoThatTheCaretStaysInView)
{
    const QString sheet = QStringLiteral("Form18");
    const QString typed = QStringLiteral("1234567890123456789012345");
    QLineEdit* box = typeInto(sheet, "txtsurf", typed);
    ASSERT_TRUE(box);
    const ControlSpec& c = spec(sheet, "txtsurf");
    const QRect inside = WindowRenderer::textBoxInside(c, box->rect());
    const int width = faceOf(c).width(typed);
    ASSERT_GT(width, inside.width());

    EXPECT_TRUE(grabbed(box) == expectedBox(c, box->size(), typed, inside.right() - width, inside.right()))
        << "typing at the end";
    QTest::keyClick(box, Qt::Key_Home);
    settle();
    EXPECT_TRUE(grabbed(box) == expectedBox(c, box->size(), typed, inside.left(), inside.left())) << "after Home";
    QTest::keyClick(box, Qt::Key_End);
    settle();
    EXPECT_TRUE(grabbed(box) == expectedBox(c, box->size(), typed, inside.right() - width, inside.right()))
        << "after End";
}

// Clicks, Shift+clicks, drags and double clicks find characters by the widths
// the box draws them with.
TEST_F(TextBoxDrawingTest, TheMouseFindsTheCharactersWhereTheyAreDrawn)
{
    const QString sheet = QStringLiteral("Form18");
    const QString typed = QStringLiteral("12.5");
    QLineEdit* box = typeInto(sheet, "txtsurf", typed);
    ASSERT_TRUE(box);
    const ControlSpec& c = spec(sheet, "txtsurf");
    const Face& face = faceOf(c);
    const QPoint at =
        WindowRenderer::textBoxTextAt(c, WindowRenderer::textBoxInside(c, box->rect()), face, face.width(typed));
    const auto before = [&](int position) { // the pixel column where a character starts
        return QPoint(at.x() + face.width(QStringView(typed).left(position)), box->height() / 2);
    };

    QTest::mouseClick(box, Qt::LeftButton, {}, before(1) + QPoint(1, 0));
    EXPECT_EQ(box->cursorPosition(), 1);
    QTest::mouseClick(box, Qt::LeftButton, {}, before(2) - QPoint(1, 0));
    EXPECT_EQ(box->cursorPosition(), 2) << "nearer the start of the third character than of the second";
    QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, before(4));
    EXPECT_EQ(box->selectedText(), QStringLiteral(".5"));

    QTest::mousePress(box, Qt::LeftButton, {}, before(0));
    QTest::mouseMove(box, before(3));
    QTest::mouseRelease(box, Qt::LeftButton, {}, before(3));
    EXPECT_EQ(box->selectedText(), QStringLiteral("12."));

    QTest::mouseClick(box, Qt::LeftButton, {}, before(4));
    QTest::mouseDClick(box, Qt::LeftButton, {}, before(1));
    EXPECT_EQ(box->selectedText(), typed);
}

} // namespace
