#include "drawings/TextureMakers.h"
#include "drawings/TextureShapes.h"

#include "app/framework/Colour.h"

QColor pictureColour(const QString& text)
{
    return colour::parse(text).value_or(Qt::black);
}

Texture speckleTexture(QSize frame, int dots, const QString& colour, unsigned seed)
{
    Scatter scatter(seed);
    Texture t{frame, {}};
    t.ink(pictureColour(colour)).dots = scatterDots(frame, dots, scatter);
    return t;
}
