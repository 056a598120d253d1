#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <vector>

// What a texture picture draws with one colour, in the coordinates of its
// logical frame.
struct TextureInk {
    QColor colour;
    std::vector<QLine> strokes;  // one pixel wide at every scale
    std::vector<QPoint> dots;    // one pixel each at every scale
    std::vector<QPolygon> fills; // filled shapes (the welded mesh's bar)
    std::vector<QRect> rings;    // circles drawn as outlines
    std::vector<QRect> discs;    // filled circles
};

// A texture picture: a logical frame (0,0 to width across and height down)
// and what is drawn in it. It is drawn stretched to its box, each axis on its
// own, so the whole picture shows in every box; strokes and dots stay one
// pixel, so a speckle keeps every one of its dots however small or large the box.
struct Texture {
    QSize frame;
    std::vector<TextureInk> inks;

    TextureInk& ink(const QColor& colour); // the ink of that colour, added if new
    int strokeCount() const;               // strokes and dots, as a picture's strokes are counted
    int dotCount() const;
};

// Where a logical coordinate lands in a box `pixels` long that shows a frame
// `frame` long: the pixel that holds it. The frame's far edge lands on the
// box's last pixel.
int pixelOf(int logical, int frame, int pixels);

// The picture drawn at a box size, on a transparent ground, without smoothing.
QImage renderTexture(const Texture& texture, QSize pixels);
