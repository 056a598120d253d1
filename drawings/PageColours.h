#pragma once

#include "framework/Colour.h"

// The colours the drawing pages use for their recurring figures, as the
// layouts store them ("&H00BBGGRR&").
namespace pageColour {

constexpr QColor blue = colour::fromBgr(0x00FF0000);        // links, detail callouts
constexpr QColor red = colour::fromBgr(0x000000FF);         // nail marks, strings
constexpr QColor magenta = colour::fromBgr(0x00FF00FF);     // level markers
constexpr QColor orange = colour::fromBgr(0x000080FF);      // ground hatch
constexpr QColor lightOrange = colour::fromBgr(0x0080C0FF); // ground line
constexpr QColor white = colour::fromBgr(0x00FFFFFF);       // page and texture-box ground

} // namespace pageColour
