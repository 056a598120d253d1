#pragma once

#include "drawings/Texture.h"

#include <QColor>
#include <QImage>

// The makers of the texture pictures, one family a file. Each makes its
// picture anew from its description: frame, colours, and stroke and dot counts.

// GrassTextures.cpp
Texture grassTileTexture();
Texture grassTuftTexture();
Texture grassSmallTuftTexture();
Texture grassRowsTexture();
Texture grassFansTexture();

// SpeckleTextures.cpp: `dots` single dots of one colour over the whole frame.
Texture speckleTexture(QSize frame, int dots, const QColor& colour, unsigned seed);

// StoneTextures.cpp
Texture smallStoneTileTexture();
Texture largeStoneTileTexture();
Texture gravelFieldTexture();
Texture gravelSectionTexture();
Texture fillGravelStripTexture();
Texture gravelStripTexture();

// PaverTexture.cpp
Texture paverTexture();

// MeshTextures.cpp
Texture slabSectionTexture();
Texture meshSectionTexture();
Texture meshWireTexture();

// GrassBitmaps.cpp: the two bitmaps, drawn one pixel to one pixel.
QImage grassTuftBitmap();
QImage lawnBitmap();
