/*
 * Keeps the overlap of the tagged areas up to date: each add or remove recalculates it, so the
 * getters only return cached corners.
 */
#include "framework/core/SafeRectManager.h"

namespace BrindleTools {

DESCRIBE(SafeRectManager) {}

void SafeRectManager::AddSafeArea(const std::string& tag, Vector2 min, Vector2 max) {
    _safeAreas[tag] = {min, max};
    RecalculateSafeArea();
}

void SafeRectManager::RemoveSafeArea(const std::string& tag) {
    _safeAreas.erase(tag);
    RecalculateSafeArea();
}

void SafeRectManager::RecalculateSafeArea() {
    // Starting from the whole screen keeps min at 0 or above and max at 1 or below, and gives the
    // full screen when no area is left.
    _cachedMin = Vector2::zero;
    _cachedMax = Vector2::one;
    for (const auto& [tag, area] : _safeAreas) {
        _cachedMin = Vector2::Max(_cachedMin, area.min);
        _cachedMax = Vector2::Min(_cachedMax, area.max);
    }
}

} // namespace BrindleTools
