#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFeature.h"

namespace Engine {

class Batcher;
class Camera;

struct QualityLevel {
    REFLECTED(QualityLevel);

    std::string name;
    bool hasVerticalSync = true;
};

/// The content's "Graphics" asset. Without one, these defaults hold.
class GraphicsSettings final : public Asset {
    REFLECTED(GraphicsSettings, Asset);

public:
    std::vector<Own<RenderFeature>> features;
    /// From the lowest to the highest, which is the one to start with.
    std::vector<QualityLevel> qualityLevels{{"Low"}, {"Medium"}, {"High"}};
};

/// What draws. All is empty or 0 when nothing does.
struct DeviceInfo {
    std::string name;
    std::string vendor;
    /// Of the programming interface, and of its shading language.
    std::string version;
    std::string shaderVersion;
    int maxTextureSize = 0;
};

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// The part of the frame's time that went into the driver's calls.
    double driverSeconds = 0;
    /// The processor time of the drawing thread in the driver's calls.
    double driverThreadSeconds = 0;
    /// The processor time of the drawing thread in our own drawing: from the scene to what is handed to the driver,
    /// the driver's calls aside. It is counted without a device too.
    double ownSeconds = 0;
};

/// The pipeline as a whole. In each frame it draws the cameras with their stacks and passes, and then the overlay.
namespace Graphics {

/// Whether there is a device. Without one everything here still works, and what is visible is still worked out.
bool isDrawing();
DeviceInfo deviceInfo();
/// Of the latest frame.
DrawStatistics statistics();
/// The latest frame at the size of the screen, opaque; black without a device.
Image ReadScreen();

/// In their order; the list may have empty entries.
const std::vector<Own<RenderFeature>>& features();

/// Fired when a camera has drawn its drawables, before its passes. Listeners add lines and quads on top.
Event<Camera&, Batcher&>& onCameraDrawn();

std::vector<std::string> qualityNames();
int qualityLevel();
/// Clamped to the levels that there are.
void setQualityLevel(int level);
/// Whether the quality level has frames wait for the display.
bool hasVerticalSync();

} // namespace Graphics
} // namespace Engine
