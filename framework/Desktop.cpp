#include "framework/Desktop.h"

#include "framework/FormWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

Desktop::Desktop() : m_end([] { QCoreApplication::exit(0); }) {}

Desktop::~Desktop()
{
    for (auto& [name, widget] : m_widgets)
        delete widget;
}

void Desktop::on(const QString& window, const QString& control, EventKind kind, Handler handler)
{
    m_handlers[window].push_back(Binding{control, kind, std::move(handler)});
}

void Desktop::dispatch(const Event& event)
{
    const auto it = m_handlers.find(event.window);
    if (it == m_handlers.end())
        return;
    // Copied: a handler may close windows while the loop runs.
    const std::vector<Binding> bindings = it->second;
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
    return m_widgets.count(window) != 0;
}

FormWidget* Desktop::widget(const QString& window) const
{
    const auto it = m_widgets.find(window);
    return it == m_widgets.end() ? nullptr : it->second;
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
    FormWidget* w = widget(window);
    const bool fresh = (w == nullptr);
    if (fresh) {
        const auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](auto& p) { return p->name() == window; });
        w = new FormWidget(*this, *it);
        m_widgets[window] = w;
    }
    w->show();
    w->raise();
    w->activateWindow();
    if (fresh)
        w->surface()->focusFirst();
}

void Desktop::close(QString window)
{
    const auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](auto& p) { return p->name() == window; });
    if (it == m_loaded.end())
        return;
    (*it)->onTextChanged = nullptr;
    m_loaded.erase(it);
    if (FormWidget* w = widget(window)) {
        m_widgets.erase(window);
        // Deleted once control returns to the event loop: the handler that
        // closed it may still be running inside one of its widgets.
        w->hide();
        w->deleteLater();
    }
}

void Desktop::setText(const QString& window, const ControlKey& control, const QString& text)
{
    Window& w = ensure(window);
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
    if (m_end)
        m_end();
}
