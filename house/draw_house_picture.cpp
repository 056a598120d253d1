// Draws the main window's title picture into a PNG file, at build time:
// draw_house_picture OUT.png
#include "house/HousePicture.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_house_picture OUT.png\n");
        return 2;
    }
    if (!drawHousePicture().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
