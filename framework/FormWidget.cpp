/*
 * Builds the on-screen view of one Window. FormWidget is the top-level frame with title and menus.
 * FormSurface is its central area: it paints the window through WindowRenderer and hosts live
 * widgets for buttons, text boxes and focusable pictures. User input leaves as Event values passed
 * to Desktop::dispatch, from button clicks, text-box keys, menu items and left clicks on drawn
 * controls or the background. Text goes both ways: edits go to Desktop::setText, and the Window's
 * onTextChanged callback brings new text back into the boxes or repaints the control.
 */
#include "framework/FormWidget.h"

#include "framework/Colour.h"
#include "framework/Desktop.h"
#include "framework/Twips.h"
#include "framework/WindowManagerHints.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>

// ---------------------------------------------------------------------------

ButtonWidget::ButtonWidget(const ControlSpec& spec, const WindowRenderer& renderer, QWidget* parent)
    : QPushButton(spec.caption, parent), m_spec(spec), m_renderer(renderer)
{
    // No button becomes the window's default, so Enter reaches only the focused button, through
    // keyPressEvent.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    // A cursor of its own, so that the pointer never keeps the link cursor of
    // the window beneath when it jumps straight from a link onto the button.
    setCursor(Qt::ArrowCursor);
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The button is drawn only by the renderer, with its pressed look from isDown and its focus
    // mark from hasFocus; QPushButton's own style drawing is skipped.
    m_renderer.paintButton(p, m_spec, rect(), isDown(), hasFocus());
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click(); // at once, as the space bar does on release
        return;
    }
    // Returning leaves the event accepted, so Escape is not passed on to the parent widgets.
    if (event->key() == Qt::Key_Escape)
        return;
    QPushButton::keyPressEvent(event);
}

// ---------------------------------------------------------------------------

FormSurface::FormSurface(Desktop& desktop, std::shared_ptr<Window> window, QWidget* parent)
    : QWidget(parent), m_desktop(desktop), m_window(std::move(window)), m_geometry(m_window->spec()),
      m_renderer(desktop.pictures(), desktop.fonts())
{
    // Without tracking, mouseMoveEvent would come only while a button is held, and the link cursor
    // would not follow the pointer.
    setMouseTracking(true);
    // paintEvent covers the whole surface, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The link cursor pictures a computer mouse; its hot spot is the tip of the cable's hook.
    const QImage mouse = desktop.pictures().image(QStringLiteral("mouse"));
    // If the "mouse" picture is missing, the platform's pointing hand is used instead; (4, 1) is
    // the hot spot within the picture.
    m_linkCursor = mouse.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(QPixmap::fromImage(mouse), 4, 1);
    // The control widgets must exist before the text callback is hooked up, since textChanged
    // looks them up.
    makeControls();
    m_window->onTextChanged = [this](const ControlKey& key) { textChanged(key); };
}

