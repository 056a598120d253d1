// Reading the strikes of a bitmap font file: a damaged strike is left out,
// never read past its own description.
#include "framework/BitmapFont.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A .fon file holding one FONT resource of version 2.0, two pixels high,
// describing the characters `first` to `last`, each one pixel wide.
QByteArray fonFileWithStrike(int first, int last)
{
    constexpr int neAt = 0x40, resourcesAt = 0x80, fontAt = 0x100, fontLength = 0x400;
    QByteArray d(fontAt + fontLength, '\0');
    const auto put16 = [&d](int at, int value) { qToLittleEndian<quint16>(quint16(value), d.data() + at); };
    d[0] = 'M';
    d[1] = 'Z';
    put16(0x3C, neAt);
    d[neAt] = 'N';
    d[neAt + 1] = 'E';
    put16(neAt + 0x24, resourcesAt - neAt);
    put16(resourcesAt, 0);           // offsets and lengths in bytes
    put16(resourcesAt + 2, 0x8008);  // FONT
    put16(resourcesAt + 4, 1);       // one of them
    put16(resourcesAt + 10, fontAt); // its entry: offset, length
    put16(resourcesAt + 12, fontLength);
    put16(fontAt, 0x200);
    put16(fontAt + 68, 8); // points
    put16(fontAt + 88, 2); // pixel height
    d[fontAt + 95] = char(first);
    d[fontAt + 96] = char(last);
    for (int c = first; c <= last; ++c)
        put16(fontAt + 118 + (c - first) * 4, 1); // width; the bits lie at the file's start
    return d;
}

TEST(BitmapFont, ReadsAStrikeOfItsCharacters)
{
    const std::vector<BitmapStrike> strikes = readFonFile(fonFileWithStrike(32, 40));
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes[0].widths.size(), 9u);
    EXPECT_EQ(strikes[0].index(QChar(u'!')), 1);
}

// A damaged file whose strike ends before it begins describes no character;
// using it would look up the first width of an empty list.
TEST(BitmapFont, RefusesAStrikeWhoseLastCharacterComesBeforeItsFirst)
{
    EXPECT_TRUE(readFonFile(fonFileWithStrike(64, 32)).empty());
}

} // namespace
