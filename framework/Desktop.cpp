/*
 * Keeps the loaded windows as shared Window objects in creation order, their views in a map by
 * name, and handlers per window. show creates the window through ensure, then a view through the
 * factory. close drops both. setText changes a window's text and raises a Change event, which
 * dispatch passes to the handlers bound to that control and kind.
 */
#include "framework/Desktop.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

// By default, ending the program exits the Qt event loop with code 0; setEndProgram replaces this.
Desktop::Desktop(WindowViewFactory makeView) : m_end([] { QCoreApplication::exit(0); }), m_makeView(std::move(makeView))
{
}

Desktop::~Desktop() = default;

void Desktop::on(const QString& window, const QString& control, EventKind kind, Handler handler)
{
    // Bindings accumulate in order, and dispatch runs every match, so binding twice runs a handler
    // twice.
    m_handlers[window].push_back(Binding{control, kind, std::move(handler)});
}

void Desktop::dispatch(const Event& event)
{
    const auto it = m_handlers.find(event.window);
    if (it == m_handlers.end())
        return;
    // Copied: a handler may close windows while the loop runs.
    const std::vector<Binding> bindings = it->second;
    // Matching is by control name alone, so every member of a control array reaches the same
    // handler.
    for (const Binding& b : bindings)
        if (b.kind == event.kind && b.control == event.control.name)
            b.handler(event);
}

Window* Desktop::find(const QString& window) const
{
    for (const auto& w : m_loaded)
        if (w->name() == window)
            return w.get();
    return nullptr;
}

bool Desktop::exists(const QString& window) const
{
    return find(window) != nullptr;
}

bool Desktop::isShown(const QString& window) const
{
    return m_views.count(window) != 0;
}

WindowView* Desktop::view(const QString& window) const
{
    const auto it = m_views.find(window);
    return it == m_views.end() ? nullptr : it->second.get();
}

Window& Desktop::ensure(const QString& window)
{
    if (Window* w = find(window))
        return *w;
    m_loaded.push_back(std::make_shared<Window>(m_layouts.layout(window)));
    return *m_loaded.back();
}

void Desktop::show(const QString& window)
{
    if (!m_layouts.has(window)) {
        qWarning() << "no layout for" << window;
        return;
    }
    ensure(window);
    WindowView* v = view(window);
    const bool fresh = (v == nullptr);
    if (fresh) {
        const auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](auto& p) { return p->name() == window; });
        // The view gets the shared pointer to the window just ensured, found again in the list by
        // name.
        v = (m_views[window] = m_makeView(*this, *it)).get();
    }
    v->present();
    // Focus moves only for a new view; showing a window already shown just presents it again.
    if (fresh)
        v->focusFirst();
}

void Desktop::close(QString window)
{
    const auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](auto& p) { return p->name() == window; });
    if (it == m_loaded.end())
        return;
    (*it)->onTextChanged = nullptr;
    m_loaded.erase(it);
    if (const auto shown = m_views.find(window); shown != m_views.end()) {
        WindowView* v = shown->second.release(); // from here on it frees itself
        m_views.erase(shown);
        // dismiss runs after the view has left m_views, so isShown and view already report the
        // window gone while it runs.
        v->dismiss();
    }
}

void Desktop::setText(const QString& window, const ControlKey& control, const QString& text)
{
    Window& w = ensure(window);
    // Only a true result from Window::setText raises the Change event.
    if (!w.setText(control, text))
        return;
    Event e;
    e.kind = EventKind::Change;
    e.window = window;
    e.control = control;
    dispatch(e);
}

QString Desktop::text(const QString& window, const ControlKey& control) const
{
    const Window* w = find(window);
    return w ? w->text(control) : QString();
}

QStringList Desktop::loadedNames() const
{
    QStringList names;
    for (const auto& w : m_loaded)
        names << w->name();
    return names;
}

void Desktop::endProgram()
{
    // With an empty end function, this does nothing.
    if (m_end)
        m_end();
}
