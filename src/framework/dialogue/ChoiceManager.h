#pragma once

#include "framework/dialogue/DialogueReferences.h"
#include "framework/dialogue/LoadedDialogue.h"
#include "framework/instancing/Manager.h"
#include "framework/runtime/BWCoroutine.h"

namespace Engine {
class Transform;
}

namespace BrindleTools {

class ChoiceUIBase;
class Chooser;
class IDialogueService;
class ObjectPool;
class PlayerControlManager;

/// Offers dialogue choices to the player. A caller shows one, waits for its callback and then ends it, from inside the
/// callback if it likes; or it interrupts it. Ids that are not active are ignored.
class ChoiceManager : public Manager {
    REFLECTED(ChoiceManager, Manager);

public:
    /// The option is empty for a choice that timed out, was interrupted or could not be loaded.
    using SelectionCallback = Action<const Shared<LoadedDialogueOption>&>;

    struct ActiveChoice {
        Shared<LoadedDialogueChoice> choice;
        Ref<Chooser> chooser;
        Ref<ChoiceUIBase> choiceUI;
        SelectionCallback callback;
        /// Its timer, if it has one.
        Shared<BWCoroutine> coroutine;
        int priority = 0;
        bool isChosen = false;

        bool isValid() const { return static_cast<bool>(choice); }
    };

    Event<const Shared<LoadedDialogueChoice>&> onBeginDialogueChoice;
    /// The option is empty for a silent choice.
    Event<const Shared<LoadedDialogueChoice>&, const Shared<LoadedDialogueOption>&> onMadeDialogueChoice;
    Event<const Shared<LoadedDialogueChoice>&> onEndDialogueChoice;

    /// The first and the last may be empty. `choiceUiPrefab` serves the choices that have no screen of their own.
    ChoiceManager(Ref<PlayerControlManager> playerControlManager, Ref<IDialogueService> dialogueService,
                  Ref<ChoiceUIBase> choiceUiPrefab);

    void ShowDialogueChoice(const BaseDialogueChoiceReference& dialogueChoiceReference,
                            SelectionCallback onMadeSelection);
    virtual void ShowDialogueChoice(Shared<LoadedDialogueChoice> loadedDialogueChoice,
                                    SelectionCallback onMadeSelection, int priority);
    /// Only the first call counts. An option that the choice lacks makes it silently.
    virtual void MakeChoice(std::string choiceID, std::string optionId);
    virtual void EndChoice(std::string choiceID);
    virtual void ChooseSilent(std::string choiceID) { MakeChoice(std::move(choiceID), {}); }
    /// Answers the callback without an option, and drops the choice without firing an event.
    void InterruptCurrentChoice(std::string choiceID) { InterruptCurrentChoiceInternal(choiceID); }

    /// A copy; not valid when there is none.
    ActiveChoice GetActiveChoice(std::string_view choiceID) const;
    /// By ascending priority, then by arrival.
    const std::vector<ActiveChoice>& currentChoices() const { return _currentChoices; }
    bool isChoiceAvailable() const { return !_currentChoices.empty(); }

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;

    /// Empty when the choice has no screen and there is no default one.
    virtual Ref<ChoiceUIBase> GetChoiceUI(const LoadedDialogueChoice& choice);
    virtual void TeardownChoiceUI(Ref<ChoiceUIBase> choiceUi);
    virtual void InterruptCurrentChoiceInternal(const std::string& choiceID);
    /// That of the player's avatar.
    virtual Ref<Chooser> GetCurrentChooser();

private:
    void CreatePool();
    Routine IEChoiceTimer(std::string choiceID, float duration);
    void Remove(const ActiveChoice& active);

    Ref<ChoiceUIBase> _choiceUiPrefab;
    Own<ObjectPool> _choiceUiPool;
    std::vector<ActiveChoice> _currentChoices;
    Ref<IDialogueService> _dialogueService;
    Ref<PlayerControlManager> _playerControlManager;
    Ref<Transform> _choicePoolParent;
};

} // namespace BrindleTools
