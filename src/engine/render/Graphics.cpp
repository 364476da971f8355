/*
 * Answers questions about drawing by looking up the `Device` and `Pipeline` systems on each call,
 * and keeps no state of its own. What the device knows falls back to empty values when there is
 * none, while the settings, the screen and the quality level need the pipeline. A chosen quality
 * level is stored as it was given and brought into range when it is read.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Describe.h"
#include "engine/render/Device.h"
#include "engine/render/Pipeline.h"

namespace Engine {

DESCRIBE(QualityLevel) {
    type.PublicField("name", &QualityLevel::name).PublicField("hasVerticalSync", &QualityLevel::hasVerticalSync);
}

DESCRIBE(GraphicsSettings) {
    type.PublicField("features", &GraphicsSettings::features)
        .PublicField("qualityLevels", &GraphicsSettings::qualityLevels);
}

namespace Graphics {
namespace {

GraphicsSettings& Settings() {
    return GetSystem<Pipeline>().settings();
}

} // namespace

bool isDrawing() {
    return FindSystem<Device>() != nullptr;
}

DeviceInfo deviceInfo() {
    return isDrawing() ? FindSystem<Device>()->info() : DeviceInfo();
}

DrawStatistics statistics() {
    DrawStatistics statistics = isDrawing() ? FindSystem<Device>()->statistics() : DrawStatistics();
    if (const Pipeline* pipeline = FindSystem<Pipeline>())
        statistics.ownSeconds = pipeline->ownSeconds();
    return statistics;
}

Image ReadScreen() {
    Image image = GetSystem<Pipeline>().surface().ReadPixels();
    // Drawing may leave any alpha behind, so it is overwritten to make the picture opaque.
    for (Color32& pixel : image.pixels())
        pixel.a = UINT8_MAX;
    return image;
}

const std::vector<Own<RenderFeature>>& features() {
    return Settings().features;
}

Event<Camera&, Batcher&>& onCameraDrawn() {
    return GetSystem<Pipeline>().onCameraDrawn;
}

std::vector<std::string> qualityNames() {
    std::vector<std::string> names;
    for (const QualityLevel& level : Settings().qualityLevels)
        names.push_back(level.name);
    return names;
}

int qualityLevel() {
    // Without levels this is -1, and the outer `Max` then still gives 0. With three levels, no
    // choice gives 2, a choice of 7 gives 2 and one of -1 gives 0.
    const int highest = static_cast<int>(Settings().qualityLevels.size()) - 1;
    return Math::Max(0, Math::Min(GetSystem<Pipeline>().qualityLevel.value_or(highest), highest));
}

void setQualityLevel(int level) {
    GetSystem<Pipeline>().qualityLevel = level;
}

bool hasVerticalSync() {
    const std::vector<QualityLevel>& levels = Settings().qualityLevels;
    // The test for empty has to come first: `qualityLevel` gives 0 even when there is no entry 0.
    return levels.empty() || levels[qualityLevel()].hasVerticalSync;
}

} // namespace Graphics
} // namespace Engine
