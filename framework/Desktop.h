#pragma once

#include "framework/Events.h"
#include "framework/FontBook.h"
#include "framework/LayoutCatalogue.h"
#include "framework/PictureBook.h"
#include "framework/Window.h"
#include "framework/WindowView.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The program's set of windows: at most one of each, created on first use
// (shown, written to or printed) and destroyed when closed, plus the handlers
// bound to their controls. Every subsystem acts on windows through it. What
// a shown window looks like is left to the views that `makeView` makes.
class Desktop {
public:
    explicit Desktop(WindowViewFactory makeView);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    LayoutCatalogue& layouts() { return m_layouts; }
    PictureBook& pictures() { return m_pictures; }
    FontBook& fonts() { return m_fonts; }
    const PictureBook& pictures() const { return m_pictures; }
    const FontBook& fonts() const { return m_fonts; }

    // Handlers, bound by control name: a handler of a control array receives
    // the events of every member (Event::control carries the index). An empty
    // control name binds the window's bare background (clicks only).
    void on(const QString& window, const QString& control, EventKind kind, Handler handler);

    // The window operations.
    void show(const QString& window);
    // Takes the name by value: closing frees a hidden window at once, and the
    // caller's name may be that window's own.
    void close(QString window);
    void setText(const QString& window, const ControlKey& control, const QString& text);
    QString text(const QString& window, const ControlKey& control) const; // "" if the window does not exist
    Window& ensure(const QString& window);                                // creates it hidden if it does not exist
    bool exists(const QString& window) const;
    bool isShown(const QString& window) const;
    Window* find(const QString& window) const;
    WindowView* view(const QString& window) const; // null unless shown

    // The loaded-window list, in creation order.
    int loadedCount() const { return int(m_loaded.size()); }
    const Window& loadedAt(int position) const { return *m_loaded.at(size_t(position)); }
    QStringList loadedNames() const;

    // Ends the program. Tests replace what this does.
    void endProgram();
    void setEndProgram(std::function<void()> end) { m_end = std::move(end); }

    // Raised by windows and widgets; runs the bound handlers.
    void dispatch(const Event& event);

private:
    struct Binding {
        QString control;
        EventKind kind;
        Handler handler;
    };

    LayoutCatalogue m_layouts;
    PictureBook m_pictures;
    FontBook m_fonts;
    std::map<QString, std::vector<Binding>> m_handlers; // by window
    std::vector<std::shared_ptr<Window>> m_loaded;
    std::function<void()> m_end;
    WindowViewFactory m_makeView;
    std::map<QString, std::unique_ptr<WindowView>> m_views; // last, so destroyed first: views use the books above
};
