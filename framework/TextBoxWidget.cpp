#include "framework/TextBoxWidget.h"

#include "framework/Colour.h"
#include "framework/WindowRenderer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <algorithm>

namespace {

// Whether a text `width` pixels wide placed at `placed` shows whole in a text
// box's `area`, the caret after its last character included.
bool showsWhole(const QRect& area, QPoint placed, int width)
{
    return placed.x() >= area.left() && placed.x() + width <= area.right();
}

} // namespace

TextBoxWidget::TextBoxWidget(const ControlSpec& spec, const Face& face, QWidget* parent)
    : QLineEdit(parent), m_spec(spec), m_face(face), m_ink(WindowRenderer::textBoxInk(spec))
{
    setFrame(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // QLineEdit repaints only what its own font metrics say has changed: what
    // this box shows is drawn whole again instead.
    connect(this, &QLineEdit::textChanged, this, &TextBoxWidget::caretMoved);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextBoxWidget::caretMoved);
    connect(this, &QLineEdit::selectionChanged, this, qOverload<>(&QWidget::update));
}

QRect TextBoxWidget::inside() const
{
    return WindowRenderer::textBoxInside(m_spec, rect());
}

QPoint TextBoxWidget::textAt() const
{
    const QRect area = inside();
    const int width = m_face.width(displayText());
    const QPoint placed = WindowRenderer::textBoxTextAt(m_spec, area, m_face, width);
    return showsWhole(area, placed, width) ? placed : QPoint(area.left() - m_scroll, placed.y());
}

int TextBoxWidget::caretX(int position) const
{
    return textAt().x() + m_face.width(QStringView(displayText()).left(position));
}

int TextBoxWidget::positionAt(int x) const
{
    const QString shown = displayText();
    int edge = textAt().x();
    int nearest = 0;
    for (int i = 0; i < shown.size(); ++i) {
        const int next = edge + m_face.advance(shown[i]);
        if (x >= (edge + next + 1) / 2)
            nearest = i + 1;
        edge = next;
    }
    return nearest;
}

void TextBoxWidget::followCaret()
{
    const QRect area = inside();
    const QString shown = displayText();
    const int width = m_face.width(shown);
    if (showsWhole(area, WindowRenderer::textBoxTextAt(m_spec, area, m_face, width), width)) {
        m_scroll = 0;
        return;
    }
    const int caret = m_face.width(QStringView(shown).left(cursorPosition()));
    const int lastColumn = area.width() - 1;
    if (caret - m_scroll > lastColumn)
        m_scroll = caret - lastColumn;
    else if (caret - m_scroll < 0)
        m_scroll = caret;
    // No room left empty after the end of the text while part of it is hidden
    // on the left. The most that scrolls is never below 0, however the text is
    // indented in the box.
    const int mostScroll = std::max(0, width - lastColumn);
    m_scroll = std::clamp(m_scroll, 0, mostScroll);
}

void TextBoxWidget::caretMoved()
{
    followCaret();
    showCaretAfresh();
}

void TextBoxWidget::showCaretAfresh()
{
    m_caretOn = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flashTime > 0)
        m_blink.start(flashTime / 2, this);
    else
        m_blink.stop();
    update();
}

void TextBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QString shown = displayText();
    const QPoint at = textAt();
    WindowRenderer::paintTextBox(p, m_spec, rect(), m_face, shown, at);
    const QRect area = inside();
    p.setClipRect(area);
    if (hasSelectedText()) {
        // The same glyphs again, in the selection's colours and only over it.
        const QRect selected(QPoint(caretX(selectionStart()), at.y()),
                             QPoint(caretX(selectionEnd()) - 1, at.y() + m_face.height() - 1));
        p.setClipRect(selected & area);
        p.fillRect(selected, colour::selectionGround());
        m_face.draw(p, at, shown, colour::selectedText());
        p.setClipRect(area);
    }
    if (hasFocus() && m_caretOn)
        p.fillRect(QRect(caretX(cursorPosition()), at.y(), 1, m_face.height()), m_ink);
}

void TextBoxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return; // the context menu follows
    const int at = positionAt(event->position().toPoint().x());
    if (event->button() != Qt::LeftButton) {
        setCursorPosition(at); // the middle button pastes there when released
        return;
    }
    int anchor = at;
    if (event->modifiers() & Qt::ShiftModifier) {
        if (!hasSelectedText())
            anchor = cursorPosition();
        else
            anchor = cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
    }
    m_dragAnchor = anchor;
    setSelection(anchor, at - anchor);
}

void TextBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragAnchor < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const int at = positionAt(event->position().toPoint().x());
    setSelection(m_dragAnchor, at - m_dragAnchor);
}

void TextBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragAnchor = -1;
    QLineEdit::mouseReleaseEvent(event); // hands the selection to the X11 clipboard; the middle button pastes
}

void TextBoxWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The word under the pointer: the run of characters between blanks.
    const QString shown = displayText();
    int from = positionAt(event->position().toPoint().x());
    int to = from;
    while (from > 0 && !shown.at(from - 1).isSpace())
        --from;
    while (to < shown.size() && !shown.at(to).isSpace())
        ++to;
    m_dragAnchor = -1;
    setSelection(from, to - from);
}

void TextBoxWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    showCaretAfresh();
}

void TextBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    update();
}

void TextBoxWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_caretOn = !m_caretOn;
    update();
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event)
{
    int code = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (event->key() == Qt::Key_Backspace)
        code = 8;
    else if (!event->text().isEmpty())
        code = event->text().at(0).unicode();
    if (code != 0)
        emit keyTyped(code);
    if (code == 13)
        return; // a one-line box types nothing for Enter, and no button takes it
    if (event->key() == Qt::Key_Escape)
        return;
    QLineEdit::keyPressEvent(event);
}
