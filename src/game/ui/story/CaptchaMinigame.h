#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/GameEventReference.h"
#include "framework/scene/TriggerAction.h"
#include "game/ui/BaseUIPanel.h"
#include "game/world/utility/Array2D.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GridLayout;
class RectTransform;
class Sprite;
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class SpriteAnimationObject;
class SpriteAnimator;

/// How a cell of a captcha looks, sounds and acts when it is selected.
struct CaptchaClickReactionData {
    REFLECTED(CaptchaClickReactionData);

    bool tintImageColor = false;
    Color colorTint = Color::white;
    bool tintTextColor = false;
    Color textColorTint = Color::white;
    bool tintBackground = false;
    Color backgroundColorTint = Color::white;
    bool swapSprites = false;
    Ref<Sprite> spriteSwap;
    Ref<SpriteAnimationObject> spriteAnimation;
    Ref<Murmel::AudioAsset> audioAsset;
    TriggerActions onAttemptSelect;
    TriggerActions onAttemptDeselect;
};

/// What a verified captcha came to.
enum class CaptchaVerifyResults { NothingSelected = 0, Success = 1, Opposite = 2, Mixed = 3 };

/// One captcha: its grid, its answers and what each result does. The size of `correctAnswers` is its size.
class CaptchaConfig final : public Asset {
    REFLECTED(CaptchaConfig, Asset);

public:
    TextLocalizationReference headerText;
    /// Any other result keeps the panel open.
    bool onlyAllowCompleteOnSuccess = false;
    bool allowUnselecting = true;
    /// Above 0, one selected cell is unselected each time this many seconds have passed.
    float autoUnselectTimer = 0;
    TriggerActions onVerifySuccessActions;
    TriggerActions onVerifyOppositeActions;
    TriggerActions onVerifyMixedActions;
    TriggerActions onVerifyNothingSelectedActions;
    /// A cell may have no picture.
    Array2D<Ref<Sprite>> spriteGrid;
    Array2DLocalizedText textGrid;
    Array2D<bool> correctAnswers;
    CaptchaClickReactionData correctAnswerClickReaction;
    CaptchaClickReactionData incorrectAnswerClickReaction;

    /// True when the grid or the answers are absent, or when both have the same size.
    bool ValidateSpriteGrid(const Array2D<Ref<Sprite>>& grid) const;
    bool ValidateTextGrid(const Array2DLocalizedText& grid) const;
};

/// One cell of the captcha's grid, which the player selects with a tap.
class CaptchaButton final : public Component {
    REFLECTED(CaptchaButton, Component);

public:
    bool IsSelected() const { return _isSelected; }

    void InitializeState(Ref<Sprite> sprite, const std::string& text, bool allowUnselecting,
                         const CaptchaClickReactionData& config);
    void SetSelected();
    void SetUnselected();
    /// Its button's click.
    void ToggleSelected();

private:
    void Awake();

    Vector3 _selectedSize{0.8F, 0.8F, 0.8F};
    Ref<Button> _button;
    Ref<SceneObject> _selectedGroup;
    Ref<UIImage> _image;
    Ref<UIImage> _background;
    Ref<Text> _text;
    Ref<SpriteAnimator> _spriteAnimator;
    CaptchaClickReactionData _config;
    Ref<Sprite> _unselectedSprite;
    Color _defaultSpriteColor = Color::white;
    Color _defaultBackgroundColor = Color::white;
    Color _defaultTextColor = Color::white;
    bool _allowUnselecting = true;
    bool _isSelected = false;
};

/// A grid of pictures or words that the player selects from and then verifies. Each result runs the actions that the
/// captcha's configuration has for it.
class CaptchaMinigame final : public BaseUIPanel {
    REFLECTED(CaptchaMinigame, BaseUIPanel);

public:
    /// Readies it for a captcha; the caller then shows it.
    void SetCaptchaData(Ref<CaptchaConfig> config);
    void WhatIsThisPressed();
    void VerifyCaptcha();
    CaptchaVerifyResults CalculateResults() const;

    /// The first is the template of the others; the list only grows.
    const std::vector<Ref<CaptchaButton>>& captchaButtons() const { return _captchaButtons; }

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;
    void OnUpdate() override;
    void SetBorderSize(Vector2 size);

    std::vector<Ref<CaptchaButton>> _captchaButtons;
    Ref<GridLayout> _gridLayout;
    Ref<SceneObject> _failTextGroup;
    Ref<SceneObject> _failTextShadow;
    Ref<RectTransform> _windowBorder;
    Vector2 _defaultBorderSize;
    Vector2 _failedBorderSize;
    Ref<Text> _headerText;
    Ref<Button> _verifyButton;
    Ref<Button> _whatIsThisButton;
    std::string _animationNameOnVerifyWrongAnswer;
    GameEventReference _onWhatIsThisPressed;
    Ref<CaptchaConfig> _config;
    float _autoUnSelectTimer = 0;
};

} // namespace Tarn
