/*
 * Ties the loading of a dialogue package to a progress condition and to the run of a script. From
 * the delayed start on, UpdateLoadState turns the condition into load and unload requests to the
 * dialogue service, and a flag keeps repeated values from asking twice. A second flag, set while
 * the script runs, holds off an unload by the condition. Completion and stop have their own unload
 * path, which may be delayed and goes by the package code alone. The players share one debug item,
 * which lists the running codes until the game instance ends.
 */
#include "framework/script/DialoguePackagePlayer.h"

#include "engine/core/Strings.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/state/ProgressStateCondition.h"

#include <algorithm>

namespace BrindleTools {
DESCRIBE(DialoguePackagePlayerDebugItem) {
    type.Attribute(WidgetAttribute("", "Running Dialogue Package Players"));
    type.Property("dialoguePlayerCodes", &DialoguePackagePlayerDebugItem::dialoguePlayerCodes)
        .With(WidgetLabelAttribute("Running Codes"));
}

void DialoguePackagePlayerDebugItem::AddDialoguePackageCode(const std::string& code) {
    // A code is listed once, so a second player with the same package changes nothing.
    if (std::ranges::find(_dialoguePackageCodes, code) != _dialoguePackageCodes.end())
        return;
    _dialoguePackageCodes.push_back(code);
    Rebuild();
}

void DialoguePackagePlayerDebugItem::RemoveDialoguePackageCode(const std::string& code) {
    // A repeated removal, such as one on interruption and another on completion, finds nothing and
    // leaves the text alone.
    if (std::erase(_dialoguePackageCodes, code) > 0)
        Rebuild();
}

// Each code adds a line break, itself and a full stop. B and A are sorted and become "A." and "B."
// on two lines, once the trim has taken off the leading break.
void DialoguePackagePlayerDebugItem::Rebuild() {
    std::ranges::sort(_dialoguePackageCodes);
    std::string text;
    for (const std::string& code : _dialoguePackageCodes)
        text += Format("\n{0}.", code);
    _dialoguePackageCodesString = std::string(Strings::Trim(text));
}

DESCRIBE(DialoguePackagePlayer) {
    type.Field("_dialoguePackage", &DialoguePackagePlayer::_dialoguePackage)
        .Field("_conditionToLoadPackage", &DialoguePackagePlayer::_conditionToLoadPackage)
        .Field("_unloadPackageOnComplete", &DialoguePackagePlayer::_unloadPackageOnComplete)
        .Field("_unloadDelay", &DialoguePackagePlayer::_unloadDelay)
        .Field("_conditionType", &DialoguePackagePlayer::_conditionType);
}

DialoguePackagePlayer::DialoguePackagePlayer()
    : _conditionToLoadPackage(MakeShared<ProgressStateConditionCollection>()) {}

void DialoguePackagePlayer::BWDelayedStart() {
    BrindleScriptResponder::BWDelayedStart();
    // The item is static, so the first player to get here makes and registers it, and later ones
    // find it in place.
    if (!_dialoguePackagePlayerDebugItem) {
        const Shared<DialoguePackagePlayerDebugItem> item = MakeShared<DialoguePackagePlayerDebugItem>();
        _dialoguePackagePlayerDebugItem = item;
        const Ref<IDebugService> debugService = RunningGame::FindService<IDebugService>();
        if (debugService)
            debugService->RegisterDebuggableObject(item);
        // The subscription holds the item until the game instance ends, and then drops both.
        if (const Ref<IGameSessionController> controller = RunningGame::gameSessionController()) {
            // The handler captures no player, so it still works if the player that added it is
            // destroyed before the game instance ends.
            controller->onEndGameInstance.Add(
                Bind(item.Get(), [item, debugService, controller](Object*, const GameSessionControllerEventArgs&) {
                    if (debugService)
                        debugService->UnregisterDebuggableObject(item);
                    // Clears the shared reference only while it still points to this item, so an
                    // item made since then would be kept.
                    if (_dialoguePackagePlayerDebugItem == item)
                        _dialoguePackagePlayerDebugItem = nullptr;
                    if (controller)
                        controller->onEndGameInstance.RemoveAll(item);
                }));
        }
    }
    // Acts on the condition as it stands now; Setup below is for later changes. With a condition
    // type other than EvaluateOnChange, nothing is subscribed here.
    UpdateLoadState(ConditionExtensions::Evaluate(_conditionToLoadPackage, true));
    if (_conditionToLoadPackage && _conditionType == DialoguePackagePlayerConditionType::EvaluateOnChange)
        _conditionToLoadPackage->Setup({this, &DialoguePackagePlayer::UpdateLoadState});
}

void DialoguePackagePlayer::BWOnDestroy() {
    BrindleScriptResponder::BWOnDestroy();
    if (_conditionToLoadPackage)
        _conditionToLoadPackage->Teardown({this, &DialoguePackagePlayer::UpdateLoadState});
    if (!_dialoguePackage)
        return;
    // The unload is asked for whatever the flags say, so a package that was kept after its script
    // completed is given up here.
    _currentlyLoaded = false;
    if (const Ref<IDialogueService> dialogue = RunningGame::FindService<IDialogueService>())
        dialogue->UnloadPackage(_dialoguePackage->packageCode());
}

void DialoguePackagePlayer::UpdateLoadState(bool conditionTrue) {
    const Ref<IDialogueService> dialogue = RunningGame::FindService<IDialogueService>();
    // Returning before the flag is touched means that a later call can still load once the service
    // is there.
    if (!_dialoguePackage || !dialogue)
        return;
    // With no script running, the values true, true, false give one load, nothing, and one unload.
    // A false during a run matches neither branch: the package stays loaded, and the unload is
    // left to completion, a later false or destruction.
    if (conditionTrue && !_currentlyLoaded) {
        _currentlyLoaded = true;
        dialogue->LoadPackage(_dialoguePackage->packageCode());
    } else if (!conditionTrue && _currentlyLoaded && !_isRunning) {
        _currentlyLoaded = false;
        dialogue->UnloadPackage(_dialoguePackage->packageCode());
    }
}

void DialoguePackagePlayer::OnPlayerStartedInternal() {
    // Set outside the check below, because UpdateLoadState depends on it even without a debug
    // item.
    _isRunning = true;
    if (_dialoguePackage && _dialoguePackagePlayerDebugItem)
        _dialoguePackagePlayerDebugItem->AddDialoguePackageCode(_dialoguePackage->packageCode());
}

// Leaves _isRunning set, so a condition that turns false during the interruption does not unload a
// package the script needs when it resumes.
void DialoguePackagePlayer::OnPlayerInterruptedInternal() {
    if (_dialoguePackage && _dialoguePackagePlayerDebugItem)
        _dialoguePackagePlayerDebugItem->RemoveDialoguePackageCode(_dialoguePackage->packageCode());
}

void DialoguePackagePlayer::OnPlayerResumedInternal() {
    if (_dialoguePackage && _dialoguePackagePlayerDebugItem)
        _dialoguePackagePlayerDebugItem->AddDialoguePackageCode(_dialoguePackage->packageCode());
}

void DialoguePackagePlayer::OnPlayerCompletedInternal() {
    // Reset before the early return, so that a package kept after completion can again be unloaded
    // by a false condition.
    _isRunning = false;
    if (!_dialoguePackage || !_unloadPackageOnComplete)
        return;
    // The player's own mark stays: a later true condition does not load it again.
    std::string code = _dialoguePackage->packageCode();
    // A delay of 0 unloads within this call, and one of 2.5 schedules it for 2.5 seconds later.
    // The lambda holds a copy of the code and calls a static method, so the player may be gone by
    // then.
    if (_unloadDelay <= Math::Epsilon)
        Unload(code);
    else
        AsyncHelper::Schedule(_unloadDelay, [code] { Unload(code); }, CoroutineType::Gameplay);
}

void DialoguePackagePlayer::OnPlayerStoppedInternal() {
    OnPlayerCompletedInternal();
}

void DialoguePackagePlayer::Unload(const std::string& packageCode) {
    if (const Ref<IDialogueService> dialogue = RunningGame::FindService<IDialogueService>())
        dialogue->UnloadPackage(packageCode);
    if (_dialoguePackagePlayerDebugItem)
        _dialoguePackagePlayerDebugItem->RemoveDialoguePackageCode(packageCode);
}

} // namespace BrindleTools
