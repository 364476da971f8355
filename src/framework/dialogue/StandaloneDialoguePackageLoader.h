#pragma once

#include "framework/dialogue/DialoguePackage.h"
#include "framework/runtime/BWBehaviour.h"

namespace BrindleTools {

class ProgressStateConditionCollection;

/// Whether the condition of a package's loader is asked once, or followed.
enum class DialoguePackagePlayerConditionType { EvaluateOnStart, EvaluateOnChange };

/// Keeps a dialogue package loaded while it exists and its condition holds.
class StandaloneDialoguePackageLoader final : public BWBehaviour, public IDialoguePackageLoader {
    REFLECTED(StandaloneDialoguePackageLoader, BWBehaviour, IDialoguePackageLoader);

public:
    StandaloneDialoguePackageLoader();

    Ref<DialoguePackage> dialoguePackage() const override { return _dialoguePackage; }

private:
    void BWDelayedStart();
    void BWOnDestroy();

    void UpdateLoadState(bool shouldBeLoaded);
    void SetLoaded(bool isLoaded);

    Ref<DialoguePackage> _dialoguePackage;
    Shared<ProgressStateConditionCollection> _conditionToLoadPackage;
    DialoguePackagePlayerConditionType _conditionType = DialoguePackagePlayerConditionType::EvaluateOnChange;
    bool _currentlyLoaded = false;
};

} // namespace BrindleTools