// Only buttons, text boxes and pictures with a tab index get live widgets; every other control is
// only drawn by the renderer.
void FormSurface::makeControls()
{
    std::vector<std::pair<int, QWidget*>> focusable;
    for (const WindowGeometry::Node& n : m_geometry.nodes()) {
        const ControlSpec& c = *n.control;
        QWidget* w = nullptr;
        if (c.kind == ControlKind::Button) {
            auto* b = new ButtonWidget(c, m_renderer, this);
            // The lambda keeps a reference to the ControlSpec held in m_geometry's nodes, which
            // lives as long as this surface.
            connect(b, &QPushButton::clicked, this, [this, &c] { m_desktop.dispatch(eventFor(EventKind::Click, &c)); });
            w = b;
        } else if (c.kind == ControlKind::TextBox) {
            auto* t = new TextBoxWidget(c, m_desktop.fonts().face(c.font), this);
            t->setText(m_window->text(c.key));
            connect(t, &TextBoxWidget::keyTyped, this, [this, &c](int code) {
                Event e = eventFor(EventKind::KeyPress, &c);
                e.keyCode = code;
                m_desktop.dispatch(e);
            });
            connect(t, &QLineEdit::textChanged, this, [this, &c](const QString& text) {
                // Writing the text fires onTextChanged, which reaches textChanged below; that
                // method finds the box already holding the same text and leaves it alone.
                if (m_desktop.find(m_window->name()) == m_window.get()) // not once the window is closed
                    m_desktop.setText(m_window->name(), c.key, text);
            });
            w = t;
        } else if (c.kind == ControlKind::Picture && c.tabIndex >= 0) {
            // A picture box takes the focus but shows no mark of it and answers no key.
            w = new QWidget(this);
            // Clicks pass through to the surface, whose mouse handlers dispatch them by geometry
            // like any drawn control.
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
            w->setFocusPolicy(Qt::TabFocus);
        }
        if (!w)
            continue;
        w->setGeometry(n.rect);
        m_widgets[c.key] = w;
        // Only controls for which takesFocus holds enter the tab chain.
        if (c.takesFocus())
            focusable.emplace_back(c.tabIndex, w);
    }
    // Stacking among the live widgets: the first stored lies on top.
    for (auto it = m_geometry.nodes().rbegin(); it != m_geometry.nodes().rend(); ++it)
        if (QWidget* w = controlWidget(it->control->key))
            w->raise();
    // Sorted by tab index; stable, so controls with equal indexes keep their stored order. For
    // example, indexes 2, 0, 2 give the second control, then the first, then the third.
    std::stable_sort(focusable.begin(), focusable.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [tab, w] : focusable)
        m_tabOrder.push_back(w);
    // Links each pair in turn, so Tab walks the chain in sorted order.
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
}

QWidget* FormSurface::controlWidget(const ControlKey& key) const
{
    const auto it = m_widgets.find(key);
    // Null for labels, menus and every other control without a live widget.
    return it == m_widgets.end() ? nullptr : it->second;
}

void FormSurface::focusFirst()
{
    // A window with no focusable control leaves the focus where it is.
    if (!m_tabOrder.empty())
        m_tabOrder.front()->setFocus(Qt::OtherFocusReason);
}

void FormSurface::textChanged(const ControlKey& key)
{
    if (auto* box = qobject_cast<QLineEdit*>(controlWidget(key))) {
        // Comparing first matters: setText on a QLineEdit moves its cursor to the end and emits
        // textChanged again. Skipping it when the text is equal keeps a user's own edit, echoed
        // back, from disturbing the cursor.
        if (box->text() != m_window->text(key))
            box->setText(m_window->text(key));
        return;
    }
    // Drawn controls are repainted only within their own rectangle.
    if (const auto* n = m_geometry.node(key))
        update(n->rect);
}

void FormSurface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The renderer is given the whole rectangle, and the clip limits the actual drawing to the
    // exposed region.
    p.setClipRegion(event->region());
    m_renderer.paint(p, *m_window, m_geometry, rect());
}

Event FormSurface::eventFor(EventKind kind, const ControlSpec* control) const
{
    Event e;
    e.kind = kind;
    e.window = m_window->name();
    // A null control gives a background event, with the control key left empty.
    if (control)
        e.control = control->key;
    return e;
}

void FormSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A null result means the press landed on the background.
    m_pressed = m_geometry.controlAt(event->position().toPoint());
    m_pressedBackground = (m_pressed == nullptr);
}

void FormSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const ControlSpec* released = m_geometry.controlAt(event->position().toPoint());
    // A click counts only when press and release land on the same control, or both land on the
    // background. m_pressedBackground tells a background press apart from no recorded press, since
    // both leave m_pressed null. For example, a press on a label and a release on the background
    // dispatch nothing.
    const bool sameTarget = released == m_pressed && (released || m_pressedBackground);
    m_pressed = nullptr;
    m_pressedBackground = false;
    if (sameTarget)
        m_desktop.dispatch(eventFor(EventKind::Click, released));
}

void FormSurface::mouseMoveEvent(QMouseEvent* event)
{
    const ControlSpec* over = m_geometry.controlAt(event->position().toPoint());
    if (over && over->linkCursor)
        setCursor(m_linkCursor);
    else
        unsetCursor();
}

