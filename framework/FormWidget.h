#pragma once

#include "framework/Events.h"
#include "framework/Window.h"
#include "framework/WindowGeometry.h"
#include "framework/WindowRenderer.h"
#include "framework/WindowView.h"

#include <QBasicTimer>
#include <QCursor>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <map>
#include <memory>

class Desktop;

// A command button that looks like the drawn window's buttons. Enter presses
// it when it has the focus, like the space bar, in every window.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    ButtonWidget(const ControlSpec& spec, const WindowRenderer& renderer, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const ControlSpec& m_spec;
    const WindowRenderer& m_renderer;
};

// A one-line text box. Every key press is reported with its character code
// before the key is typed; Enter types nothing.
// QLineEdit keeps the text, the caret, the selection and the editing keys;
// the box draws itself, its text in the window's own face by the window's own
// text drawing, so that typed text looks like every other text of the window
// and of its print copy. Mouse positions are read back with the same face.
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
    void showCaretAfresh();      // after a move or an edit the caret shows at once, then blinks

    const ControlSpec& m_spec;
    const Face& m_face;
    QColor m_ground;
    QColor m_ink;
    int m_scroll = 0; // pixels of a wide text hidden left of the box
    int m_dragAnchor = -1;
    bool m_caretOn = true;
    QBasicTimer m_blink;
};

// The inner area of a shown window: draws the window's contents, hosts the
// buttons and text boxes, and turns clicks into control or background clicks.
class FormSurface : public QWidget {
    Q_OBJECT
public:
    FormSurface(Desktop& desktop, std::shared_ptr<Window> window, QWidget* parent);

    void focusFirst();
    QWidget* controlWidget(const ControlKey& key) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void makeControls();
    void textChanged(const ControlKey& key);
    Event eventFor(EventKind kind, const ControlSpec* control) const;

    Desktop& m_desktop;
    std::shared_ptr<Window> m_window;
    WindowGeometry m_geometry;
    WindowRenderer m_renderer;
    std::map<ControlKey, QWidget*> m_widgets;
    std::vector<QWidget*> m_tabOrder;
    QCursor m_linkCursor;
    const ControlSpec* m_pressed = nullptr;
    bool m_pressedBackground = false;
};

// A top-level window shown on screen: frame and title bar without control box,
// the menu bar if the layout has menus, and the inner area at its stored place and size.
class FormWidget : public QMainWindow, public WindowView {
    Q_OBJECT
public:
    FormWidget(Desktop& desktop, std::shared_ptr<Window> window);

    const Window& window() const { return *m_window; }
    FormSurface* surface() const { return m_surface; }
    void placeAtStoredGeometry();

    void present() override;
    void focusFirst() override;
    void dismiss() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Windows close only through their own buttons or the quit sequence, never
    // through the desktop's own ways (Alt+F4, a window-manager menu).
    void closeEvent(QCloseEvent* event) override;

private:
    void makeMenus();

    Desktop& m_desktop;
    std::shared_ptr<Window> m_window;
    FormSurface* m_surface;
};

// The views that show a desktop's windows on screen, one FormWidget each.
WindowViewFactory formWidgets();
// The widget of a shown window; null unless the window is shown.
FormWidget* formWidget(const Desktop& desktop, const QString& window);
