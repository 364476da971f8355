#pragma once

#include "framework/scene/TriggerAction.h"
#include "game/Prelude.h"

namespace Tarn {

/// A trigger action that does nothing.
class PurchaseUpgrade final : public TriggerAction {
    REFLECTED(PurchaseUpgrade, TriggerAction);

    void OnExecute() override {}
};

} // namespace Tarn
