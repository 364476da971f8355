/*
 * Describes two menu components and forwards a UI cancel to the `onCancel` listeners.
 */
#include "framework/core/MenuComponents.h"

#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(BackButtonUI) {}
DESCRIBE(ListLabelUI) {}

void BackButtonUI::OnCancel() {
    ActionHelper::FireAction(onCancel);
}

} // namespace BrindleTools
