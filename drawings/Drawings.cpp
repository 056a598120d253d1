/*
 * Registers the drawing figures and texture pictures on a desktop, then binds its page handlers.
 */
#include "drawings/Drawings.h"

#include "drawings/Figures.h"
#include "drawings/PageHandlers.h"
#include "drawings/TexturePictures.h"
#include "framework/Desktop.h"

void bindDrawings(Desktop& desktop)
{
    addDrawingFigures(desktop.layouts().figures());
    addTexturePictures(desktop.pictures());
    bindPageHandlers(desktop);
}
