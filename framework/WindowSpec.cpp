/*
 * Parses control keys from text and finds a window's controls by key.
 */
#include "framework/WindowSpec.h"

#include <QRegularExpression>

ControlKey ControlKey::parse(const QString& text)
{
    // The name runs up to the last parenthesised number, so "Buttons(3)" gives Buttons and 3,
    // "A(1)(2)" gives A(1) and 2, and any other text keeps index -1.
    static const QRegularExpression member(QStringLiteral("^(.+)\\((\\d+)\\)$"));
    const auto m = member.match(text.trimmed());
    if (m.hasMatch())
        return {m.captured(1), m.captured(2).toInt()};
    return {text.trimmed(), -1};
}

const ControlSpec* WindowSpec::find(const ControlKey& key) const
{
    // A duplicated key yields the first stored control, the one on top.
    for (const ControlSpec& c : controls)
        if (c.key == key)
            return &c;
    return nullptr;
}

ControlSpec* WindowSpec::find(const ControlKey& key)
{
    return const_cast<ControlSpec*>(std::as_const(*this).find(key));
}
