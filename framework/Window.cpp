/*
 * Holds a window's layout and the texts of its labels and text boxes, seeded from the layout when
 * the window is constructed.
 */
#include "framework/Window.h"

Window::Window(WindowSpec spec) : m_spec(std::move(spec))
{
    for (const ControlSpec& c : m_spec.controls) {
        if (c.kind == ControlKind::Label)
            m_texts[c.key] = c.caption;
        else if (c.kind == ControlKind::TextBox)
            m_texts[c.key] = QString(); // text boxes always start empty
    }
}

QString Window::text(const ControlKey& key) const
{
    const auto it = m_texts.find(key);
    return it == m_texts.end() ? QString() : it->second;
}

bool Window::setText(const ControlKey& key, const QString& text)
{
    const auto it = m_texts.find(key);
    // Only keys seeded by the constructor can be set. The callback runs after the new text is
    // stored.
    if (it == m_texts.end() || it->second == text)
        return false;
    it->second = text;
    if (onTextChanged)
        onTextChanged(key);
    return true;
}
