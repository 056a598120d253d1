#include "app/StoredHousePicture.h"

QImage housePicture()
{
    return QImage(QStringLiteral(":/pictures/house.png")).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}
