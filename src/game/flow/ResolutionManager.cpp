/*
 * Sizes the drawing surface by a named option, a free scale or a fixed height. Start has to run
 * first, because it measures the screen, and both the scales and the preserved aspect ratio are
 * reckoned from those measurements. The paths all end in one helper that changes the screen and
 * returns the line to log.
 */
#include "game/flow/ResolutionManager.h"

#include "engine/math/Math.h"
#include "engine/platform/Screen.h"

namespace Tarn {
namespace {

/// Answers what the log is to say of it.
std::string Resize(int width, int height) {
    Screen::SetResolution({width, height});
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return Format("Screen resolution adjusted to: {0}x{1}  (Aspect: {2})", width, height, aspect);
}

// Drops the fraction instead of rounding: 1366 at a scale of 0.75 is 1024.5 and becomes 1024.
int Scaled(int length, float scale) {
    return Math::TruncateToInt(static_cast<float>(length) * scale);
}

} // namespace

DESCRIBE_ENUM(ResolutionManager::ResolutionOptions, ResolutionLow, ResolutionMedium, ResolutionDefault, Resolution1080,
              Resolution1080PreserveDeviceAspectRatio, Resolution720, Resolution720PreserveDeviceAspectRatio);

DESCRIBE(ResolutionManager) {}

std::vector<std::string> ResolutionManager::GetResolutionOptions() {
    std::vector<std::string> names;
    for (const auto& option : TypeOf<ResolutionOptions>().enumEntries())
        names.emplace_back(option.name);
    return names;
}

void ResolutionManager::SetScreenResolution(ResolutionOptions resolution) {
    _currentResolution = resolution;
    switch (resolution) {
        using enum ResolutionOptions;
    case ResolutionLow: return SetScreenResolutionLow();
    case ResolutionMedium: return SetScreenResolutionMedium();
    case ResolutionDefault: return SetScreenResolutionDefault();
    case Resolution1080:
    // Two options share one call; the comparison is true just for the one that preserves the
    // aspect ratio.
    case Resolution1080PreserveDeviceAspectRatio: return SetScreenResolution1080(resolution != Resolution1080);
    case Resolution720:
    case Resolution720PreserveDeviceAspectRatio: return SetScreenResolution720(resolution != Resolution720);
    }
}

// An unknown name is logged and leaves both the screen and the current option as they were.
void ResolutionManager::SetScreenResolution(std::string_view resolution) {
    if (const std::optional<ResolutionOptions> option = ParseEnum<ResolutionOptions>(resolution))
        SetScreenResolution(*option);
    else
        Log::Error(Format("Failed to parse resolution: {0}", resolution));
}

void ResolutionManager::SetScreenResolution1080(bool preserveDeviceAspectRatio) const {
    SetFixedSize(1920, 1080, preserveDeviceAspectRatio);
}

void ResolutionManager::SetScreenResolution720(bool preserveDeviceAspectRatio) const {
    SetFixedSize(1280, 720, preserveDeviceAspectRatio);
}

void ResolutionManager::SetScreenResolutionScale(float scale) const {
    Log::Info(Format("{0} (Scale: {1})", Resize(Scaled(_defaultWidth, scale), Scaled(_defaultHeight, scale)), scale));
}

void ResolutionManager::Start() {
    // Measured before the first resize and not again, so scales do not build on each other: on a
    // screen 1920 wide, going from 0.75 to 0.5 gives 960 and not 720.
    _defaultWidth = Screen::width();
    _defaultHeight = Screen::height();
    _defaultAspectRatio = static_cast<float>(_defaultWidth) / static_cast<float>(_defaultHeight);
    SetScreenResolution(ResolutionOptions::ResolutionMedium);
}

void ResolutionManager::SetFixedSize(int width, int height, bool preserveDeviceAspectRatio) const {
    // When the ratio is preserved, the given width is ignored. A 2160x1080 screen has the ratio 2,
    // so a height of 720 gives 1440x720 instead of 1280x720.
    Log::Info(Resize(preserveDeviceAspectRatio ? Scaled(height, _defaultAspectRatio) : width, height));
}

} // namespace Tarn
