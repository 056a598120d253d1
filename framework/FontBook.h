#pragma once

#include "framework/FontSpec.h"
#include "framework/LabelLayout.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <map>
#include <memory>

// A font ready to measure and draw text in pixels.
class Face : public TextMetrics {
public:
    virtual int height() const = 0; // one line
    virtual int ascent() const = 0;
    // Draws one line of text with its cell's top-left corner at `topLeft`.
    virtual void draw(QPainter& painter, QPoint topLeft, QStringView text, const QColor& colour) const = 0;
    // The nearest Qt font, for the platform's own widgets (menus).
    virtual QFont qfont() const = 0;
};

// Where text is drawn: on screen, bitmap faces draw their pixels; on paper
// the same glyph positions are drawn with a scalable face so that print stays
// sharp, while line breaks and positions stay those of the screen.
enum class TextTarget { Screen, Paper };

// Turns the fonts the layouts name into faces:
//  - "MS Sans Serif" at 8.25, 9.75 and 12 points comes from the bitmap strikes
//    of Wine's MS Sans Serif (8, 10 and 12 point cells, 11, 13 and 16 pixel
//    ems); bold is made the way bitmap faces are emboldened (overstruck one
//    pixel to the right, one pixel wider) and italic by slanting the rows.
//    Larger sizes use Liberation Sans, which has like widths.
//  - "Bookman Old Style" is URW Bookman, "Arial" is Liberation Sans and
//    "Matisse ITC" is URW's Z003.
//  The bitmap strikes are read from Wine's sserife.fon, found through
//  fontconfig or where Debian's fonts-wine installs it; without it, every
//  MS Sans Serif text falls back to Liberation Sans.
class FontBook {
public:
    FontBook();
    explicit FontBook(const QString& bitmapSansSerifFile);
    ~FontBook();

    const Face& face(const FontSpec& spec, TextTarget target = TextTarget::Screen) const;
    bool hasBitmapStrikes() const;
    // One line telling the user which font file is missing and the package
    // that brings it; empty when every face is there.
    QString missingFontNotice() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
