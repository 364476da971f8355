/*
 * Puts questions about saves, settings and profiles to the player, one at a time on a single
 * screen. The public methods describe a question with its words, its choices and the answer to
 * give if nobody can be asked, and pass it to Enqueue. That joins it to an equal question still
 * open, or appends it to the queue, whose front is the one on the screen. A press is answered
 * through Choose, while the queue moves on only when the screen has been hidden.
 */
#include "game/flow/SystemDialogs.h"

#include "engine/core/Describe.h"
#include "engine/scene/Instantiate.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/BWBaseBehaviour.h"
#include "uitools/screens/UIUtilityScreen.h"

#include <algorithm>

namespace Tarn {
namespace {

using Texts = TarnSystemText;

/// Gives the caller this answer, whatever has become of the dialogs by then.
template <class T>
Action<> Answer(Action<T> callback, T answer) {
    return [callback = std::move(callback), answer] { ActionHelper::FireAction(callback, answer); };
}

/// Gives both answers, the second also when the first throws.
Action<> Both(Action<> first, Action<> second) {
    // The result is itself an action, so joins can nest: a third equal question gives Both(Both(a,
    // b), c), which answers a, b and c in the order they were asked.
    return [first = std::move(first), second = std::move(second)] {
        ActionHelper::FireAction(first);
        ActionHelper::FireAction(second);
    };
}

} // namespace

// The texts are listed by hand, so a new member needs its own entry here before the type's
// description includes it.
DESCRIBE(TarnSystemText) {
    type.PublicField("retryButtonText", &Texts::retryButtonText)
        .PublicField("continueButtonText", &Texts::continueButtonText)
        .PublicField("okButtonText", &Texts::okButtonText)
        .PublicField("cancelButtonText", &Texts::cancelButtonText)
        .PublicField("deleteButtonText", &Texts::deleteButtonText)
        .PublicField("yesButtonText", &Texts::yesButtonText)
        .PublicField("noButtonText", &Texts::noButtonText)
        .PublicField("quitButtonText", &Texts::quitButtonText)
        .PublicField("userChangeHeaderDefault", &Texts::userChangeHeaderDefault)
        .PublicField("userChangeMessageDefault", &Texts::userChangeMessageDefault)
        .PublicField("saveFailSpaceHeaderDefault", &Texts::saveFailSpaceHeaderDefault)
        .PublicField("saveFailSpaceMessageDefault", &Texts::saveFailSpaceMessageDefault)
        .PublicField("saveFailOtherHeaderDefault", &Texts::saveFailOtherHeaderDefault)
        .PublicField("saveFailOtherMessageDefault", &Texts::saveFailOtherMessageDefault)
        .PublicField("loadFailCorruptHeaderDefault", &Texts::loadFailCorruptHeaderDefault)
        .PublicField("loadFailCorruptMessageDefault", &Texts::loadFailCorruptMessageDefault)
        .PublicField("loadFailMissingHeaderDefault", &Texts::loadFailMissingHeaderDefault)
        .PublicField("loadFailMissingMessageDefault", &Texts::loadFailMissingMessageDefault)
        .PublicField("loadFailOtherHeaderDefault", &Texts::loadFailOtherHeaderDefault)
        .PublicField("loadFailOtherMessageDefault", &Texts::loadFailOtherMessageDefault)
        .PublicField("deleteFailMissingHeaderDefault", &Texts::deleteFailMissingHeaderDefault)
        .PublicField("deleteFailMissingMessageDefault", &Texts::deleteFailMissingMessageDefault)
        .PublicField("deleteFailOtherHeaderDefault", &Texts::deleteFailOtherHeaderDefault)
        .PublicField("deleteFailOtherMessageDefault", &Texts::deleteFailOtherMessageDefault)
        .PublicField("resetSettingsButtonText", &Texts::resetSettingsButtonText)
        .PublicField("settingsLoadFailCorruptHeaderDefault", &Texts::settingsLoadFailCorruptHeaderDefault)
        .PublicField("settingsLoadFailCorruptMessageDefault", &Texts::settingsLoadFailCorruptMessageDefault)
        .PublicField("settingsLoadFailOtherHeaderDefault", &Texts::settingsLoadFailOtherHeaderDefault)
        .PublicField("settingsLoadFailOtherMessageDefault", &Texts::settingsLoadFailOtherMessageDefault)
        .PublicField("cloudConflictTitle", &Texts::cloudConflictTitle)
        .PublicField("cloudConflictBody", &Texts::cloudConflictBody)
        .PublicField("cloudConflictRemote", &Texts::cloudConflictRemote)
        .PublicField("cloudConflictLocal", &Texts::cloudConflictLocal);
}

DESCRIBE(SystemDialogs) {}

SystemDialogs::SystemDialogs(Ref<UtilityScreen> screenTemplate, Ref<TarnSystemText> texts) : _texts(texts) {
    // Without a template there is no screen, and Enqueue then answers each question with its
    // unasked answer.
    if (!screenTemplate)
        return;
    _utilityScreen = Instantiate(*screenTemplate);
    _utilityScreen->sceneObject().SetActive(false);
    // The one copy of the screen has to outlive scene changes, because the queue and the questions
    // in it are not bound to a scene.
    BWBaseBehaviour::DontDestroyObjectOnLoad(_utilityScreen->sceneObject(), false);
}

void SystemDialogs::ShowUserChange(Action<bool> callback) {
    // The only choice and the unasked answer are both true: there is nothing to decide, only
    // something to acknowledge.
    Enqueue({.subject = "a change of profile",
             .title = Words(&Texts::userChangeHeaderDefault),
             .message = Words(&Texts::userChangeMessageDefault),
             .choices = {Ok(Answer(callback, true))},
             .unasked = Answer(callback, true),
             .unaskedOutcome = "the game goes back to the main menu"});
}

// True stands for the remote copy and false for the local one. If nobody can be asked the answer
// is false, so the copy on this device is not given up without the player's word.
void SystemDialogs::ShowCloudConflict(Action<bool> callback) {
    Enqueue({.subject = "two copies of the save",
             .title = Words(&Texts::cloudConflictTitle),
             .message = Words(&Texts::cloudConflictBody),
             .choices = {{Words(&Texts::cloudConflictRemote, "Cloud"), Answer(callback, true)},
                         {Words(&Texts::cloudConflictLocal, "This device"), Answer(callback, false)}},
             .unasked = Answer(callback, false),
             .unaskedOutcome = "the one on this device is kept"});
}

void SystemDialogs::ShowSaveError(SaveOperationResultType result, Action<bool> callback) {
    // Only a lack of storage has its own words; any other result gets the general ones. The
    // callback hears false in either case, by the button or unasked.
    const bool isFull = result == SaveOperationResultType::InsufficientStorage;
    Enqueue({.subject = "a save that failed",
             .title = Words(isFull ? &Texts::saveFailSpaceHeaderDefault : &Texts::saveFailOtherHeaderDefault),
             .message = Words(isFull ? &Texts::saveFailSpaceMessageDefault : &Texts::saveFailOtherMessageDefault),
             .choices = {Ok(Answer(callback, false))},
             .unasked = Answer(callback, false),
             .unaskedOutcome = "it is not tried again now"});
}

void SystemDialogs::ShowDeleteError(DeleteOperationResultType result, Action<bool> callback) {
    // Chosen as for a failed save: a missing file has its own words, and other results share the
    // general ones. The answer is false here too.
    const bool isMissing = result == DeleteOperationResultType::DoesNotExist;
    Enqueue(
        {.subject = "a delete that failed",
         .title = Words(isMissing ? &Texts::deleteFailMissingHeaderDefault : &Texts::deleteFailOtherHeaderDefault),
         .message = Words(isMissing ? &Texts::deleteFailMissingMessageDefault : &Texts::deleteFailOtherMessageDefault),
         .choices = {Ok(Answer(callback, false))},
         .unasked = Answer(callback, false),
         .unaskedOutcome = "it is not tried again now"});
}

void SystemDialogs::ShowLoadError(LoadOperationResultType result, Action<LoadErrorAnswer> callback) {
    // Pairs pointers to the configured texts with built-in words for when there are none, so that
    // one method can ask about both saves and settings.
    static constexpr FailedLoadTexts texts{.subject = "a save that could not be loaded",
                                           .corruptTitle = &Texts::loadFailCorruptHeaderDefault,
                                           .otherTitle = &Texts::loadFailOtherHeaderDefault,
                                           .title = "Loading failed",
                                           .corruptMessage = &Texts::loadFailCorruptMessageDefault,
                                           .otherMessage = &Texts::loadFailOtherMessageDefault,
                                           .message = "Your saved game could not be loaded.",
                                           .giveUp = &Texts::deleteButtonText,
                                           .giveUpLabel = "Delete",
                                           .unaskedOutcome = "it is kept as it is"};
    AskAboutFailedLoad(result, std::move(callback), texts);
}

void SystemDialogs::ShowSettingsLoadError(LoadOperationResultType result, Action<LoadErrorAnswer> callback) {
    // Differs from the question about a save only in its words. The button that resets the
    // settings answers Delete, so the caller has to read that as a reset.
    static constexpr FailedLoadTexts texts{.subject = "settings that could not be loaded",
                                           .corruptTitle = &Texts::settingsLoadFailCorruptHeaderDefault,
                                           .otherTitle = &Texts::settingsLoadFailOtherHeaderDefault,
                                           .title = "Loading the settings failed",
                                           .corruptMessage = &Texts::settingsLoadFailCorruptMessageDefault,
                                           .otherMessage = &Texts::settingsLoadFailOtherMessageDefault,
                                           .message = "The game's settings could not be loaded.",
                                           .giveUp = &Texts::resetSettingsButtonText,
                                           .giveUpLabel = "Reset settings",
                                           .unaskedOutcome =
                                               "their file is kept as it is, and the defaults stand in for them"};
    AskAboutFailedLoad(result, std::move(callback), texts);
}

void SystemDialogs::AskAboutFailedLoad(LoadOperationResultType result, Action<LoadErrorAnswer> callback,
                                       const FailedLoadTexts& texts) {
    // Corrupted data has its own title and message; any other result gets the general pair.
    const bool isCorrupt = result == LoadOperationResultType::CorruptedData;
    // The buttons answer Retry or Delete. Keep belongs to neither: it is the unasked answer, so
    // without a screen nothing is deleted and no retry is started.
    Enqueue({.subject = texts.subject,
             .title = Words(isCorrupt ? texts.corruptTitle : texts.otherTitle, texts.title),
             .message = Words(isCorrupt ? texts.corruptMessage : texts.otherMessage, texts.message),
             .choices = {{Words(&Texts::retryButtonText, "Retry"), Answer(callback, LoadErrorAnswer::Retry)},
                         {Words(texts.giveUp, texts.giveUpLabel), Answer(callback, LoadErrorAnswer::Delete)}},
             .unasked = Answer(callback, LoadErrorAnswer::Keep),
             .unaskedOutcome = texts.unaskedOutcome});
}

std::string SystemDialogs::Words(Text text, std::string_view builtIn) const {
    // The pointer to member picks one text out of the asset. The built-in words count only when
    // there is no asset at all; a text in the asset that is empty stays empty.
    return _texts ? ((*_texts).*text).GetValue() : std::string(builtIn);
}

SystemDialogs::Choice SystemDialogs::Ok(Action<> choose) const {
    return {Words(&Texts::okButtonText, "OK"), std::move(choose)};
}

bool SystemDialogs::Dialog::IsSameQuestion(const Dialog& other) const {
    // Compares the subject and what the player would read, not the answers, which may differ
    // because joining keeps both. The labels must agree in number and order, and Enqueue relies on
    // that to pair the choices by index.
    return subject == other.subject && title == other.title && message == other.message &&
           std::ranges::equal(choices, other.choices, {}, &Choice::label, &Choice::label);
}

void SystemDialogs::Enqueue(Dialog dialog) {
    if (!_utilityScreen) {
        Log::Error(Format("Nobody can be asked about {0}, since there is no screen for questions: {1}.", dialog.subject,
                          dialog.unaskedOutcome));
        // Fired right here, so the caller's callback runs before the method that asked returns.
        return ActionHelper::FireAction(dialog.unasked);
    }
    // Two saves that a full disk fails at once would otherwise tell the player the same twice in a row.
    const auto same = std::ranges::find_if(
        _dialogs, [&](const Dialog& open) { return !open.isAnswered && open.IsSameQuestion(dialog); });
    if (same != _dialogs.end()) {
        // Equal questions have equally many choices, so the index fits both. The new dialog's
        // unasked answer is dropped with it, as that is needed only when there is no screen.
        for (std::size_t i = 0; i < dialog.choices.size(); ++i)
            same->choices[i].choose = Both(std::move(same->choices[i].choose), std::move(dialog.choices[i].choose));
        return;
    }
    _dialogs.push_back(std::move(dialog));
    // A size of one means the queue was empty and the screen is free. A question asked from within
    // an answer finds the answered dialog still at the front, makes the size two and waits for
    // OnHidden to show it.
    if (_dialogs.size() == 1)
        ShowFirst();
}

void SystemDialogs::ShowFirst() {
    const Dialog& dialog = _dialogs.front();
    std::vector<std::string> labels;
    std::vector<BT::Packages::UITools::UtilityCallback> actions;
    for (std::size_t i = 0; i < dialog.choices.size(); ++i) {
        // Labels and actions are filled in step, so the button at an index leads to the choice at
        // that index.
        labels.push_back(dialog.choices[i].label);
        // What the choice answers is read when it is pressed: a question may have joined this one meanwhile.
        actions.emplace_back([self = Ref<SystemDialogs>(this), i] {
            // The screen may still hold this action when the dialogs are gone; the press then
            // answers nothing.
            if (self)
                self->Choose(i);
            return true;
        });
    }
    _utilityScreen->Prep(dialog.title, dialog.message, labels, std::move(actions));
    // Set before Show, so that a hiding cannot come before its handler. It is this event, not the
    // press, that advances the queue.
    _utilityScreen->onHidden = {this, &SystemDialogs::OnHidden};
    _utilityScreen->Show();
}

void SystemDialogs::Choose(std::size_t choice) {
    // A second press before the screen is hidden finds the dialog already answered and is ignored,
    // so a caller does not get two answers to one question.
    if (_dialogs.empty() || _dialogs.front().isAnswered)
        return;
    // Marked first: an answer may ask the next question, which must not join this one.
    _dialogs.front().isAnswered = true;
    // Copied out of the queue, because the answer may cause the screen to hide, and OnHidden would
    // then remove the dialog while its action is still running.
    const Action<> choose = _dialogs.front().choices.at(choice).choose;
    ActionHelper::FireAction(choose);
}

// The answered dialog is removed here and not in Choose, so that the queue counts as occupied for
// as long as the screen is. With A shown and B and C waiting, hiding A removes it and shows B,
// while C stays queued.
void SystemDialogs::OnHidden() {
    if (!_dialogs.empty())
        _dialogs.pop_front();
    if (!_dialogs.empty())
        ShowFirst();
}

} // namespace Tarn
