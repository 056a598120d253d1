// How long each texture picture takes to be made and drawn the first time, in
// the largest box the pages give it (the paver pattern of Form61, the gravel
// field of Form33, ...): the part of a page's first paint that the textures take.
#include "drawings/TexturePictures.h"
#include "framework/Twips.h"

#include <benchmark/benchmark.h>

namespace {

struct LargestBox {
    const char* texture;
    int width, height; // twips
};

// clang-format off
const LargestBox largestBoxes[] = {
    {"texture.grassTile", 1575, 615},       {"texture.grassTuft", 1455, 735},
    {"texture.grassSmallTuft", 735, 495},   {"texture.grassRows", 2055, 855},
    {"texture.grassFans", 1575, 855},       {"texture.planSoil", 7575, 4095},
    {"texture.soilA", 11460, 6855},         {"texture.soilB", 7935, 4215}, // soil speckle A: Form46's background
    {"texture.soilLarge", 1215, 3015},      {"texture.planSand", 7575, 4095},
    {"texture.sectionSand", 10215, 255},    {"texture.jointSand", 135, 375},
    {"texture.stoneSmall", 495, 255},       {"texture.stoneLarge", 615, 615},
    {"texture.gravelField", 6855, 3855},    {"texture.gravelSection", 3615, 495},
    {"texture.fillGravelStrip", 7095, 135}, {"texture.gravelStrip", 10575, 735},
    {"texture.paver", 7695, 4935},          {"texture.slabSection", 7935, 495},
    {"texture.meshSection", 7455, 135},     {"texture.meshWire", 135, 135},
};
// clang-format on

void firstDraw(benchmark::State& state, const TextureEntry& entry, QSize pixels)
{
    for (auto _ : state) {
        TexturePicture picture(entry.make); // made and drawn anew, as on a page's first opening
        benchmark::DoNotOptimize(picture.rendered(pixels));
    }
}

const bool registered = [] {
    for (const TextureEntry& entry : textureCatalogue())
        for (const LargestBox& box : largestBoxes)
            if (entry.name == QLatin1String(box.texture)) {
                const QSize pixels = twips::toPixels(QRect(0, 0, box.width, box.height)).size();
                benchmark::RegisterBenchmark(
                    ("TextureFirstDraw/" + entry.name.toStdString()).c_str(),
                    [entry, pixels](benchmark::State& state) { firstDraw(state, entry, pixels); })
                    ->Unit(benchmark::kMillisecond);
            }
    return true;
}();

} // namespace
