#include "app/HousePicture.h"

#include <QPainter>

QImage housePicture()
{
    QImage img(1136, 382, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    img.fill(0);
    QImage canvas(img.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setPen(Qt::black);
    // Roof line and walls of the two wings meeting toward the viewer.
    p.drawLine(200, 120, 560, 60);
    p.drawLine(560, 60, 1000, 120);
    p.drawRect(220, 120, 340, 150);
    p.drawRect(560, 120, 420, 150);
    p.end();
    return canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}