// ---------------------------------------------------------------------------

FormWidget::FormWidget(Desktop& desktop, std::shared_ptr<Window> window)
    : QMainWindow(nullptr), m_desktop(desktop), m_window(std::move(window))
{
    const WindowSpec& spec = m_window->spec();
    // CustomizeWindowHint with only the title hint gives a title bar with no close, minimise or
    // maximise buttons.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!spec.framed)
        flags |= Qt::FramelessWindowHint;
    if (!spec.maximisable)
        flags &= ~Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(spec.caption);
    setObjectName(spec.name);
    if (!spec.icon.isEmpty())
        setWindowIcon(desktop.pictures().icon(spec.icon));
    m_surface = new FormSurface(desktop, m_window, this);
    setCentralWidget(m_surface);
    QPalette pal = palette();
    // The window's ground colour becomes the palette's Window role, which fills the area around
    // the surface.
    pal.setColor(QPalette::Window, WindowRenderer::groundOf(spec));
    setPalette(pal);
    // Menus must exist before placing, because placeAtStoredGeometry measures the menu bar.
    makeMenus();
    placeAtStoredGeometry();
}

void FormWidget::makeMenus()
{
    // Menus are the platform's own widgets: they take the scalable stand-in of the default face.
    const QFont menuFont = m_desktop.fonts().face(FontSpec()).qfont();
    // menuBar() creates the bar on first use, so a layout without Menu controls gets no bar at
    // all, and placeAtStoredGeometry then adds no height.
    for (const ControlSpec& c : m_window->spec().controls) {
        if (c.kind != ControlKind::Menu)
            continue;
        menuBar()->setFont(menuFont);
        QMenu* menu = menuBar()->addMenu(c.caption);
        menu->setFont(menuFont);
        menu->setObjectName(c.key.name);
        for (const MenuItemSpec& item : c.items) {
            QAction* action = menu->addAction(item.caption);
            action->setObjectName(item.name);
            const QString window = m_window->name();
            const QString name = item.name;
            connect(action, &QAction::triggered, this, [this, window, name] {
                Event e;
                e.kind = EventKind::Click;
                e.window = window;
                // Menu item events name the item, not the menu, as their control.
                e.control = ControlKey{name, -1};
                m_desktop.dispatch(e);
            });
        }
    }
}

void FormWidget::placeAtStoredGeometry()
{
    const QRect inner = twips::toPixels(m_window->spec().inner);
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    // The frame grows upward by the menu height, so the inner area still starts at its stored
    // place. For example, inner top 100 px with a 20 px menu gives a top of 80 and a height 20 px
    // taller.
    setGeometry(inner.left(), inner.top() - menuHeight, inner.width(), inner.height() + menuHeight);
}

void FormWidget::showEvent(QShowEvent* event)
{
    applyWindowManagerHints(*this, m_window->spec()); // the native window exists and is not mapped yet
    QMainWindow::showEvent(event);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void FormWidget::present()
{
    // A window the user minimised from its frame comes back in the state it
    // had before, maximised or not.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // show, raise and activateWindow in turn put the window in front and ask for the keyboard
    // focus; the window manager may still refuse the focus.
    show();
    raise();
    activateWindow();
}

void FormWidget::focusFirst()
{
    m_surface->focusFirst();
}

void FormWidget::dismiss()
{
    // Uses hide rather than close, since closeEvent refuses every close. deleteLater waits for the
    // event loop, so a dismiss called from one of this window's own signal handlers does not
    // delete the window while that handler is still running.
    hide();
    deleteLater();
}

// ---------------------------------------------------------------------------

WindowViewFactory formWidgets()
{
    return [](Desktop& desktop, std::shared_ptr<Window> window) -> std::unique_ptr<WindowView> {
        return std::make_unique<FormWidget>(desktop, std::move(window));
    };
}

FormWidget* formWidget(const Desktop& desktop, const QString& window)
{
    // Null when the view is not a FormWidget; a null view also stays null.
    return dynamic_cast<FormWidget*>(desktop.view(window));
}
