#pragma once

#include <QString>
#include <optional>

// A font as the layouts store it: a face, a size in points and its flags.
// Written in layouts as "MS Sans Serif 9.75 bold italic" (weight 600 is "w600").
struct FontSpec {
    QString face = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    int weight = 400; // 700 for bold
    bool italic = false;

    bool bold() const { return weight >= 600; }
    bool operator==(const FontSpec&) const = default;

    static std::optional<FontSpec> parse(const QString& text);
    QString toString() const;
};
