/*
 * Takes a dialogue choice from the request for it to its removal. ShowDialogueChoice files an
 * entry in `_currentChoices`, with a screen and perhaps a timer, and passes it to the avatar's
 * Chooser. The pick returns through MakeChoice, which answers the caller's callback but leaves the
 * entry listed; EndChoice or an interruption takes it out. Callbacks and listeners may call back
 * in here, so the methods work on a copy of the entry and search by id again before they erase it.
 */
#include "framework/dialogue/ChoiceManager.h"

#include "engine/scene/Instantiate.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/dialogue/Chooser.h"
#include "framework/dialogue/DialogueObjectData.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/AsyncHelper.h"

#include <algorithm>

namespace BrindleTools {
namespace {

constexpr int kPooledScreenCount = 3;
/// Seconds that a screen is left to play its ending.
constexpr float kScreenReleaseDelay = 5;

const std::string& IdOf(const ChoiceManager::ActiveChoice& active) {
    return active.choice->id();
}

} // namespace

DESCRIBE(ChoiceManager) {}

ChoiceManager::ChoiceManager(Ref<PlayerControlManager> playerControlManager, Ref<IDialogueService> dialogueService,
                             Ref<ChoiceUIBase> choiceUiPrefab)
    : _choiceUiPrefab(choiceUiPrefab), _dialogueService(dialogueService), _playerControlManager(playerControlManager) {}

void ChoiceManager::ShowDialogueChoice(const BaseDialogueChoiceReference& dialogueChoiceReference,
                                       SelectionCallback onMadeSelection) {
    _dialogueService->GetChoice(dialogueChoiceReference.dialoguePackageCode(), dialogueChoiceReference.choiceId(),
                                Bind(this, [this, onMadeSelection](const Shared<LoadedDialogueChoice>& choice) {
                                    ShowDialogueChoice(choice, onMadeSelection, 0);
                                }));
}

void ChoiceManager::ShowDialogueChoice(Shared<LoadedDialogueChoice> loadedDialogueChoice,
                                       SelectionCallback onMadeSelection, int priority) {
    if (!loadedDialogueChoice) {
        _log->LogError("Choice was fired but could not be loaded.");
        ActionHelper::FireAction(onMadeSelection, nullptr);
        return;
    }
    const LoadedDialogueChoice& choice = *loadedDialogueChoice;
    ActiveChoice active{.choice = loadedDialogueChoice,
                        .chooser = GetCurrentChooser(),
                        .callback = onMadeSelection,
                        .priority = priority};
    // The timer may start before the entry is listed, because its routine yields at least once
    // before it looks the id up.
    if (choice.timer() > Math::Epsilon)
        active.coroutine =
            AsyncHelper::StartBWCoroutine(IEChoiceTimer(choice.id(), choice.timer()), CoroutineType::Gameplay);
    active.choiceUI = GetChoiceUI(choice);
    // Goes behind entries of equal priority: with 0, 0 and 5 listed, a new 0 lands at index 2,
    // before the 5.
    _currentChoices.insert(std::ranges::upper_bound(_currentChoices, priority, {}, &ActiveChoice::priority), active);

    // Without a Chooser the choice stays listed, so MakeChoice or its timer can still answer the
    // callback.
    if (!active.chooser)
        _log->LogError("Choice was fired but no Chooser could be found.");
    ActionHelper::FireAction(onBeginDialogueChoice, active.choice);
    if (active.chooser)
        active.chooser->BeginChoice(active.choice, active.choiceUI, priority);
}

void ChoiceManager::MakeChoice(std::string choiceID, std::string optionId) {
    const ActiveChoice active = GetActiveChoice(choiceID);
    if (!active.isValid() || active.isChosen)
        return;
    const Shared<LoadedDialogueOption> option = optionId.empty() ? nullptr : active.choice->FindOption(optionId);
    // A silent choice has no pick for the screen to show, so the Chooser closes it at once; the
    // entry here stays until EndChoice.
    if (!option && active.chooser)
        active.chooser->EndChoice(choiceID);
    // Marks the listed entries, as `active` is only a copy, and does so before the callback, which
    // may call MakeChoice or EndChoice. A timer that runs out later is turned away by this mark
    // too.
    for (ActiveChoice& namesake : _currentChoices)
        namesake.isChosen |= IdOf(namesake) == choiceID;
    ActionHelper::FireAction(active.callback, option);
    ActionHelper::FireAction(onMadeDialogueChoice, active.choice, option);
}

// Does not answer the callback: a choice ended before a pick leaves its caller without one.
void ChoiceManager::EndChoice(std::string choiceID) {
    const ActiveChoice active = GetActiveChoice(choiceID);
    if (!active.isValid())
        return;
    if (active.chooser)
        active.chooser->EndChoice(choiceID);
    ActionHelper::FireAction(onEndDialogueChoice, active.choice);
    TeardownChoiceUI(active.choiceUI);
    Remove(active);
}

ChoiceManager::ActiveChoice ChoiceManager::GetActiveChoice(std::string_view choiceID) const {
    const auto found = std::ranges::find(_currentChoices, choiceID, IdOf);
    return found == _currentChoices.end() ? ActiveChoice() : *found;
}

void ChoiceManager::InitializeInternal(Action<bool> onComplete) {
    Manager::InitializeInternal(Bind(this, [this, onComplete](bool) {
        CreatePool();
        ActionHelper::FireAction(onComplete, true);
    }));
}

void ChoiceManager::TeardownInternal() {
    Manager::TeardownInternal();
    _currentChoices.clear();
    // Moving the pool out empties the member first, so a screen torn down from here on is
    // destroyed and not returned to the pool.
    if (const Own<ObjectPool> pool = std::move(_choiceUiPool))
        pool->Destroy();
    if (_choicePoolParent)
        Destroy(_choicePoolParent->sceneObject());
}

// A custom screen is a fresh instance and the default one is on loan from the pool;
// TeardownChoiceUI tells them apart with BelongsToPool.
Ref<ChoiceUIBase> ChoiceManager::GetChoiceUI(const LoadedDialogueChoice& choice) {
    const auto* custom = choice.GetComponentData<ChoiceUIData>();
    if (custom && custom->choiceUIPrefab())
        return Instantiate(*custom->choiceUIPrefab());
    return _choiceUiPool ? _choiceUiPool->Claim<ChoiceUIBase>() : nullptr;
}

void ChoiceManager::TeardownChoiceUI(Ref<ChoiceUIBase> choiceUi) {
    if (!choiceUi)
        return;
    SceneObject& screen = choiceUi->sceneObject();
    if (_choiceUiPool && _choiceUiPool->BelongsToPool(screen))
        _choiceUiPool->Return(screen, kScreenReleaseDelay);
    else
        DestroyAfter(screen, kScreenReleaseDelay);
}

void ChoiceManager::InterruptCurrentChoiceInternal(const std::string& choiceID) {
    const ActiveChoice active = GetActiveChoice(choiceID);
    if (!active.isValid())
        return;
    // The entry is still listed while the callback runs, so the callback may end the choice
    // itself; the later steps search by id and skip one that is gone.
    ActionHelper::FireAction(active.callback, nullptr);
    if (active.chooser)
        active.chooser->InterruptChoice(choiceID);
    Remove(active);
}

Ref<Chooser> ChoiceManager::GetCurrentChooser() {
    const SceneObject* avatar = _playerControlManager ? _playerControlManager->GetPlayableAvatarGameObject() : nullptr;
    return avatar ? avatar->GetComponent<Chooser>() : nullptr;
}

void ChoiceManager::CreatePool() {
    SceneObject& parent = SceneObject::Create("Choice Pool Parent");
    BWBaseBehaviour::DontDestroyObjectOnLoad(parent, false);
    _choicePoolParent = parent.transform();
    // Without a default prefab no pool is made, and GetChoiceUI returns empty for choices that
    // bring no screen.
    if (_choiceUiPrefab)
        _choiceUiPool = Make<ObjectPool>(_choiceUiPrefab->sceneObject(), _choicePoolParent, kPooledScreenCount, true);
}

// Takes the id by value since the routine outlives the call. Time spent loading does not count.
// For a duration of 1 and frames of 0.4 seconds, `elapsed` goes 0.4, 0.8, 1.2, and the choice is
// made on the resume after the third yield.
Routine ChoiceManager::IEChoiceTimer(std::string choiceID, float duration) {
    const Ref<IGameController> controller = Game::instance()->gameController();
    for (float elapsed = 0; elapsed < duration;) {
        if (!controller->isLoading())
            elapsed += Time::deltaTime();
        co_yield NextFrame{};
    }
    if (GetActiveChoice(choiceID).isValid())
        ChooseSilent(choiceID);
}

void ChoiceManager::Remove(const ActiveChoice& active) {
    // A timer that ran on would cut the next showing of this choice short.
    AsyncHelper::StopBWCoroutine(active.coroutine, true);
    if (const auto found = std::ranges::find(_currentChoices, IdOf(active), IdOf); found != _currentChoices.end())
        _currentChoices.erase(found);
}

} // namespace BrindleTools
