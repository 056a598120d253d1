#pragma once

// The elements of the title picture, each drawn by its own function, in the
// order HousePicture paints them: from the back to the front, every element
// blanking what it hides before drawing its own strokes.

#include "house/Scene.h"

#include <QPainter>

namespace house {

void drawSkyStrokes(QPainter& p);

void drawWallHatching(QPainter& p, const Wing& wing);
void drawEaveCourses(QPainter& p, const Wing& wing);
void drawFrenchWindow(QPainter& p, const Wing& wing, double centre);
void drawShutters(QPainter& p, const Wing& wing, double centre);
void drawStoneBase(QPainter& p, const Wing& wing);

void drawChimney(QPainter& p);
void drawRoofSlope(QPainter& p, const Wing& wing);
void drawTiles(QPainter& p, const Wing& wing);
void drawRidge(QPainter& p, const Wing& wing);
void drawHip(QPainter& p);

void drawTerrace(QPainter& p);
void drawShrubs(QPainter& p);
void drawGrassTufts(QPainter& p);

} // namespace house
