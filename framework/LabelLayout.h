#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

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

// The link labels that lie over a label's text. A long run of blanks under a
// link label keeps room for the link words, and the text goes on after them on
// the same line; any other long run ends its line.
struct LinkCover {
    int lineHeight = 0;       // pixels of one line of the label's text
    std::vector<QRect> links; // pixels, from the top-left corner of the label's text

    // Whether a link label starts on line `line` and reaches over its pixels [left, right).
    bool covers(int line, int left, int right) const;
};

// Shortest run of blanks inside a text that ends its line (when no link label covers it).
constexpr int shortestLineFiller = 7;

// Cuts a label's caption into the lines it shows in a label `width` pixels wide.
//
// The stored texts do their own line breaking with runs of blanks, so a blank
// is a character like any other:
//  - a line ends before the first word that would cross the right edge;
//  - inside a run of blanks, the blanks that fit stay at the end of the line,
//    the blank at the break is dropped and the rest of the run starts the next
//    line (a long run therefore also leaves whole empty lines);
//  - a run of `shortestLineFiller` or more blanks after a word, that no link
//    label covers, fills its line: the words after it begin the next line,
//    after whatever part of the run did not fit. The texts rely on this to end
//    their lines, whatever the widths of the face they are shown in;
//  - a word wider than a whole line is cut between characters.
// Returned lines keep their leading and trailing blanks.
QStringList layOutLabelText(const QString& text, int width, const TextMetrics& metrics, const LinkCover& cover = {});
