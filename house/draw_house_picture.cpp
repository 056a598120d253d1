// Draws the main window's title picture into a file, at build time:
// draw_house_picture OUT.pbm
// The file is a binary PBM (P4): one bit a pixel, 1 for black, each row
// padded to whole bytes. The program reads it without an image codec, since
// asking Qt's codec plugins which of them reads a file costs start-up time.
#include "house/HousePicture.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>

namespace {

QByteArray portableBitmap(const QImage& picture)
{
    QByteArray bytes = "P4\n" + QByteArray::number(picture.width()) + ' ' + QByteArray::number(picture.height()) + '\n';
    const int rowBytes = (picture.width() + 7) / 8;
    for (int y = 0; y < picture.height(); ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == qRgb(0, 0, 0))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        bytes += row;
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_house_picture OUT.pbm\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = portableBitmap(drawHousePicture());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
