#pragma once

#include "framework/Events.h"
#include "framework/TextBoxWidget.h"
#include "framework/Window.h"
#include "framework/WindowGeometry.h"
#include "framework/WindowRenderer.h"
#include "framework/WindowView.h"

#include <QCursor>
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
