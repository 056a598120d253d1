#pragma once

#include <QImage>

// The main window's title picture: a monochrome 1136 x 382 line drawing of a
// single-storey house with its terrace, black on white. Drawn at build time
// (house/draw_house_picture.cpp): the program holds the finished picture.
QImage drawHousePicture();
