#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/math/Vector.h"
#include "framework/instancing/Manager.h"

namespace BrindleTools {

/// A part of the screen, in fractions of it from the bottom left.
struct SafeArea {
    Vector2 min = Vector2::zero;
    Vector2 max = Vector2::one;
};

/// The part of the screen that all safe areas have in common, inside which followers keep their UI.
class SafeRectManager : public Manager {
    REFLECTED(SafeRectManager, Manager);

public:
    Vector2 normalizedMin() const { return _cachedMin; }
    Vector2 normalizedMax() const { return _cachedMax; }

    /// Replaces the area that has the tag.
    void AddSafeArea(const std::string& tag, Vector2 min, Vector2 max);
    void RemoveSafeArea(const std::string& tag);
    void RecalculateSafeArea();

private:
    Vector2 _cachedMin = Vector2::zero;
    Vector2 _cachedMax = Vector2::one;
    OrderedMap<std::string, SafeArea> _safeAreas;
};

} // namespace BrindleTools
