// The grass pictures: the lawn seen from above, the tuft seen from the side,
// and the three variants that the slab-on-fill detail uses.
#include "drawings/TextureMakers.h"
#include "drawings/TextureShapes.h"

#include <cmath>

namespace {

// A tuft: blades fanning up from around its root, the outer ones shorter,
// over a base of short strokes running across the root.
struct Tuft {
    QPointF root;
    int blades;
    double height;   // of the middle blade
    double spread;   // half the width of the fan at its tips
    double baseHalf; // half the length of the base
    int baseStrokes;
};

void addTuft(std::vector<QLine>& strokes, const Tuft& t, Scatter& scatter)
{
    for (int i = 0; i < t.blades; ++i) {
        const double side = t.blades == 1 ? 0 : 2.0 * i / (t.blades - 1) - 1; // -1 (left) to 1 (right)
        const QPointF from(t.root.x() + side * t.baseHalf * 0.3, t.root.y());
        const double rise = t.height * (1 - 0.35 * std::abs(side)) * scatter.between(0.85, 1.0);
        const QPointF tip(t.root.x() + side * t.spread + scatter.between(-0.08, 0.08) * t.spread, t.root.y() - rise);
        strokes.push_back(stroke(from, tip));
    }
    if (t.baseStrokes == 0)
        return;
    const double step = 2 * t.baseHalf / t.baseStrokes;
    QPointF at(t.root.x() - t.baseHalf, t.root.y() + scatter.between(-0.04, 0.04) * t.height);
    for (int i = 0; i < t.baseStrokes; ++i) {
        const QPointF next(at.x() + step, t.root.y() + scatter.between(-0.05, 0.05) * t.height);
        strokes.push_back(stroke(at, next));
        at = next;
    }
}

// Short ground strokes scattered over a band of the frame.
void addGroundStrokes(std::vector<QLine>& strokes, int count, QRectF band, double length, Scatter& scatter)
{
    for (int i = 0; i < count; ++i) {
        // Drawn one by one, y before x: in an argument list the order is the
        // compiler's, and the picture would change with it.
        const double y = scatter.between(band.top(), band.bottom());
        const QPointF a(scatter.between(band.left(), band.right() - length), y);
        const double rise = scatter.between(-8, 8);
        strokes.push_back(stroke(a, a + QPointF(length * scatter.between(0.6, 1.0), rise)));
    }
}

} // namespace

// Six tufts in three loose rows, two of them cut by the frame's edges:
// 25 blade strokes and 22 base strokes.
Texture grassTileTexture()
{
    Scatter scatter(1219);
    Texture t{QSize(2428, 1219), {}};
    auto& strokes = t.ink(colour::fromBgr(0x0000A529)).strokes;
    const Tuft tufts[] = {
        {{60, 380}, 3, 300, 160, 150, 4},   {{1450, 330}, 6, 360, 330, 260, 4}, {{820, 760}, 5, 330, 280, 230, 4},
        {{2330, 800}, 3, 300, 170, 160, 3}, {{420, 1160}, 5, 340, 300, 240, 4}, {{1760, 1140}, 3, 290, 160, 150, 3},
    };
    for (const Tuft& tuft : tufts)
        addTuft(strokes, tuft, scatter);
    return t;
}

// One tuft seen from the side, every stroke between heights 561 and 1097: on a
// 735 x 255 box its ground stroke lands on the box's last row, under the
// ground line the box holds at 240, with the blades rising about 120 above it.
Texture grassTuftTexture()
{
    Texture t{QSize(2428, 1125), {}};
    auto& strokes = t.ink(colour::fromBgr(0x0000A500)).strokes;
    strokes = {
        QLine(300, 1097, 2130, 1097), // the ground stroke
        QLine(1080, 1097, 420, 760),  QLine(1130, 1097, 700, 640),   QLine(1180, 1097, 1000, 580),
        QLine(1214, 1097, 1230, 561), QLine(1250, 1097, 1480, 590),  QLine(1300, 1097, 1760, 650),
        QLine(1350, 1097, 2020, 780),                                // seven blades
        QLine(520, 1045, 760, 1045),  QLine(1640, 1045, 1900, 1045), // short ground strokes
        QLine(900, 1070, 1020, 1070), QLine(1420, 1070, 1560, 1070),
    };
    return t;
}

// One small tuft of three blades and nine scattered ground strokes.
Texture grassSmallTuftTexture()
{
    Scatter scatter(1375);
    Texture t{QSize(2428, 1375), {}};
    auto& strokes = t.ink(colour::fromBgr(0x0052A500)).strokes;
    addTuft(strokes, Tuft{{1200, 900}, 3, 700, 420, 200, 0}, scatter);
    addGroundStrokes(strokes, 9, QRectF(100, 950, 2228, 400), 420, scatter);
    return t;
}

// Three rows of four small tufts: 44 blade strokes, 24 base strokes.
Texture grassRowsTexture()
{
    Scatter scatter(5902);
    Texture t{QSize(2428, 1031), {}};
    auto& strokes = t.ink(colour::fromBgr(0x0052A500)).strokes;
    const int blades[3][4] = {{4, 4, 3, 4}, {3, 4, 4, 3}, {4, 4, 3, 4}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const double x = 300 + col * 607 + (row % 2) * 300 + scatter.between(-60, 60);
            const double y = 300 + row * 320 + scatter.between(-30, 30);
            addTuft(strokes, Tuft{{x, y}, blades[row][col], 250, 170, 160, 2}, scatter);
        }
    return t;
}

// Two fans of blades on their bases and ground strokes below them: 17 blade
// strokes, 19 base and ground strokes.
Texture grassFansTexture()
{
    Scatter scatter(3670);
    Texture t{QSize(2428, 1031), {}};
    auto& strokes = t.ink(colour::fromBgr(0x0052A500)).strokes;
    addTuft(strokes, Tuft{{650, 700}, 9, 600, 520, 380, 4}, scatter);
    addTuft(strokes, Tuft{{1800, 680}, 8, 560, 480, 360, 4}, scatter);
    addGroundStrokes(strokes, 11, QRectF(80, 780, 2268, 230), 300, scatter);
    return t;
}
