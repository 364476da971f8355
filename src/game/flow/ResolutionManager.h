#pragma once

#include "game/world/utility/ComponentSingleton.h"

#include <string>
#include <vector>

namespace Tarn {

/// Sets the size of the surface that the game draws on, which at the start is three quarters of the screen's.
class ResolutionManager final : public ComponentSingleton<ResolutionManager> {
    REFLECTED(ResolutionManager, ComponentSingleton<ResolutionManager>);

public:
    enum class ResolutionOptions {
        ResolutionLow,
        ResolutionMedium,
        ResolutionDefault,
        Resolution1080,
        Resolution1080PreserveDeviceAspectRatio,
        Resolution720,
        Resolution720PreserveDeviceAspectRatio,
    };

    /// The options' names, in their order.
    static std::vector<std::string> GetResolutionOptions();
    int CurrentResolutionIndex() const { return static_cast<int>(_currentResolution); }
    void SetScreenResolution(ResolutionOptions resolution);
    /// By the option's name.
    void SetScreenResolution(std::string_view resolution);

    /// These leave the current option as it is. A scale is of the size that the screen had at the start.
    void SetScreenResolutionLow() const { SetScreenResolutionScale(_lowResolutionScale); }
    void SetScreenResolutionMedium() const { SetScreenResolutionScale(_mediumResolutionScale); }
    void SetScreenResolutionDefault() const { SetScreenResolutionScale(_defaultResolutionScale); }
    void SetScreenResolution1080(bool preserveDeviceAspectRatio) const;
    void SetScreenResolution720(bool preserveDeviceAspectRatio) const;
    void SetScreenResolutionScale(float scale) const;

private:
    static constexpr float _lowResolutionScale = 0.5F;
    static constexpr float _mediumResolutionScale = 0.75F;
    static constexpr float _defaultResolutionScale = 1;

    void Start();
    void SetFixedSize(int width, int height, bool preserveDeviceAspectRatio) const;

    int _defaultWidth = 0;
    int _defaultHeight = 0;
    float _defaultAspectRatio = 0;
    ResolutionOptions _currentResolution = ResolutionOptions::ResolutionDefault;
};

} // namespace Tarn
