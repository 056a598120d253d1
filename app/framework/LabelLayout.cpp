/*
 * Breaks a caption into lines by measured pixel width. Each blank is placed on its own, and each
 * run of non-blanks is placed as a word.
 */
#include "app/framework/LabelLayout.h"

namespace {
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ');
}
} // namespace

QStringList layOutLabelText(const QString& text, int width, const TextMetrics& metrics)
{
    QStringList lines;
    QString line;
    int lineWidth = 0;
    auto endLine = [&] {
        lines << line;
        line.clear();
        lineWidth = 0;
    };

    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (isBlank(text[i])) {
            const int w = metrics.advance(text[i]);
            // A blank on an empty line is kept even if wider than the label. With width 10 and
            // 4-pixel blanks after "ab" (8 pixels), the first blank ends the line and is dropped,
            // and the next blank opens the new line.
            if (lineWidth + w <= width || line.isEmpty()) {
                line += text[i];
                lineWidth += w;
            } else {
                endLine(); // the blank at the break is dropped
            }
            ++i;
            continue;
        }
        int end = i;
        while (end < n && !isBlank(text[end]))
            ++end;
        const QStringView word = QStringView(text).mid(i, end - i);
        const int w = metrics.width(word);
        if (lineWidth + w <= width) {
            line += word;
            lineWidth += w;
            i = end;
        } else if (!line.isEmpty()) {
            endLine(); // the word starts the next line
        } else {
            // A word wider than the whole label: cut it where it stops fitting.
            int cut = i;
            // The test cut == i always lets the first character in, even one wider than the label,
            // so each pass consumes at least one character and the outer loop cannot stall.
            while (cut < end && (cut == i || lineWidth + metrics.advance(text[cut]) <= width)) {
                lineWidth += metrics.advance(text[cut]);
                line += text[cut];
                ++cut;
            }
            i = cut;
            // When the rest of the word fitted, the line stays open for the text that follows.
            if (i < end)
                endLine();
        }
    }
    // An empty caption still yields one empty line. A line emptied by the last break is not added
    // again.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}
