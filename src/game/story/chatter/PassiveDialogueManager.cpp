/*
 * Lets idle Quimbles say a line now and then. Update runs a timer down; when it ends, a random
 * speaker and a weighted random line are drawn and the speaker enters its speak state. Lines come
 * from the configuration and from registries, which add theirs on start and withdraw them when
 * destroyed. The number of speakers, changed through CountSpeakers and zeroed at a checkpoint, is
 * held against separate limits for global and local messages. Speech bubbles are claimed from a
 * pool and given back to it.
 */
#include "game/story/chatter/PassiveDialogueManager.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "framework/core/RandomHelper.h"
#include "framework/instancing/RunningGame.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimblePassiveDialogueHelper.h"
#include "game/story/chatter/PassiveDialogueSpeechBubble.h"
#include "game/world/utility/ManagerConfigRegistry.h"
#include "game/world/utility/ServiceLocator.h"

#include <algorithm>

namespace Tarn {
namespace {

constexpr int kInitialBubbleCount = 10;

float DrawFrom(Vector2 range) {
    return Random::Range(range.x, range.y);
}

// Null options are left out here, which is why later loops over the lists use each option without
// a test. Duplicates are kept on purpose of RemoveEachOnce.
template <class Options>
void Append(Options& list, const Options& added) {
    std::ranges::copy_if(added, std::back_inserter(list), [](const auto& option) { return static_cast<bool>(option); });
}

// Takes out one occurrence for each option given. If two registries both added A, the list holds
// {A, A}, and withdrawing one of them leaves {A} for the other. Options that are not found are
// passed over.
template <class Options>
void RemoveEachOnce(Options& list, const Options& removed) {
    for (const auto& option : removed) {
        if (const auto found = std::ranges::find(list, option); found != list.end())
            list.erase(found);
    }
}

} // namespace

DESCRIBE(PassiveDialogueManagerConfig) {
    using Config = PassiveDialogueManagerConfig;
    type.PublicField("speechBubbleTemplate", &Config::speechBubbleTemplate)
        .PublicField("maxSimultaneousTotalSpeakers", &Config::maxSimultaneousTotalSpeakers)
        .PublicField("maxSimultaneousLocalNeedsSpeakers", &Config::maxSimultaneousLocalNeedsSpeakers)
        .PublicField("globalMessageCooldownSeconds", &Config::globalMessageCooldownSeconds)
        .PublicField("localQuimbleMessageCooldownSeconds", &Config::localQuimbleMessageCooldownSeconds)
        .PublicField("quimbleMessageCooldownSeconds", &Config::quimbleMessageCooldownSeconds)
        .PublicField("passiveDialogueDuration", &Config::passiveDialogueDuration)
        .PublicField("globalMessages", &Config::globalMessages);
}

DESCRIBE(PassiveDialogueManager) {}

DESCRIBE(PassiveDialogueRegistry) {
    type.Field("_dialogueOptions", &PassiveDialogueRegistry::_dialogueOptions)
        .Field("_dialogueQuimbleOptions", &PassiveDialogueRegistry::_dialogueQuimbleOptions);
}

// Without a configuration there is no pool and no timer, and Update does nothing. The base call
// comes last, so the pool is ready by the time onComplete is passed on.
void PassiveDialogueManager::InitializeInternal(Action<bool> onComplete) {
    _config = ManagerConfigRegistry::instance()->GetManagerConfiguration<Configuration>();
    if (_config) {
        for (const Ref<PassiveDialogueOptionsList>& list : _config->globalMessages) {
            if (list)
                RegisterDialogueOptions(list->options);
        }
        // Made before the pool, which needs its transform as the parent of the bubbles.
        _speechBubblePoolParent = &SceneObject::Create("Speech Bubble Pool");
        BWBaseBehaviour::DontDestroyObjectOnLoad(*_speechBubblePoolParent, true);
        _speechBubblePool =
            Make<ObjectPool>(_config->speechBubbleTemplate, &_speechBubblePoolParent->transform(), kInitialBubbleCount);
        ResetGlobalTimer();
    }
    TarnManager::InitializeInternal(std::move(onComplete));
}

void PassiveDialogueManager::SetupInternal() {
    _quimbleManager = ServiceLocator::Get<QuimbleManager>();
}

void PassiveDialogueManager::TeardownInternal() {
    // The pool goes before its parent object. Both are tested because neither exists when no
    // configuration was found.
    if (_speechBubblePool)
        _speechBubblePool->Destroy();
    if (_speechBubblePoolParent)
        Destroy(*_speechBubblePoolParent);
}

void PassiveDialogueManager::TeardownForCheckpoint() {
    ClearAllMessage();
    // Set after the speakers are stopped, so that any change to the count made by stopping them
    // cannot leave it off zero.
    _numQuimblesSpeaking = 0;
}

void PassiveDialogueManager::Update(float dt) {
    if (!_config)
        return;
    // The timer keeps running while messages are disabled or the limit is reached; TryShowMessage
    // then only restarts it.
    _globalMessageTimer -= dt;
    if (_globalMessageTimer <= 0)
        TryShowMessage();
}

void PassiveDialogueManager::ToggleEnabled(bool isEnabled) {
    _enabled = isEnabled;
    if (!isEnabled)
        ClearAllMessage();
}

// Takes a difference, such as 1 or -1, and does nothing when no manager is running.
void PassiveDialogueManager::CountSpeakers(int change) {
    if (const Ref<PassiveDialogueManager> manager = RunningGame::FindManager<PassiveDialogueManager>())
        manager->setNumQuimblesSpeaking(manager->numQuimblesSpeaking() + change);
}

bool PassiveDialogueManager::CanShowGlobalMessage() const {
    // The comparison is strict: with a limit of 3, a third speaker may start while two are
    // speaking, but not a fourth.
    return _enabled && _config && _numQuimblesSpeaking < _config->maxSimultaneousTotalSpeakers;
}

bool PassiveDialogueManager::CanShowLocalMessage() const {
    return _enabled && _config && _numQuimblesSpeaking < _config->maxSimultaneousLocalNeedsSpeakers &&
           Time::time() > _localMessageTimer;
}

// The global timer holds seconds left, which Update counts down. The local one holds a point in
// time instead: reset at 100 with a draw of 5, it allows a message once the time has passed 105.
// Both resets read the configuration without a test, so it must be present.
void PassiveDialogueManager::ResetGlobalTimer() {
    _globalMessageTimer = DrawFrom(_config->globalMessageCooldownSeconds);
}

void PassiveDialogueManager::ResetLocalTimer() {
    _localMessageTimer = Time::time() + DrawFrom(_config->localQuimbleMessageCooldownSeconds);
}

void PassiveDialogueManager::TryShowMessage() {
    // Restarted before the checks, so that a failed attempt also waits a whole cooldown instead of
    // trying again every frame.
    ResetGlobalTimer();
    if (!CanShowGlobalMessage())
        return;
    const Ref<Quimble> speaker = TryGetQuimbleForSpeaking();
    const TextLocalizationReference line = TryGetDialogOption();
    if (speaker && line.isSet())
        speaker->ChangeToSpeakState(line);
}

Ref<Quimble> PassiveDialogueManager::TryGetQuimbleForSpeaking() const {
    if (!_quimbleManager)
        return nullptr;
    std::vector<Ref<Quimble>> candidates;
    // Only a Quimble that is idle and whose helper agrees can be drawn, so one that is busy is not
    // interrupted.
    for (const Ref<Quimble>& quimble : _quimbleManager->GetAllActiveQuimbles()) {
        if (quimble->IsInState(Quimble::STATE_IDLE) && quimble->dialogueHelper().CanSpeak())
            candidates.push_back(quimble);
    }
    return RandomHelper::GetRandomElement(candidates);
}

// The draw is among the entries of all valid options together, not first among options: an option
// with three entries puts three candidates in. The pointers lead into the registered options and
// are used only within this call; the chosen text is returned by value. No drawn entry gives an
// unset reference, which TryShowMessage tests.
TextLocalizationReference PassiveDialogueManager::TryGetDialogOption() const {
    std::vector<const PassiveDialogTextEntry*> candidates;
    for (const Shared<PassiveDialogOption>& option : _allGlobalOptions) {
        if (!option->IsValid())
            continue;
        for (const PassiveDialogTextEntry& entry : option->textEntryList)
            candidates.push_back(&entry);
    }
    const PassiveDialogTextEntry* drawn = MathUtility::GetWeightedRandom(candidates);
    return drawn ? drawn->text : TextLocalizationReference();
}

void PassiveDialogueManager::RegisterDialogueOptions(const PassiveDialogOptions& options) {
    Append(_allGlobalOptions, options);
}

// Kept in a list of its own, from which TryGetDialogOption does not draw.
void PassiveDialogueManager::RegisterDialogueOptions(const PassiveDialogQuimbleOptions& options) {
    Append(_quimbleExtraOptions, options);
}

void PassiveDialogueManager::UnregisterDialogueOptions(const PassiveDialogOptions& options) {
    RemoveEachOnce(_allGlobalOptions, options);
}

void PassiveDialogueManager::UnregisterDialogueOptions(const PassiveDialogQuimbleOptions& options) {
    RemoveEachOnce(_quimbleExtraOptions, options);
}

// Needs the pool, so it may be called only after an initialization that found a configuration. The
// bubble goes back through ReturnSpeechBubble.
Ref<PassiveDialogueSpeechBubble> PassiveDialogueManager::CreateSpeechBubble() {
    return _speechBubblePool->Claim<PassiveDialogueSpeechBubble>();
}

void PassiveDialogueManager::ReturnSpeechBubble(PassiveDialogueSpeechBubble& bubble) {
    _speechBubblePool->Return(&bubble.sceneObject());
}

void PassiveDialogueManager::ClearAllMessage() {
    if (!_quimbleManager)
        return;
    // Loops over a copy, so the loop stays valid if stopping a speaker changes the set of active
    // ones.
    for (const Ref<Quimble>& quimble : _quimbleManager->GetAllActiveQuimbles().ToList())
        quimble->dialogueHelper().StopSpeaking();
}

// The visitor is called with two different option types, so it must be generic; the type then
// selects the matching overload of the manager's register or unregister method.
template <class Visit>
void PassiveDialogueRegistry::ForEachList(Visit visit) const {
    const auto visitAll = [&](const auto& lists) {
        for (const auto& list : lists) {
            if (list)
                visit(list->options);
        }
    };
    visitAll(_dialogueOptions);
    visitAll(_dialogueQuimbleOptions);
}

void PassiveDialogueRegistry::BWDelayedStart() {
    // Kept so that destruction withdraws the options from the same manager that received them.
    _manager = ServiceLocator::Get<PassiveDialogueManager>();
    ForEachList([this](const auto& options) { _manager->RegisterDialogueOptions(options); });
}

void PassiveDialogueRegistry::BWOnDestroy() {
    // Unset if the delayed start never ran, in which case there is nothing to withdraw.
    if (_manager)
        ForEachList([this](const auto& options) { _manager->UnregisterDialogueOptions(options); });
}

} // namespace Tarn
