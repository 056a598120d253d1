#pragma once

#include "framework/LayoutLoader.h"

// The recurring figures of the drawing pages (see drawings/FIGURES.md), each
// registered by name for the layouts to use.
void addDrawingFigures(FigureExpanders& figures);

// The groups of figures, one file each.
void addLineFigures(FigureExpanders& figures);    // lines, breakLine, groundLine, hatch, groundHatch, board, stake
void addMarkerFigures(FigureExpanders& figures);  // pageTitle, levelMarker, dimensionMark, sectionMarker, detailCallout
void addControlFigures(FigureExpanders& figures); // link, nailMark, closeButton, textureBoxes
void addHouseFigures(FigureExpanders& figures);   // houseWall, houseProfile
