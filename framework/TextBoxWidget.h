#pragma once

#include "framework/FontBook.h"
#include "framework/WindowSpec.h"

#include <QBasicTimer>
#include <QColor>
#include <QLineEdit>

// A one-line text box. A key press that gives a character is reported with
// that character's code before the key is typed, and so are Enter (13) and
// Backspace (8); keys that give none, such as the arrows, Home and End, are
// not reported. Enter and Escape type nothing.
// QLineEdit keeps the text, the caret, the selection and the editing keys;
// the box draws itself as the window's drawing draws it
// (WindowRenderer::paintTextBox), its text scrolled to the caret, with the
// caret and the selection over it, so that typed text looks like every other
// text of the window and of its print copy. Mouse positions are read back
// with the same face.
class TextBoxWidget : public QLineEdit {
    Q_OBJECT
public:
    TextBoxWidget(const ControlSpec& spec, const Face& face, QWidget* parent);

signals:
    void keyTyped(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QRect inside() const;
    QPoint textAt() const; // top-left corner of the whole text, scrolled
    int caretX(int position) const;
    int positionAt(int x) const; // the character boundary nearest to x
    void followCaret();          // scrolls a text wider than the box so that the caret shows
    void caretMoved();           // after a move or an edit: scrolls to the caret, shows it afresh
    void showCaretAfresh();      // the caret shows at once, then blinks

    const ControlSpec& m_spec;
    const Face& m_face;
    QColor m_ink;     // of the caret
    int m_scroll = 0; // pixels of a wide text hidden left of the box
    int m_dragAnchor = -1;
    bool m_caretOn = true;
    QBasicTimer m_blink;
};
