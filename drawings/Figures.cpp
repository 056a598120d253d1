#include "drawings/Figures.h"

// Registers every group's figure expanders in one call.
void addDrawingFigures(FigureExpanders& figures)
{
    addLineFigures(figures);
    addMarkerFigures(figures);
    addControlFigures(figures);
    addHouseFigures(figures);
}
