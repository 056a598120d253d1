#include "drawings/Drawings.h"

#include "framework/Desktop.h"
#include "drawings/Figures.h"
#include "drawings/PageHandlers.h"
#include "drawings/TexturePictures.h"

void bindDrawings(Desktop& desktop)
{
    addDrawingFigures(desktop.layouts().figures());
    addTexturePictures(desktop.pictures());
    bindPageHandlers(desktop);
}
