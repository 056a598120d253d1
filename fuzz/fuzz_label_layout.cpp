// A label's caption laid out in lines loses no character: joined, the lines
// are the caption less at most one blank at the end of each line (the blank
// at a break; the caption's last blank too, when it would start a line of its own).
#include "framework/LabelLayout.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Character widths taken from the input, so that every shape of font is tried.
class InputMetrics : public TextMetrics {
public:
    explicit InputMetrics(const std::uint8_t* widths)
    {
        for (size_t i = 0; i < m_widths.size(); ++i)
            m_widths[i] = widths[i] % 32;
    }
    int advance(QChar c) const override { return m_widths[c.unicode() % m_widths.size()]; }

private:
    std::array<int, 16> m_widths{};
};

qsizetype blanksIn(const QString& text)
{
    return text.count(QLatin1Char(' '));
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 17)
        return 0;
    const int width = int(data[0]) - 16; // a few labels narrower than nothing
    const InputMetrics metrics(data + 1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 17), qsizetype(size - 17));

    const QStringList lines = layOutLabelText(text, width, metrics);
    const QString joined = lines.join(QString());
    const qsizetype lost = blanksIn(text) - blanksIn(joined);
    if (lines.isEmpty() || withoutBlanks(joined) != withoutBlanks(text) || lost < 0 || lost > lines.size()) {
        std::fprintf(stderr, "\"%s\" at width %d lost characters: \"%s\"\n", qPrintable(text), width,
                     qPrintable(lines.join(QLatin1Char('|'))));
        std::abort();
    }
    return 0;
}
