/*
 * Keeps choices ordered by priority and routes picks from their screens to the ChoiceManager. A
 * click arrives through `onOptionClicked`, goes to MakeChoice and on to the manager before the
 * screen hears of it. The manager may end the choice during that call, so the methods keep a copy
 * of the entry. Closing the live choice resumes the one beneath it.
 */
#include "framework/dialogue/Chooser.h"

#include "framework/dialogue/ChoiceManager.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"

#include <algorithm>

namespace BrindleTools {
namespace {

const std::string& IdOf(const Chooser::ActiveChoice& entry) {
    return entry.choice->id();
}

} // namespace

DESCRIBE(Chooser) {}

Chooser::ActiveChoice Chooser::BeginChoice(Shared<LoadedDialogueChoice> choice, Ref<ChoiceUIBase> customUI,
                                           int priority) {
    const ActiveChoice entry{choice, customUI, priority};
    const auto place = std::ranges::upper_bound(_currentChoices, priority, {}, &ActiveChoice::priority);
    // Settled before the insert, while back() is still the live entry. With priorities 0 and 2
    // listed, a new 1 lands between them and pauses its own screen; a new 2 goes last and pauses
    // the former 2.
    Ref<ChoiceUIBase> waiting = customUI;
    if (place == _currentChoices.end())
        waiting = _currentChoices.empty() ? nullptr : _currentChoices.back().choiceUI;
    _currentChoices.insert(place, entry);
    if (waiting)
        waiting->Pause();

    customUI->onOptionClicked.Add(this, &Chooser::OnOptionClicked);
    customUI->BeginChoice(choice);
    ActionHelper::FireAction(onChoiceStarted, choice);
    return entry;
}

void Chooser::MakeChoice(std::string choiceID, int optionIndex) {
    const ActiveChoice entry = Find(choiceID);
    if (!entry.isValid())
        return;
    if (optionIndex < 0 || optionIndex >= std::ssize(entry.choice->options()))
        throw InvalidArgument(Format("The choice {0} has no option {1}.", choiceID, optionIndex));
    // The copied entry shares ownership of the choice, so `option` stays valid even if the manager
    // drops it.
    if (const LoadedDialogueOption& option = *entry.choice->options()[optionIndex]; option.isAvailable()) {
        _choiceManager->MakeChoice(choiceID, option.id());
        entry.choiceUI->MakeChoice(optionIndex);
    }
    ActionHelper::FireAction(onChoiceMade);
}

void Chooser::MakeChoice(std::string choiceID, std::string optionID) {
    const ActiveChoice entry = Find(choiceID);
    if (!entry.isValid() || !HasOptionWithID(choiceID, optionID))
        return;
    // Unsubscribes first, so that a second click cannot pick again while the manager runs its
    // callbacks.
    entry.choiceUI->onOptionClicked.Remove(this, &Chooser::OnOptionClicked);
    _choiceManager->MakeChoice(choiceID, optionID);
    entry.choiceUI->MakeChoice(optionID);
    ActionHelper::FireAction(onChoiceMade);
}

void Chooser::EndChoice(std::string choiceID) {
    Close(choiceID, &ChoiceUIBase::EndChoice, onChoiceEnded);
}

void Chooser::InterruptChoice(std::string choiceID) {
    Close(choiceID, &ChoiceUIBase::InterruptChoice, onChoiceInterrupted);
}

void Chooser::BWDelayedStart() {
    _choiceManager = RunningGame::FindManager<ChoiceManager>();
}

void Chooser::OnOptionClicked(const std::string& choiceID, const std::string& optionID) {
    MakeChoice(choiceID, optionID);
}

bool Chooser::HasOptionWithID(std::string_view choiceID, std::string_view optionID) const {
    const ActiveChoice entry = Find(choiceID);
    return entry.isValid() && entry.choice->FindOption(optionID);
}

Chooser::ActiveChoice Chooser::Find(std::string_view choiceID) const {
    const auto found = std::ranges::find(_currentChoices, choiceID, IdOf);
    return found == _currentChoices.end() ? ActiveChoice() : *found;
}

// The entry is still listed while the event fires, so a paused choice resumes only after the
// listeners have heard. An entry without a screen is removed without an event.
void Chooser::Close(std::string_view choiceID, void (ChoiceUIBase::*close)(), const Event<>& onClosed) {
    if (const Ref<ChoiceUIBase> screen = Find(choiceID).choiceUI) {
        screen->onOptionClicked.Remove(this, &Chooser::OnOptionClicked);
        (*screen.*close)();
        ActionHelper::FireAction(onClosed);
    }
    Remove(choiceID);
}

void Chooser::Remove(std::string_view choiceID) {
    const auto found = std::ranges::find(_currentChoices, choiceID, IdOf);
    if (found == _currentChoices.end())
        return;
    // Read before the erase, which invalidates `found`. Of priorities 0 and 2, removing the 0
    // resumes nothing; removing the 2 resumes the 0.
    const bool wasLive = std::next(found) == _currentChoices.end();
    _currentChoices.erase(found);
    if (wasLive && !_currentChoices.empty() && _currentChoices.back().choiceUI)
        _currentChoices.back().choiceUI->Resume();
}

} // namespace BrindleTools
