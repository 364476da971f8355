/*
 * Keeps at most one display copy of the carried item, replaced on each change and hidden or shown
 * on request.
 */
#include "game/creatures/QuimbleCarriedItemHelper.h"

#include "engine/core/Describe.h"
#include "game/world/utility/WorldInteractableUtility.h"

namespace Tarn {

DESCRIBE(QuimbleCarriedItemHelper) {}

void QuimbleCarriedItemHelper::OnItemChanged(std::string_view nameId) {
    // The field is emptied first, so it never refers to the copy being destroyed.
    Destroy(std::exchange(_instance, nullptr));
    if (!nameId.empty())
        _instance = WorldInteractableUtility::CreateDummyWorldInteractable(nameId, &transform());
}

void QuimbleCarriedItemHelper::SetCarriedItemVisible(bool enable) {
    if (_instance)
        _instance->SetActive(enable);
}

} // namespace Tarn
