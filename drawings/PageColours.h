#pragma once

#include <QString>

// The colours the drawing pages use for their recurring figures, written as the
// layouts store them. An empty colour leaves a line at its default, black.
namespace pageColour {

inline const QString black;
inline const QString blue = QStringLiteral("&H00FF0000&");       // links, detail callouts
inline const QString red = QStringLiteral("&H000000FF&");        // nail marks, strings
inline const QString magenta = QStringLiteral("&H00FF00FF&");    // level markers
inline const QString orange = QStringLiteral("&H000080FF&");     // ground hatch
inline const QString lightOrange = QStringLiteral("&H0080C0FF&"); // ground line
inline const QString white = QStringLiteral("&H00FFFFFF&");      // page and texture-box ground

} // namespace pageColour
