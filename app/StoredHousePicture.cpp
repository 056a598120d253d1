#include "app/StoredHousePicture.h"

#include <QFile>
#include <cstdio>
#include <cstring>

QImage housePicture()
{
    // A binary PBM as draw_house_picture writes it: "P4\n<width> <height>\n",
    // then each row's bits, 1 for black, padded to whole bytes.
    QFile file(QStringLiteral(":/pictures/house.pbm"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    int width = 0, height = 0, headerLength = 0;
    if (std::sscanf(bytes.constData(), "P4 %d %d%n", &width, &height, &headerLength) != 2 || width <= 0 || height <= 0)
        return {};
    ++headerLength; // the one blank after the height
    const int rowBytes = (width + 7) / 8;
    if (bytes.size() != headerLength + qsizetype(rowBytes) * height)
        return {};
    QImage picture(width, height, QImage::Format_Mono);
    picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), bytes.constData() + headerLength + qsizetype(rowBytes) * y, size_t(rowBytes));
    return picture;
}
