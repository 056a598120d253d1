#include "framework/LabelLayout.h"

namespace {
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ');
}
} // namespace

bool LinkCover::covers(int line, int left, int right) const
{
    if (lineHeight <= 0)
        return false;
    for (const QRect& link : links) {
        const bool onLine = link.top() >= line * lineHeight && link.top() < (line + 1) * lineHeight;
        if (onLine && link.left() < right && left < link.left() + link.width())
            return true;
    }
    return false;
}

QStringList layOutLabelText(const QString& text, int width, const TextMetrics& metrics, const LinkCover& cover)
{
    QStringList lines;
    QString line;
    int lineWidth = 0;
    auto endLine = [&] {
        lines << line;
        line.clear();
        lineWidth = 0;
    };

    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        if (isBlank(text[i])) {
            // A run of blanks, placed blank by blank; where its blanks land
            // tells whether a link label covers it.
            const int runStart = i;
            const qsizetype runLine = lines.size();
            bool covered = false;
            qsizetype spanLine = runLine;
            int spanLeft = lineWidth;
            int spanRight = lineWidth;
            auto closeSpan = [&] {
                if (spanRight > spanLeft && cover.covers(int(spanLine), spanLeft, spanRight))
                    covered = true;
            };
            for (; i < n && isBlank(text[i]); ++i) {
                const int w = metrics.advance(text[i]);
                if (lineWidth + w > width && !line.isEmpty()) {
                    endLine(); // the blank at the break is dropped
                    continue;
                }
                if (lines.size() != spanLine) {
                    closeSpan();
                    spanLine = lines.size();
                    spanLeft = lineWidth;
                }
                line += text[i];
                lineWidth += w;
                spanRight = lineWidth;
            }
            closeSpan();
            const bool filler = i - runStart >= shortestLineFiller && runStart > 0 && !covered;
            // A filler that broke its line already has the words after it on the next one.
            if (filler && lines.size() == runLine)
                endLine();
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
            while (cut < end && (cut == i || lineWidth + metrics.advance(text[cut]) <= width)) {
                lineWidth += metrics.advance(text[cut]);
                line += text[cut];
                ++cut;
            }
            i = cut;
            if (i < end)
                endLine();
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}
