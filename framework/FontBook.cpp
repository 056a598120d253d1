#include "framework/FontBook.h"

#include "framework/BitmapFont.h"
#include "framework/Twips.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <cmath>
#include <fontconfig/fontconfig.h>

namespace {

const char* const bitmapSansSerifName = "sserife.fon";
const char* const debianBitmapSansSerif = "/usr/share/wine/fonts/sserife.fon"; // package fonts-wine

// Wine's bitmap MS Sans Serif: where fontconfig lists it (a font folder of
// the user's or of the system), else where Debian's fonts-wine installs it,
// a folder fontconfig does not list. Empty when neither has it.
QString findBitmapSansSerif()
{
    QString found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("MS Sans Serif"));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < fonts->nfont && found.isEmpty(); ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
                continue;
            const QString path = QString::fromUtf8(reinterpret_cast<const char*>(file));
            if (QFileInfo(path).fileName() == QLatin1String(bitmapSansSerifName)) // not its code-page variants
                found = path;
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (found.isEmpty() && QFile::exists(QString::fromLatin1(debianBitmapSansSerif)))
        found = QString::fromLatin1(debianBitmapSansSerif);
    return found;
}

constexpr double pointsPerInch = 72.0;

int pixelsOf(double points)
{
    return int(std::lround(points * twips::pixelsPerInch / pointsPerInch));
}

// A scalable face from the system's fonts.
class ScalableFace : public Face {
public:
    explicit ScalableFace(const QFont& font) : m_font(font), m_metrics(m_font) {}

    int advance(QChar c) const override { return m_metrics.horizontalAdvance(c); }
    int height() const override { return m_metrics.height(); }
    int ascent() const override { return m_metrics.ascent(); }
    void draw(QPainter& p, QPoint topLeft, QStringView text, const QColor& colour) const override
    {
        p.save();
        p.setFont(m_font);
        p.setPen(colour);
        int x = topLeft.x();
        for (QChar c : text) { // character by character, so that widths add up as measured
            if (c != QLatin1Char(' '))
                p.drawText(QPoint(x, topLeft.y() + m_metrics.ascent()), QString(c));
            x += advance(c);
        }
        p.restore();
    }
    QFont qfont() const override { return m_font; }

private:
    QFont m_font;
    QFontMetrics m_metrics;
};

// One strike of a bitmap face, with the bold and italic a bitmap face gets.
class BitmapFace : public Face {
public:
    BitmapFace(const BitmapStrike& strike, bool bold, bool italic, const QFont& nearest)
        : m_strike(strike), m_bold(bold), m_italic(italic), m_nearest(nearest)
    {
    }

    int advance(QChar c) const override { return m_strike.widths[size_t(m_strike.index(c))] + (m_bold ? 1 : 0); }
    int height() const override { return m_strike.height; }
    int ascent() const override { return m_strike.ascent; }
    QFont qfont() const override { return m_nearest; }

