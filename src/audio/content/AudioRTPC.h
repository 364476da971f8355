#pragma once

#include "audio/content/AudioAsset.h"
#include "engine/math/Curve.h"

#include <functional>
#include <optional>

namespace Murmel {

/// The inputs of real-time parameter curves.
enum class XAxisType {
    ListenerDistance = 0,
    ScreenDistanceX = 10,
    ScreenDistanceY = 20,
    CameraDistance = 30,
    PlayerDistance = 40,
    Distance = 50,
    Speed = 60,
    OcclusionLevel = 70,
    Intensity = 80,
    IntersectDistance = 90,
    ZoomLevel = 100,
};

/// The parameters of a voice that they drive.
enum class YAxisType { Volume = 0, Pitch = 10, Panning = 20, SpatialBlend = 30, Spread = 40 };

struct AudioRTPCX {
    XAxisType type = XAxisType::ListenerDistance;
    float value = 0;
};

struct AudioRTPCY {
    YAxisType type = YAxisType::Volume;
    float value = 0;
};

/// Knows some of the inputs.
class IAudioRTPCXProvider {
public:
    virtual ~IAudioRTPCXProvider() = default;

    virtual std::string xProviderIdentifier() const = 0;
    /// Nothing for an axis that it does not know.
    virtual std::optional<float> GetX(XAxisType xType) = 0;
};

/// `GetX` as a function. Voices may outlive their caller, so it captures values and `Ref`s, never `this`.
using XFunction = std::function<std::optional<float>(XAxisType)>;

/// A curve from one input to one parameter.
struct AudioRTPC {
    REFLECTED(AudioRTPC);

    XAxisType xAxis = XAxisType::ListenerDistance;
    YAxisType yAxis = YAxisType::Volume;
    Curve curve = Curve::Linear(0, 0, 1, 1);

    /// The value that leaves a sound as it is.
    static float GetYDefaultValue(YAxisType yType);
    static float ClampYValue(YAxisType yType, float val);

    /// The default for an input of another axis.
    AudioRTPCY GetValue(AudioRTPCX x) const;
};

/// Inputs that game code sets. Only the axes that it lists can be set; of two entries for one, the first counts.
class AudioRTPCXProvider final : public AudioAsset, public IAudioRTPCXProvider {
    REFLECTED(AudioRTPCXProvider, AudioAsset, IAudioRTPCXProvider);

public:
    struct RTPCXData {
        XAxisType xType = XAxisType::ListenerDistance;
        float value = 0;
    };

    std::vector<RTPCXData> xValues;

    std::string xProviderIdentifier() const override { return name(); }
    std::optional<float> GetX(XAxisType xType) override;
    bool SetX(XAxisType xType, float x);
};

} // namespace Murmel
