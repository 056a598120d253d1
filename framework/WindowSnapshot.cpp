/*
 * Shows the window, lets pending events lay it out and paint it, grabs its surface and closes it
 * again. A missing form widget gives a null image.
 */
#include "framework/WindowSnapshot.h"

#include "framework/Desktop.h"
#include "framework/FormWidget.h"

#include <QApplication>

QImage windowSnapshot(Desktop& desktop, const QString& window)
{
    desktop.show(window);
    FormWidget* widget = formWidget(desktop, window);
    if (!widget)
        return {};
    QApplication::processEvents();
    QImage picture = widget->surface()->grab().toImage();
    desktop.close(window);
    return picture;
}
