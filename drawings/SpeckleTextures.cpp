/*
 * One ink of the given colour holding `dots` dots, placed by a Scatter seeded with `seed`.
 */
#include "drawings/TextureMakers.h"
#include "drawings/TextureShapes.h"

Texture speckleTexture(QSize frame, int dots, const QColor& colour, unsigned seed)
{
    Scatter scatter(seed);
    Texture t{frame, {}};
    t.ink(colour).dots = scatterDots(frame, dots, scatter);
    return t;
}
