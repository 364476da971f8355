/*
 * Loads a dialogue package through the dialogue service while a progress condition holds, and
 * unloads it when the object is destroyed. The condition is evaluated once at the delayed start;
 * with EvaluateOnChange it also reports later results to UpdateLoadState, which can then unload
 * the package as well. UpdateLoadState filters out repeated results before SetLoaded turns them
 * into calls on the service.
 */
#include "framework/dialogue/StandaloneDialoguePackageLoader.h"

#include "framework/instancing/DialogueService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/state/ProgressStateCondition.h"

namespace BrindleTools {

DESCRIBE_ENUM(DialoguePackagePlayerConditionType, EvaluateOnStart, EvaluateOnChange);

DESCRIBE(StandaloneDialoguePackageLoader) {
    type.Field("_dialoguePackage", &StandaloneDialoguePackageLoader::_dialoguePackage);
    type.Field("_conditionToLoadPackage", &StandaloneDialoguePackageLoader::_conditionToLoadPackage);
    type.Field("_conditionType", &StandaloneDialoguePackageLoader::_conditionType);
}

StandaloneDialoguePackageLoader::StandaloneDialoguePackageLoader()
    : _conditionToLoadPackage(MakeShared<ProgressStateConditionCollection>()) {}

void StandaloneDialoguePackageLoader::BWDelayedStart() {
    UpdateLoadState(ConditionExtensions::Evaluate(_conditionToLoadPackage, true));
    if (_conditionToLoadPackage && _conditionType == DialoguePackagePlayerConditionType::EvaluateOnChange)
        _conditionToLoadPackage->Setup({this, &StandaloneDialoguePackageLoader::UpdateLoadState});
}

void StandaloneDialoguePackageLoader::BWOnDestroy() {
    if (_conditionToLoadPackage)
        _conditionToLoadPackage->Teardown({this, &StandaloneDialoguePackageLoader::UpdateLoadState});
    SetLoaded(false);
}

void StandaloneDialoguePackageLoader::UpdateLoadState(bool shouldBeLoaded) {
    // After a load has gone through, a second true in a row ends here and does not load the
    // package again.
    if (shouldBeLoaded != _currentlyLoaded)
        SetLoaded(shouldBeLoaded);
}

void StandaloneDialoguePackageLoader::SetLoaded(bool isLoaded) {
    const Ref<IDialogueService> dialogue = RunningGame::FindService<IDialogueService>();
    if (!_dialoguePackage || !dialogue)
        return;
    // Set only when both the package and the service are there, so after a call that ended above a
    // later true is still tried.
    _currentlyLoaded = isLoaded;
    if (isLoaded)
        dialogue->LoadPackage(_dialoguePackage->packageCode());
    else
        dialogue->UnloadPackage(_dialoguePackage->packageCode());
}

} // namespace BrindleTools
