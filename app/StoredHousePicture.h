#pragma once

#include <QImage>

// The main window's title picture as drawn at build time by drawHousePicture()
// and compiled into the program, so that start-up does not wait for the drawing.
QImage housePicture();
