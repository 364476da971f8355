/*
 * Lets the framework's choice manager use the chooser held by the UI manager, asked for on each
 * call.
 */
#include "game/world/utility/TarnChoiceManager.h"

#include "framework/dialogue/Chooser.h"
#include "game/ui/UIManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(TarnChoiceManager) {}

// Looked up once and later used without a null check.
TarnChoiceManager::TarnChoiceManager(Ref<IDialogueService> dialogueService)
    : ChoiceManager(nullptr, dialogueService, nullptr), _uiManager(ServiceLocator::Get<UIManager>()) {}

Ref<Chooser> TarnChoiceManager::GetCurrentChooser() {
    return _uiManager->dialogueOptionChooser();
}

} // namespace Tarn
