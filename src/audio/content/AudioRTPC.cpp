/*
 * Maps one kind of input to one property of a sound by a curve, and keeps a list of current inputs
 * by kind. What the curve yields is held within the range of its property.
 */
#include "audio/content/AudioRTPC.h"

namespace Murmel {

DESCRIBE_ENUM(XAxisType, ListenerDistance, ScreenDistanceX, ScreenDistanceY, CameraDistance, PlayerDistance, Distance,
              Speed, OcclusionLevel, Intensity, IntersectDistance, ZoomLevel);
DESCRIBE_ENUM(YAxisType, Volume, Pitch, Panning, SpatialBlend, Spread);

DESCRIBE(AudioRTPC) {
    type.PublicField("xAxis", &AudioRTPC::xAxis).PublicField("yAxis", &AudioRTPC::yAxis);
    type.PublicField("curve", &AudioRTPC::curve);
}

DESCRIBE_VALUE(AudioRTPCXProvider::RTPCXData) {
    type.PublicField("xType", &AudioRTPCXProvider::RTPCXData::xType);
    type.PublicField("value", &AudioRTPCXProvider::RTPCXData::value);
}

DESCRIBE(AudioRTPCXProvider) {
    type.PublicField("xValues", &AudioRTPCXProvider::xValues);
}

float AudioRTPC::GetYDefaultValue(YAxisType yType) {
    const bool isZero = yType == YAxisType::Panning || yType == YAxisType::SpatialBlend || yType == YAxisType::Spread;
    return isZero ? 0 : 1;
}

float AudioRTPC::ClampYValue(YAxisType yType, float val) {
    switch (yType) {
    case YAxisType::Volume:
    case YAxisType::SpatialBlend: return Math::Clamp01(val);
    // Pitch has a floor but no ceiling: 0 becomes 0.1, while 3 stays 3.
    case YAxisType::Pitch: return Math::Max(val, 0.1F);
    case YAxisType::Panning: return Math::Clamp(val, -1, 1);
    case YAxisType::Spread: return Math::Clamp(val, 0, 360);
    }
    // Reached only by a value that is none of the enumerators. Without a default label, compilers
    // can warn when a new axis type has no case.
    return val;
}

AudioRTPCY AudioRTPC::GetValue(AudioRTPCX x) const {
    // An input of another kind is no error: the curve is not evaluated and the property gets its
    // default.
    return {yAxis, x.type == xAxis ? ClampYValue(yAxis, curve.Evaluate(x.value)) : GetYDefaultValue(yAxis)};
}

std::optional<float> AudioRTPCXProvider::GetX(XAxisType xType) {
    // If a type is listed twice, the first entry counts, and SetX() searches the same way, so both
    // use the same one.
    const auto found = std::ranges::find(xValues, xType, &RTPCXData::xType);
    return found == xValues.end() ? std::nullopt : std::optional(found->value);
}

bool AudioRTPCXProvider::SetX(XAxisType xType, float x) {
    const auto found = std::ranges::find(xValues, xType, &RTPCXData::xType);
    // A type that is not listed is not added, so the list itself settles which inputs are kept.
    if (found == xValues.end())
        return false;
    found->value = x;
    return true;
}

} // namespace Murmel
