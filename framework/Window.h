#pragma once

#include "framework/WindowSpec.h"

#include <QString>
#include <functional>
#include <map>

// A window that exists, shown or hidden: its stored layout and the current
// texts of its labels and text boxes. All of a window's state is in these texts.
class Window {
public:
    explicit Window(WindowSpec spec);

    const QString& name() const { return m_spec.name; }
    const QString& caption() const { return m_spec.caption; }
    const WindowSpec& spec() const { return m_spec; }

    // Caption of a label or text of a text box; "" for other controls.
    QString text(const ControlKey& key) const;
    // Returns false (and changes nothing) when the text is already that.
    bool setText(const ControlKey& key, const QString& text);

    // Told of every text change, after it is made (the widget showing the window).
    std::function<void(const ControlKey&)> onTextChanged;

private:
    WindowSpec m_spec;
    std::map<ControlKey, QString> m_texts;
};
