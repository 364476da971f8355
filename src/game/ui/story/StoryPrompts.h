#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/GameEventReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/ui/BaseUIPanel.h"

#include <optional>
#include <set>
#include <string>

namespace Engine {
class Button;
class InputField;
class Text;
class TextAsset;
class Transform;
} // namespace Engine

namespace Tarn {

/// A yes or no whose no runs away three times, and then turns into a yes.
class AreYouSurePanel final : public BaseUIPanel {
    REFLECTED(AreYouSurePanel, BaseUIPanel);

public:
    void OnYesPressed();
    void OnNoPressed();

    int numOfNoPresses() const { return _numOfNoPresses; }

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;

    GameEventReference _glitchReference;
    /// May be empty.
    GameEventReference _completePanel;
    /// Each has an `AudioPlayer` on its object.
    Ref<Button> _yesButton;
    Ref<Button> _noButton;
    Ref<Text> _noButtonText;
    Ref<Transform> _jumpPoint1;
    Ref<Transform> _jumpPoint2;
    Ref<Transform> _jumpPoint3;
    Ref<Transform> _startingPoint;
    TextLocalizationReference _yesText;
    TextLocalizationReference _noText;
    /// For the life of the panel.
    int _numOfNoPresses = 0;
};

/// Asks for the player's name, refuses what it must, stores the rest in a shared string and asks to confirm it.
class NameInputPanel final : public BaseUIPanel {
    REFLECTED(NameInputPanel, BaseUIPanel);

public:
    /// The confirmation text's "[NAME]" becomes the name. The caller then shows the panel.
    void Init(const std::string& promptText, const std::string& submitButtonText, const std::string& confirmationText,
              const std::string& yesButtonText, const std::string& noButtonText);
    void OnSubmitButtonClicked();
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    /// Writes the refusal into the invalid-name text.
    bool CheckNameValidity(const std::string& name);

    const std::string& playerName() const { return _playerName; }

private:
    void Setup() override;
    void TearDownPanel() override;
    void OnStart() override {}
    void LoadFilterLists();
    void ShowPrompt();

    SharedStringReference _playerNameVariable;
    Ref<SceneObject> _promptPanel;
    Ref<Text> _promptText;
    Ref<InputField> _input;
    Ref<Button> _submitButton;
    Ref<Text> _submitButtonText;
    Ref<SceneObject> _confirmationPanel;
    Ref<Text> _confirmationText;
    Ref<Button> _yesButton;
    Ref<Text> _yesButtonText;
    Ref<Button> _noButton;
    Ref<Text> _noButtonText;
    Ref<SceneObject> _invalidNamePanel;
    Ref<Button> _invalidNameButton;
    Ref<Text> _invalidNameText;
    TextLocalizationReference _profaneNameTextRef;
    TextLocalizationReference _invalidNameTextRef;
    /// Every character in it is allowed. Optional.
    Ref<TextAsset> _supportedCharactersList;
    /// One forbidden name a line. Optional.
    Ref<TextAsset> _profanityFilterList;
    /// Absent until a list has been loaded.
    std::optional<std::set<char32_t>> supportedCharacters;
    std::optional<std::set<std::string>> profanitySet;
    std::string _originalConfirmationText;
    std::string _playerName;
};

} // namespace Tarn
