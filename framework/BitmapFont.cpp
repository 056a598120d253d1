/*
 * Parses Windows .fon files. readFonFile walks the NE header's resource table and hands each FONT
 * resource's bytes to readFont, which builds a BitmapStrike of per-character widths and 1-bit
 * glyph images. BitmapStrike::index later maps a Unicode character through toCodePage1252 to one
 * of those glyphs. The u8, u16 and u32 readers return 0 past the end, so a truncated file yields
 * zeros rather than reads beyond the buffer.
 */
#include "framework/BitmapFont.h"

#include <QtEndian>

namespace {

// Little-endian 16-bit value at `at`, or 0 when fewer than 2 bytes remain; u32 and u8 follow the
// same rule.
quint16 u16(const QByteArray& d, qsizetype at)
{
    return at + 2 <= d.size() ? qFromLittleEndian<quint16>(d.constData() + at) : 0;
}

quint32 u32(const QByteArray& d, qsizetype at)
{
    return at + 4 <= d.size() ? qFromLittleEndian<quint32>(d.constData() + at) : 0;
}

quint8 u8(const QByteArray& d, qsizetype at)
{
    return at < d.size() ? quint8(d[at]) : 0;
}

// Windows code page 1252 in 0x80..0x9F; the rest of 0..255 is Latin-1.
int toCodePage1252(char16_t u)
{
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // Below 0x80 and from 0xA0 to 0xFF a code point is its own code. Only the 32 codes from 0x80
    // go through the table, and a character found nowhere gives -1, which index() sends to the
    // default glyph.
    if (u < 0x80 || (u >= 0xA0 && u < 0x100))
        return u;
    for (int i = 0; i < 32; ++i)
        if (high[i] == u)
            return 0x80 + i;
    return -1;
}

std::optional<BitmapStrike> readFont(const QByteArray& f)
{
    // Any other version ends the read with no strike.
    const int version = u16(f, 0);
    if (version != 0x200 && version != 0x300)
        return std::nullopt;
    BitmapStrike s;
    s.points = u16(f, 68);
    s.ascent = u16(f, 74);
    s.internalLeading = u16(f, 76);
    s.height = u16(f, 88);
    s.firstChar = u8(f, 95);
    const int lastChar = u8(f, 96);
    if (lastChar < s.firstChar) // describes no character at all
        return std::nullopt;
    // The file stores the default as an offset from firstChar, so it is made absolute here: first
    // 32 and offset 96 give 128.
    s.defaultChar = s.firstChar + u8(f, 97);
    // The character table's start and entry size depend on the version. Version 0x200 has 4-byte
    // entries with a 16-bit bits offset; 0x300 has 6-byte entries with a 32-bit offset. Each entry
    // begins with the width.
    const int tableAt = version == 0x200 ? 118 : 148;
    const int entry = version == 0x200 ? 4 : 6;
    for (int c = s.firstChar; c <= lastChar; ++c) {
        const qsizetype at = tableAt + qsizetype(c - s.firstChar) * entry;
        const int width = u16(f, at);
        const qsizetype bits = version == 0x200 ? u16(f, at + 2) : u32(f, at + 2);
        // At least 1×1, so a zero width or height still makes a valid image. Colour 0 is
        // transparent, 1 is opaque black, and the fill clears every pixel to 0.
        QImage glyph(qMax(width, 1), qMax(s.height, 1), QImage::Format_Mono);
        glyph.setColor(0, qRgba(0, 0, 0, 0));
        glyph.setColor(1, qRgba(0, 0, 0, 255));
        glyph.fill(0);
        // Glyph bits are stored a column of bytes at a time, each byte 8 pixels wide.
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < s.height; ++y) {
                // Byte column x/8 holds `height` bytes, one per row, and bit 7 is the leftmost
                // pixel: x = 10, y = 3 reads bits + height + 3 and tests 0x20.
                const quint8 byte = u8(f, bits + qsizetype(x / 8) * s.height + y);
                if (byte & (0x80 >> (x % 8)))
                    glyph.setPixel(x, y, 1);
            }
        s.widths.push_back(width);
        s.glyphs.push_back(glyph);
    }
    return s;
}

} // namespace

int BitmapStrike::index(QChar c) const
{
    int code = toCodePage1252(c.unicode());
    // A character outside the strike falls back to defaultChar, and qBound then clamps into
    // 0..widths.size()-1, which also covers a default outside the range.
    if (code < firstChar || code - firstChar >= int(widths.size()))
        code = defaultChar;
    return qBound(0, code - firstChar, int(widths.size()) - 1);
}

std::vector<BitmapStrike> readFonFile(const QByteArray& d)
{
    std::vector<BitmapStrike> strikes;
    // The file must start with "MZ" and hold at least 0x40 bytes, so the NE header offset at 0x3C
    // can be read.
    if (d.size() < 0x40 || d.left(2) != "MZ")
        return strikes;
    const qsizetype ne = u16(d, 0x3C);
    if (d.mid(ne, 2) != "NE")
        return strikes;
    // The resource table offset is relative to the NE header. Its first value is the shift applied
    // to every resource offset and length.
    const qsizetype table = ne + u16(d, ne + 0x24);
    const int shift = u16(d, table);
    qsizetype p = table + 2;
    // Each type block is an 8-byte header (type, count) followed by count 12-byte entries; type 0
    // ends the table.
    while (p + 8 <= d.size()) {
        const int type = u16(d, p);
        const int count = u16(d, p + 2);
        p += 8;
        if (type == 0)
            break;
        for (int i = 0; i < count; ++i, p += 12) {
            // Entries of other types still advance p by 12, which keeps the walk aligned.
            if (type != 0x8008) // FONT
                continue;
            // Shift 4 and a stored 0x30 put the resource at byte 0x300.
            const qsizetype offset = qsizetype(u16(d, p)) << shift;
            const qsizetype length = qsizetype(u16(d, p + 2)) << shift;
            // Resources that readFont rejects are dropped; the others keep file order.
            if (auto s = readFont(d.mid(offset, length)))
                strikes.push_back(std::move(*s));
        }
    }
    return strikes;
}
