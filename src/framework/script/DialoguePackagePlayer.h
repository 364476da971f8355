#pragma once

#include "framework/dialogue/DialoguePackage.h"
#include "framework/dialogue/StandaloneDialoguePackageLoader.h"
#include "framework/script/library/ScriptResponders.h"

namespace BrindleTools {

class ProgressStateConditionCollection;

/// Lists the codes of the packages whose scripts are running, one a line.
class DialoguePackagePlayerDebugItem final : public Object {
    REFLECTED(DialoguePackagePlayerDebugItem, Object);

public:
    void AddDialoguePackageCode(const std::string& code);
    void RemoveDialoguePackageCode(const std::string& code);
    /// Each code with a full stop, in order.
    const std::string& dialoguePlayerCodes() const { return _dialoguePackageCodesString; }

private:
    void Rebuild();

    std::vector<std::string> _dialoguePackageCodes;
    std::string _dialoguePackageCodesString;
};

/// Keeps a dialogue package loaded for as long as the script of the player on its object may need it: it loads it
/// when its condition holds, keeps it while the script runs, and unloads it when the script completes or stops.
class DialoguePackagePlayer final : public BrindleScriptResponder, public IDialoguePackageLoader {
    REFLECTED(DialoguePackagePlayer, BrindleScriptResponder, IDialoguePackageLoader);

public:
    DialoguePackagePlayer();

    Ref<DialoguePackage> dialoguePackage() const override { return _dialoguePackage; }

    /// Also what hears the condition change.
    void UpdateLoadState(bool conditionTrue);

private:
    void BWAwake() {}
    void BWDelayedStart() override;
    void BWOnDestroy();

    void OnPlayerStartedInternal() override;
    void OnPlayerInterruptedInternal() override;
    void OnPlayerResumedInternal() override;
    void OnPlayerCompletedInternal() override;
    void OnPlayerStoppedInternal() override;

    /// Unloads it, and takes it off the debug display.
    static void Unload(const std::string& packageCode);

    Ref<DialoguePackage> _dialoguePackage;
    Shared<ProgressStateConditionCollection> _conditionToLoadPackage;
    /// Designers clear it for scripts that may run again.
    bool _unloadPackageOnComplete = true;
    /// Seconds.
    float _unloadDelay = 0;
    DialoguePackagePlayerConditionType _conditionType = DialoguePackagePlayerConditionType::EvaluateOnChange;
    bool _currentlyLoaded = false;
    bool _isRunning = false;

    /// One for all players of a game instance, which holds it until the instance ends.
    static constinit inline Ref<DialoguePackagePlayerDebugItem> _dialoguePackagePlayerDebugItem;
};

} // namespace BrindleTools
