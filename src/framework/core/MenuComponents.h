#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "framework/Prelude.h"

namespace BrindleTools {

/// Turns the UI's cancel action into an event.
class BackButtonUI final : public Component, public ICancelHandler {
    REFLECTED(BackButtonUI, Component, ICancelHandler);

public:
    Event<> onCancel;

    void OnCancel() override;
    /// Removes every listener.
    void Reset() { onCancel.Clear(); }
};

/// Marks the label of a list.
class ListLabelUI final : public Component {
    REFLECTED(ListLabelUI, Component);
};

} // namespace BrindleTools
