#pragma once

class Desktop;

// Gives a desktop the drawing pages: the figures their layouts are written
// with, the texture pictures and grass bitmaps, and the pages' handlers.
void bindDrawings(Desktop& desktop);
