#pragma once

#include <QString>
#include <QStringList>

// Width of each character in some font, in pixels.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual int advance(QChar c) const = 0;

    int width(QStringView text) const
    {
        int w = 0;
        for (QChar c : text)
            w += advance(c);
        return w;
    }
};

// Cuts a label's caption into the lines it shows in a label `width` pixels wide.
//
// The stored texts do their own line breaking with runs of blanks, so a blank
// is a character like any other:
//  - a line ends before the first word that would cross the right edge;
//  - inside a run of blanks, the blanks that fit stay at the end of the line,
//    the blank at the break is dropped and the rest of the run starts the next
//    line (a long run therefore also leaves whole empty lines);
//  - a word wider than a whole line is cut between characters.
// Returned lines keep their leading and trailing blanks.
QStringList layOutLabelText(const QString& text, int width, const TextMetrics& metrics);
