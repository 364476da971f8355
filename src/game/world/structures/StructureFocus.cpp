/*
 * Moves and zooms the camera for a building's panel, in two routines that belong together: the
 * first takes control from the player, and only the second gives it back.
 */
#include "game/world/structures/StructureFocus.h"

#include "game/world/input/InputManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace StructureFocus {

/// Leaves room for the panel beside the building.
constexpr Vector3 kViewOffset{-0.5F, 0, 1.5F};
constexpr float kFocusedZoom = 3.5F;
constexpr float kUnfocusedZoom = 5;

Routine IEFocus(Vector3 position) {
    const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
    input->setCameraUserControlEnabled(false);
    input->MoveCameraTo(position + kViewOffset, kMoveDuration, Ease::OutExpo);
    input->AnimateZoom(kFocusedZoom, kMoveDuration, Ease::OutExpo);
    // The zoom has the same duration, so waiting for the position covers both. The manager may
    // vanish between frames, hence the repeated test.
    while (input && input->cameraIsAnimatingPosition())
        co_yield NextFrame{};
}

Routine IEUnfocus() {
    const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
    input->setCameraUserControlEnabled(true);
    input->AnimateZoom(kUnfocusedZoom, kMoveDuration, Ease::OutExpo);
    // Nothing moves the position here, so the zoom is what to wait for.
    while (input && input->cameraIsAnimatingZoom())
        co_yield NextFrame{};
}

} // namespace StructureFocus

} // namespace Tarn
