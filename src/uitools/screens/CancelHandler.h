#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DesignerEvent.h"
#include "engine/ui/PointerEvents.h"
#include "uitools/Prelude.h"

namespace Engine {
class Button;
}

namespace BT::Packages::UITools {

/// Makes the cancel input on its element press a back button and fire an event.
class CancelHandler final : public Component, public ICancelHandler {
    REFLECTED(CancelHandler, Component, ICancelHandler);

public:
    /// Null for none. It is pressed even while it is not interactable.
    void SetBackButton(Button* backButton);
    void OnCancel() override;

private:
    void OnEnable();

    Ref<Button> _backButton;
    DesignerEvent<> _cancelEvent;
    double _enableTime = 0;
};

} // namespace BT::Packages::UITools
