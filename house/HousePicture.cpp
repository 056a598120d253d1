#include "house/HousePicture.h"

#include "house/Elements.h"

#include <QPainter>

using namespace house;

namespace {

void drawWing(QPainter& p, const Wing& wing)
{
    drawWallHatching(p, wing);
    drawEaveCourses(p, wing);
    for (double centre : wing.windowCentres) {
        drawFrenchWindow(p, wing, centre);
        drawShutters(p, wing, centre);
    }
    drawStoneBase(p, wing);
}

void drawRoofs(QPainter& p)
{
    drawChimney(p);
    for (const Wing& wing : {kLeftWing, kRightWing}) {
        drawRoofSlope(p, wing);
        drawTiles(p, wing);
    }
    drawHip(p);
    for (const Wing& wing : {kLeftWing, kRightWing})
        drawRidge(p, wing);
}

} // namespace

QImage drawHousePicture()
{
    // Drawn in full colour without antialiasing, so that every pixel is black
    // or white, then kept as the one-bit picture it is.
    QImage canvas(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, false);

    // From the back to the front: each element blanks what it hides.
    drawSkyStrokes(p);
    drawWing(p, kLeftWing);
    drawWing(p, kRightWing);
    drawRoofs(p);
    drawTerrace(p);
    drawShrubs(p);
    drawGrassTufts(p);
    p.end();

    QImage picture = canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    return picture;
}
