#pragma once

#include "engine/scene/DesignerEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    REFLECTED(Button, Selectable, IPointerClickHandler, ISubmitHandler);

public:
    DesignerEvent<> onClick;

    /// Fires `onClick` as a press would: only while it is enabled, active and interactable.
    void Click();

    void OnPointerClick(const PointerEventData&) override { Click(); }
    void OnSubmit() override { Click(); }
};

} // namespace Engine