    void draw(QPainter& p, QPoint topLeft, QStringView text, const QColor& colour) const override
    {
        int x = topLeft.x();
        for (QChar c : text) {
            if (c != QLatin1Char(' '))
                p.drawImage(QPoint(x, topLeft.y()), glyph(m_strike.index(c), colour));
            x += advance(c);
        }
    }

private:
    const QImage& glyph(int index, const QColor& colour) const
    {
        const quint64 key = (quint64(colour.rgba()) << 16) | quint64(index);
        auto it = m_cache.find(key);
        if (it != m_cache.end())
            return it.value();
        const QImage& mask = m_strike.glyphs[size_t(index)];
        const int slant = m_italic ? (m_strike.height - 1) / 4 : 0;
        QImage out(mask.width() + (m_bold ? 1 : 0) + slant, mask.height(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        const QRgb ink = colour.rgba();
        for (int y = 0; y < mask.height(); ++y) {
            // Italic slants the rows: the top row moves right by `slant`, the baseline stays.
            const int shift = m_italic ? qMax(0, (m_strike.ascent - y) * slant / qMax(1, m_strike.ascent)) : 0;
            for (int x = 0; x < mask.width(); ++x) {
                if (mask.pixelIndex(x, y) == 0)
                    continue;
                out.setPixel(x + shift, y, ink);
                if (m_bold)
                    out.setPixel(x + shift + 1, y, ink);
            }
        }
        return m_cache.insert(key, out).value();
    }

    const BitmapStrike& m_strike;
    bool m_bold;
    bool m_italic;
    QFont m_nearest;
    mutable QHash<quint64, QImage> m_cache;
};

// On paper: a bitmap face's metrics, drawn with a scalable face of like widths.
// (A bitmap face has no outlines: a PDF or printer driver gets empty glyphs.)
// Each word starts where the bitmap face puts it and is stretched or narrowed
// to the width it takes there, so that lines keep their screen layout while the
// letters keep the scalable face's own spacing, and the word stays one piece
// of text on the page.
class PaperFace : public Face {
public:
    PaperFace(const Face& screen, const QFont& scalable) : m_screen(screen), m_scalable(scalable) {}

    int advance(QChar c) const override { return m_screen.advance(c); }
    int height() const override { return m_screen.height(); }
    int ascent() const override { return m_screen.ascent(); }
    QFont qfont() const override { return m_scalable; }
    void draw(QPainter& p, QPoint topLeft, QStringView text, const QColor& colour) const override
    {
        p.save();
        p.setFont(m_scalable);
        p.setPen(colour);
        const QFontMetricsF onDevice(m_scalable, p.device());
        const double baseline = topLeft.y() + m_screen.ascent();
        int x = topLeft.x();
        for (qsizetype i = 0; i < text.size();) {
            if (text[i] == QLatin1Char(' ')) {
                x += advance(text[i++]);
                continue;
            }
            const qsizetype start = i;
            int width = 0;
            for (; i < text.size() && text[i] != QLatin1Char(' '); ++i)
                width += advance(text[i]);
            const QString word = text.mid(start, i - start).toString();
            const double natural = onDevice.horizontalAdvance(word);
            p.save();
            p.translate(x, baseline);
            if (natural > 0)
                p.scale(width / natural, 1.0);
            p.drawText(QPointF(0, 0), word);
            p.restore();
            x += width;
        }
        p.restore();
    }

private:
    const Face& m_screen;
    QFont m_scalable;
};

QFont scalableFont(const QString& family, int pixels, int weight, bool italic)
{
    QFont f(family);
    f.setPixelSize(qMax(1, pixels));
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QString substituteFamily(const QString& face)
{
    if (face == QLatin1String("Bookman Old Style"))
        return QStringLiteral("URW Bookman");
    if (face == QLatin1String("Matisse ITC"))
        return QStringLiteral("Z003");
    return QStringLiteral("Liberation Sans"); // "Arial", "MS Sans Serif" at large sizes, anything else
}

} // namespace

struct FontBook::Data {
    std::vector<BitmapStrike> strikes;
    mutable std::map<std::pair<QString, int>, std::unique_ptr<Face>> faces;

    const BitmapStrike* strikeFor(const FontSpec& spec) const
    {
        if (spec.face != QLatin1String("MS Sans Serif"))
            return nullptr;
        // The strike whose em matches the size: 8.25 pt is 11 px, 9.75 pt 13 px, 12 pt 16 px.
        const int em = pixelsOf(spec.points);
        for (const BitmapStrike& s : strikes)
            if (s.height - s.internalLeading == em)
                return &s;
        return nullptr;
    }
};

FontBook::FontBook() : FontBook(findBitmapSansSerif()) {}

FontBook::FontBook(const QString& bitmapSansSerifFile) : d(std::make_unique<Data>())
{
    QFile file(bitmapSansSerifFile);
    if (file.open(QIODevice::ReadOnly))
        d->strikes = readFonFile(file.readAll());
}

FontBook::~FontBook() = default;

bool FontBook::hasBitmapStrikes() const
{
    return !d->strikes.empty();
}

QString FontBook::missingFontNotice() const
{
    if (hasBitmapStrikes())
        return {};
    return QStringLiteral("Wine's bitmap MS Sans Serif (%1) was not found: its texts are drawn with Liberation "
                          "Sans instead, and their lines break differently. Install the Debian package fonts-wine.")
        .arg(QLatin1String(bitmapSansSerifName));
}

const Face& FontBook::face(const FontSpec& spec, TextTarget target) const
{
    const auto key = std::make_pair(spec.toString(), int(target));
    if (auto it = d->faces.find(key); it != d->faces.end())
        return *it->second;

    const QFont scalable =
        scalableFont(substituteFamily(spec.face), pixelsOf(spec.points), spec.weight >= 600 ? 700 : 400, spec.italic);
    std::unique_ptr<Face> made;
    if (const BitmapStrike* strike = d->strikeFor(spec)) {
        if (target == TextTarget::Screen)
            made = std::make_unique<BitmapFace>(*strike, spec.bold(), spec.italic, scalable);
        else
            made = std::make_unique<PaperFace>(face(spec, TextTarget::Screen), scalable);
    } else {
        made = std::make_unique<ScalableFace>(scalable);
    }
    return *d->faces.emplace(key, std::move(made)).first->second;
}
