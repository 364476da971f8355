#pragma once

#include "engine/scene/Frame.h"
#include "engine/ui/PointerTracker.h"

#include <optional>

namespace Engine {

struct Touch;

/// Reads the devices in every frame on behalf of the current event system. Internal to the UI.
class UIInput final : public System {
    REFLECTED(UIInput, System);

public:
    UIInput();

    /// The enabled ones, in the order in which they were enabled.
    std::vector<Ref<EventSystem>> eventSystems;

private:
    void Process();
    void ProcessPointers(EventSystem& system);
    void ProcessTouch(const Touch& touch, EventSystem& system);
    void DropPointers();
    void ProcessKeys(const EventSystem& system);
    /// Takes the selection `steps` times to the next in turn.
    static void StepInTurn(const EventSystem& system, std::ptrdiff_t steps);
    /// A step when the pad is first pushed that way, and more while it is held.
    std::optional<MoveDirection> NextGamepadMove();

    PointerTracker _mouse{PointerEventData::kMouseId};
    std::vector<PointerTracker> _fingers;
    std::optional<MoveDirection> _heldDirection;
    double _nextRepeatAt = 0;
};

} // namespace Engine
