/*
 * Runs two story prompts. The first is a question whose no button moves on each of its first four
 * presses, takes the yes text on the fourth and closes the panel on the fifth. The second asks for
 * a name: Init fills the texts, hooks up the buttons and loads the filter lists, and a submit then
 * swaps the prompt for either the refusal or the confirmation. Both can lead back to the prompt,
 * while a yes hides the panel. Init has to come before the first submit, because the confirmation
 * template and the filters are set there.
 */
#include "game/ui/story/StoryPrompts.h"

#include "audio/runtime/AudioPlayer.h"
#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <regex>

namespace Tarn {
namespace {

void FireIfSet(const GameEventReference& event) {
    // The event is optional: a reference without an id is skipped, so callers need no check of
    // their own.
    if (!event.referenceId().empty())
        event.FireEvent();
}

void PlaySound(const Ref<Button>& button) {
    if (!button)
        return;
    if (auto* player = button->GetComponent<Murmel::AudioPlayer>())
        player->Play();
}

void SetText(const Ref<Text>& text, std::string_view value) {
    if (text)
        text->setText(value);
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

/// A markup tag anywhere in a name: an opening or closing tag of letters or digits, or a colour.
bool HasMarkup(const std::string& name) {
    // After "<" and an optional "/" there must be a letter, digit or "#", and later a ">". So
    // "a<b>c" matches, while "a < b" and "<3" do not. Being static, the pattern is compiled only
    // on the first call.
    static const std::regex tag("<[/]?[a-zA-Z0-9#][^>]*>", std::regex::icase);
    return std::regex_search(name, tag);
}

} // namespace

DESCRIBE(AreYouSurePanel) {
    using Self = AreYouSurePanel;
    type.Field("_glitchReference", &Self::_glitchReference)
        .Field("_completePanel", &Self::_completePanel)
        .Field("_yesButton", &Self::_yesButton)
        .Field("_noButton", &Self::_noButton)
        .Field("_noButtonText", &Self::_noButtonText)
        .Field("_jumpPoint1", &Self::_jumpPoint1)
        .Field("_jumpPoint2", &Self::_jumpPoint2)
        .Field("_jumpPoint3", &Self::_jumpPoint3)
        .Field("_startingPoint", &Self::_startingPoint)
        .Field("_yesText", &Self::_yesText)
        .Field("_noText", &Self::_noText);
    type.Method("OnYesPressed", &Self::OnYesPressed).Method("OnNoPressed", &Self::OnNoPressed);
}

void AreYouSurePanel::OnStart() {
    if (_yesButton)
        _yesButton->onClick.Add(this, &AreYouSurePanel::OnYesPressed);
    if (_noButton)
        _noButton->onClick.Add(this, &AreYouSurePanel::OnNoPressed);
}

void AreYouSurePanel::OnYesPressed() {
    FireIfSet(_completePanel);
    SetVisible(false);
}

void AreYouSurePanel::OnNoPressed() {
    // The count holds the earlier presses. Counts 0 to 3 move the button, so the fifth press
    // arrives with 4 and ends the question the way a yes does. With no complete event set, the
    // panel just hides, without a sound.
    if (_numOfNoPresses >= 4) {
        if (!_completePanel.referenceId().empty()) {
            PlaySound(_yesButton);
            _completePanel.FireEvent();
        }
        return SetVisible(false);
    }

    PlaySound(_noButton);
    const Ref<Transform> jumpPoints[] = {_jumpPoint1, _jumpPoint2, _jumpPoint3, _startingPoint};
    // The early return above keeps the index between 0 and 3. A further jump point needs the 4
    // above and the 3 below raised with it.
    const Ref<Transform>& target = jumpPoints[_numOfNoPresses];
    if (_noButton && target)
        _noButton->transform().setPosition(target->position());
    // The fourth press brings the button back to its starting point, and from then on it reads as
    // a yes.
    if (_numOfNoPresses == 3)
        SetText(_noButtonText, _yesText.GetValue());
    FireIfSet(_glitchReference);
    // Counted last, because the jump index and the label test both use the number of presses
    // before this one.
    ++_numOfNoPresses;
}

DESCRIBE(NameInputPanel) {
    using Self = NameInputPanel;
    type.Field("_playerNameVariable", &Self::_playerNameVariable)
        .Field("_promptPanel", &Self::_promptPanel)
        .Field("_promptText", &Self::_promptText)
        .Field("_input", &Self::_input)
        .Field("_submitButton", &Self::_submitButton)
        .Field("_submitButtonText", &Self::_submitButtonText)
        .Field("_confirmationPanel", &Self::_confirmationPanel)
        .Field("_confirmationText", &Self::_confirmationText)
        .Field("_yesButton", &Self::_yesButton)
        .Field("_yesButtonText", &Self::_yesButtonText)
        .Field("_noButton", &Self::_noButton)
        .Field("_noButtonText", &Self::_noButtonText)
        .Field("_invalidNamePanel", &Self::_invalidNamePanel)
        .Field("_invalidNameButton", &Self::_invalidNameButton)
        .Field("_invalidNameText", &Self::_invalidNameText)
        .Field("_profaneNameTextRef", &Self::_profaneNameTextRef)
        .Field("_invalidNameTextRef", &Self::_invalidNameTextRef)
        .Field("_supportedCharactersList", &Self::_supportedCharactersList)
        .Field("_profanityFilterList", &Self::_profanityFilterList);
    type.Method("OnSubmitButtonClicked", &Self::OnSubmitButtonClicked)
        .Method("OnYesButtonClicked", &Self::OnYesButtonClicked)
        .Method("OnNoButtonClicked", &Self::OnNoButtonClicked);
}

void NameInputPanel::Init(const std::string& promptText, const std::string& submitButtonText,
                          const std::string& confirmationText, const std::string& yesButtonText,
                          const std::string& noButtonText) {
    // Kept as a template, because the label itself is overwritten with the filled-in name on each
    // accepted submit.
    _originalConfirmationText = confirmationText;

    SetActive(_promptPanel, true);
    SetText(_promptText, promptText);
    SetText(_submitButtonText, submitButtonText);
    // A second question must not answer twice.
    if (_submitButton) {
        _submitButton->onClick.Remove(this, &NameInputPanel::OnSubmitButtonClicked);
        _submitButton->onClick.Add(this, &NameInputPanel::OnSubmitButtonClicked);
    }

    SetActive(_confirmationPanel, false);
    SetText(_confirmationText, confirmationText);
    SetText(_yesButtonText, yesButtonText);
    SetText(_noButtonText, noButtonText);
    if (_yesButton) {
        _yesButton->onClick.Remove(this, &NameInputPanel::OnYesButtonClicked);
        _yesButton->onClick.Add(this, &NameInputPanel::OnYesButtonClicked);
    }
    if (_noButton) {
        _noButton->onClick.Remove(this, &NameInputPanel::OnNoButtonClicked);
        _noButton->onClick.Add(this, &NameInputPanel::OnNoButtonClicked);
    }

    SetActive(_invalidNamePanel, false);
    if (_invalidNameButton) {
        _invalidNameButton->onClick.Remove(this, &NameInputPanel::ShowPrompt);
        _invalidNameButton->onClick.Add(this, &NameInputPanel::ShowPrompt);
    }

    LoadFilterLists();
    // Setup switches this object off. It comes back on only after the labels, child panels and
    // handlers are ready for the new question.
    sceneObject().SetActive(true);
}

void NameInputPanel::ShowPrompt() {
    SetActive(_invalidNamePanel, false);
    SetActive(_promptPanel, true);
}

void NameInputPanel::LoadFilterLists() {
    // Without a list the optional is left as it is, and CheckNameValidity skips that test while it
    // is unset. A list that is present but empty gives an empty set instead, which refuses every
    // name.
    if (_supportedCharactersList) {
        std::set<char32_t>& characters = supportedCharacters.emplace();
        for (const char32_t character : Strings::Decode(_supportedCharactersList->text()))
            characters.insert(character);
    }
    if (_profanityFilterList) {
        // A fresh set replaces the earlier one, so a second Init does not add to old entries.
        // Lines are stored as they stand and compared with a lower-cased name, so an entry has to
        // be in lower case to match.
        std::set<std::string>& names = profanitySet.emplace();
        for (const std::string& line : Strings::Split(_profanityFilterList->text(), '\n'))
            names.emplace(line);
    }
}

void NameInputPanel::OnSubmitButtonClicked() {
    // A missing input field counts as an empty name, which the check refuses.
    const std::string name(Strings::Trim(_input ? _input->text() : std::string()));
    if (!CheckNameValidity(name)) {
        SetActive(_invalidNamePanel, true);
        SetActive(_promptPanel, false);
        if (_input)
            _input->setText("");
        return;
    }

    // The name is stored before the player confirms it. Answering no does not undo this; the next
    // accepted submit overwrites it.
    _playerNameVariable.setValue(name);
    _playerName = _playerNameVariable.text();
    Log::Info("Saved player name: " + _playerName);
    // Starts from the template, not from the label, whose "[NAME]" is already gone when the player
    // answered no and submits a second name.
    SetText(_confirmationText, Strings::Replace(_originalConfirmationText, "[NAME]", _playerName));
    SetActive(_promptPanel, false);
    SetActive(_confirmationPanel, true);
}

// Tests run from general to specific, and the first failure picks the message: an empty name, an
// unsupported character or markup gives the invalid text, a listed name the profane one.
bool NameInputPanel::CheckNameValidity(const std::string& name) {
    const auto refuse = [this](TextLocalizationReference& message) {
        SetText(_invalidNameText, message.GetValue());
        return false;
    };

    bool allowed = !name.empty();
    if (allowed && supportedCharacters) {
        // Decoded to whole code points, so a character of several bytes is looked up as one.
        for (const char32_t character : Strings::Decode(name))
            allowed = allowed && supportedCharacters->contains(character);
    }
    if (!allowed || HasMarkup(name))
        return refuse(_invalidNameTextRef);
    // The whole name is compared, not parts of it: with "foo" listed, "Foo" is refused and "food"
    // is accepted.
    if (profanitySet && profanitySet->contains(Strings::ToLower(name)))
        return refuse(_profaneNameTextRef);
    return true;
}

void NameInputPanel::OnYesButtonClicked() {
    SetVisible(false);
}

// The input field keeps its text here, unlike after a refusal, so the player can edit the name.
void NameInputPanel::OnNoButtonClicked() {
    SetActive(_confirmationPanel, false);
    SetActive(_promptPanel, true);
}

void NameInputPanel::Setup() {
    sceneObject().SetActive(false);
}

void NameInputPanel::TearDownPanel() {
    if (_submitButton)
        _submitButton->onClick.Remove(this, &NameInputPanel::OnSubmitButtonClicked);
    if (_yesButton)
        _yesButton->onClick.Remove(this, &NameInputPanel::OnYesButtonClicked);
    if (_noButton)
        _noButton->onClick.Remove(this, &NameInputPanel::OnNoButtonClicked);
}

} // namespace Tarn
