// The script nodes that set a choice flag, announcing it in the pop-up when the flag asks for that.

#include "framework/core/NodeAttributes.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/script/families/IEExecutionAction.h"
#include "framework/state/SharedVariableReference.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/ui/UIManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

/// Does nothing; old scripts still name it.
class ShowAndSetEmergentAugmentation final : public IEExecutionAction<SharedBoolReference, TextLocalizationReference> {
    REFLECTED(ShowAndSetEmergentAugmentation, IEExecutionAction);

public:
    ShowAndSetEmergentAugmentation() : IEExecutionAction("variableToSet", "body") {}

    Routine IEExecute(Shared<Execution>, SharedBoolReference, TextLocalizationReference) override { co_return; }
};

DESCRIBE(ShowAndSetEmergentAugmentation) {
    type.Attribute(NodeNameAttribute{"Show and Set Emergent Augmentation"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show and Set Emergent Augmentation"});
    type.Attribute(TypeIdentifierAttribute{"qmb-emaug-set"});
    type.Attribute(NodeWidthAttribute{400});
    type.Attribute(DepreciatedNodeAttribute{});
}

/// Sets the flag once its pop-up has gone, or at once when there is none or the flag does not wait for it.
class ShowAndSetLocalizedEmergentAugmentationWithConfig final
    : public IEExecutionAction<Ref<LocalizedEmaugBoolConfig>> {
    REFLECTED(ShowAndSetLocalizedEmergentAugmentationWithConfig, IEExecutionAction);

public:
    ShowAndSetLocalizedEmergentAugmentationWithConfig() : IEExecutionAction("localizedEmaugBoolConfig") {}

    Routine IEExecute(Shared<Execution> execution, Ref<LocalizedEmaugBoolConfig> config) override {
        if (CheckInputForNull(config))
            co_return;
        if (!config->ShouldShowEmaug()) {
            config->SetSharedBoolReference(true);
            co_return;
        }
        const Ref<EmergentAugmentationNotif> notif =
            ServiceLocator::Get<UIManager>()->GetPanel<EmergentAugmentationNotif>();
        if (notif) {
            notif->SetVisible(true);
            notif->ShowEmaug(config->GetLocalizedStringForNotification(), config->GetDominantQuality());
        }
        if (!config->GetSkipWaitForAnimation()) {
            while (notif && notif->IsVisible()) {
                // An interrupted script leaves the flag as it was, and sets it when it comes here again.
                if (IsInterrupted(execution, _node))
                    co_return;
                co_yield NextFrame{};
            }
        }
        if (config)
            config->SetSharedBoolReference(true);
    }
};

DESCRIBE(ShowAndSetLocalizedEmergentAugmentationWithConfig) {
    type.Attribute(NodeNameAttribute{"Show and Set Emergent Augmentation With Config"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show and Set Emergent Augmentation With Config"});
    type.Attribute(TypeIdentifierAttribute{"qmb-emaug-set-config"});
    type.Attribute(NodeWidthAttribute{400});
}

} // namespace Tarn
