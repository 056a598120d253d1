/*
 * Checks the pictures built into the program. The house drawing must be 1136 by 382 pixels and one
 * bit deep, must hold both pure black and pure white, must come out the same on every draw, and
 * must match the stored picture. Each of the three icons must come in 32 and 16 pixel sizes, with
 * fully transparent corners.
 */
#include "app/StoredHousePicture.h"
#include "house/HousePicture.h"
#include "ui/Icons.h"

#include <gtest/gtest.h>

namespace {

TEST(Pictures, HouseIsAOneBitPictureInBlackAndWhite)
{
    const QImage house = drawHousePicture();
    EXPECT_EQ(house.size(), QSize(1136, 382));
    EXPECT_EQ(house.depth(), 1);
    bool black = false;
    bool white = false;
    for (int y = 0; y < house.height(); ++y) {
        for (int x = 0; x < house.width(); ++x) {
            const QRgb c = house.pixel(x, y);
            black = black || c == qRgb(0, 0, 0);
            white = white || c == qRgb(255, 255, 255);
        }
    }
    EXPECT_TRUE(black);
    EXPECT_TRUE(white);
    // The same picture every time, and the one compiled into the program.
    EXPECT_EQ(house, drawHousePicture());
    // Both images are converted to RGB32 so that they are compared pixel by pixel whatever format
    // each one is stored in.
    EXPECT_EQ(housePicture().convertToFormat(QImage::Format_RGB32), house.convertToFormat(QImage::Format_RGB32));
}

TEST(Pictures, IconsComeInTwoSizesWithTransparentCorners)
{
    for (auto icon : {hammerIcon, questionBubbleIcon, mouseIcon}) {
        for (int size : {32, 16}) {
            const QImage image = icon(size);
            ASSERT_EQ(image.size(), QSize(size, size));
            // The four corners are checked at each size, since every size is drawn on its own.
            for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << size << " at " << corner.x() << "," << corner.y();
        }
    }
}

} // namespace
