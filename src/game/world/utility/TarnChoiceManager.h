#pragma once

#include "framework/dialogue/ChoiceManager.h"
#include "game/Prelude.h"

namespace Tarn {

class UIManager;

/// Offers dialogue choices through the UI's chooser, as the game has no avatar. The UI manager is registered first.
class TarnChoiceManager final : public ChoiceManager {
    REFLECTED(TarnChoiceManager, ChoiceManager);

public:
    explicit TarnChoiceManager(Ref<IDialogueService> dialogueService);

private:
    Ref<Chooser> GetCurrentChooser() override;

    Ref<UIManager> _uiManager;
};

} // namespace Tarn
