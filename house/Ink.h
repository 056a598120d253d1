#pragma once

// The engraver's tools: hairlines, hatching and stippling, all in black on
// white, one pixel wide, without antialiasing.

#include "house/Scene.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace house {

// A one-pixel black line whatever the painter's transform.
QPen hairline();

// A closed path through the given plane rectangle, for clipping and filling.
QPainterPath rectPath(const QRectF& r);

// Strokes laid over an area given in picture pixels. A stroke now and then is
// broken by a short gap, as a burin skips; breakChance is per ten pixels.
struct Hatching {
    double spacing = 3;     // pixels between strokes
    double breakChance = 0; // chance of a gap in each ten pixels of stroke
    double phase = 0;       // offset of the first stroke, so that layers interleave
};
void hatchVertical(QPainter& p, const QPainterPath& area, const Hatching& h, Scatter& scatter);
void hatchHorizontal(QPainter& p, const QPainterPath& area, const Hatching& h, Scatter& scatter);

// Dots scattered over an area given in picture pixels, count per hundred square pixels.
void stipple(QPainter& p, const QPainterPath& area, double density, Scatter& scatter);

// Blanks an area given in picture pixels, so that what is drawn next hides what lies behind.
void whiteOut(QPainter& p, const QPainterPath& area);

} // namespace house
