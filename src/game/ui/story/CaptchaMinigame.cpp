/*
 * Runs a puzzle in which the player toggles cells of a grid and has the selection checked.
 * SetCaptchaData loads a CaptchaConfig, makes enough cells for correctAnswers and gives each cell
 * in use its picture, text and reaction. A click goes to the cell's own ToggleSelected; the panel
 * is not told of it and reads IsSelected when it needs the state. VerifyCaptcha sorts the
 * selection into one of four results, reports it, runs the matching actions, then hides the panel
 * or clears it for another try. SetCaptchaData has to come first, as a verify without a
 * configuration only logs an error.
 */
#include "game/ui/story/CaptchaMinigame.h"

#include "audio/runtime/AudioPlayHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/core/CollectionExtensions.h"
#include "game/flow/sprites/SpriteAnimationObject.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"

namespace Tarn {
namespace {

/// Content that never wrote the grid left every row of it empty.
template <class T>
bool IsAbsent(const Array2D<T>& grid) {
    // One row with data is enough to make the grid present; a grid of zero rows skips the loop and
    // counts as absent.
    for (int y = 0; y < grid.gridSize().y; ++y) {
        if (grid.GetCellRow(y))
            return false;
    }
    return true;
}

template <class T>
bool FitsAnswers(const Array2D<T>& grid, const Array2D<bool>& answers) {
    // With 3x3 answers, a 4x3 grid fails, while a grid never written passes whatever size it
    // reports.
    return IsAbsent(grid) || IsAbsent(answers) || grid.gridSize() == answers.gridSize();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

DESCRIBE(CaptchaClickReactionData) {
    using Self = CaptchaClickReactionData;
    type.PublicField("tintImageColor", &Self::tintImageColor)
        .PublicField("colorTint", &Self::colorTint)
        .PublicField("tintTextColor", &Self::tintTextColor)
        .PublicField("textColorTint", &Self::textColorTint)
        .PublicField("tintBackground", &Self::tintBackground)
        .PublicField("backgroundColorTint", &Self::backgroundColorTint)
        .PublicField("swapSprites", &Self::swapSprites)
        .PublicField("spriteSwap", &Self::spriteSwap)
        .PublicField("spriteAnimation", &Self::spriteAnimation)
        .PublicField("audioAsset", &Self::audioAsset)
        .PublicField("onAttemptSelect", &Self::onAttemptSelect)
        .PublicField("onAttemptDeselect", &Self::onAttemptDeselect);
}

// VerifyCaptcha logs a result's text and sends it in lower case as telemetry, so renaming an
// enumerator can change what is reported.
DESCRIBE_ENUM(CaptchaVerifyResults, NothingSelected, Success, Opposite, Mixed);

DESCRIBE(CaptchaConfig) {
    using Self = CaptchaConfig;
    type.PublicField("headerText", &Self::headerText)
        .PublicField("onlyAllowCompleteOnSuccess", &Self::onlyAllowCompleteOnSuccess)
        .PublicField("allowUnselecting", &Self::allowUnselecting)
        .PublicField("autoUnselectTimer", &Self::autoUnselectTimer)
        .PublicField("onVerifySuccessActions", &Self::onVerifySuccessActions)
        .PublicField("onVerifyOppositeActions", &Self::onVerifyOppositeActions)
        .PublicField("onVerifyMixedActions", &Self::onVerifyMixedActions)
        .PublicField("onVerifyNothingSelectedActions", &Self::onVerifyNothingSelectedActions)
        .PublicField("spriteGrid", &Self::spriteGrid)
        .PublicField("textGrid", &Self::textGrid)
        .PublicField("correctAnswers", &Self::correctAnswers)
        .PublicField("correctAnswerClickReaction", &Self::correctAnswerClickReaction)
        .PublicField("incorrectAnswerClickReaction", &Self::incorrectAnswerClickReaction);
}

bool CaptchaConfig::ValidateSpriteGrid(const Array2D<Ref<Sprite>>& grid) const {
    return FitsAnswers(grid, correctAnswers);
}

bool CaptchaConfig::ValidateTextGrid(const Array2DLocalizedText& grid) const {
    return FitsAnswers(grid, correctAnswers);
}

DESCRIBE(CaptchaButton) {
    using Self = CaptchaButton;
    // The cell's working state is not listed: Awake, InitializeState and the selection methods
    // fill in _config, _unselectedSprite, the default colours and the two flags.
    type.Field("_selectedSize", &Self::_selectedSize)
        .Field("_button", &Self::_button)
        .Field("_selectedGroup", &Self::_selectedGroup)
        .Field("_image", &Self::_image)
        .Field("_background", &Self::_background)
        .Field("_text", &Self::_text)
        .Field("_spriteAnimator", &Self::_spriteAnimator);
    type.Method("ToggleSelected", &Self::ToggleSelected);
}

// Records the untinted colours that SetUnselected puts back. Until this has run the defaults are
// white, so it must come before InitializeState and before any tint.
void CaptchaButton::Awake() {
    if (_image)
        _defaultSpriteColor = _image->color();
    if (_background)
        _defaultBackgroundColor = _background->color();
    if (_text)
        _defaultTextColor = _text->color();
    if (_button)
        _button->onClick.Add(this, &CaptchaButton::ToggleSelected);
}

void CaptchaButton::InitializeState(Ref<Sprite> sprite, const std::string& text, bool allowUnselecting,
                                    const CaptchaClickReactionData& config) {
    // The reaction is copied into the cell, so assigning other reaction data to the configuration
    // later does not reach it until the next InitializeState.
    _config = config;
    _allowUnselecting = allowUnselecting;
    _unselectedSprite = sprite;
    if (_text)
        _text->setText(text);
    // Comes last because it draws _unselectedSprite, and it also clears whatever the cell's
    // previous captcha left selected or tinted.
    SetUnselected();
}

// Undoes everything visible that SetSelected can do without looking at the flags in _config. That
// lets InitializeState call it after the reaction has been replaced, and makes it harmless on a
// cell that was not selected. It runs no deselect actions; those belong to ToggleSelected.
void CaptchaButton::SetUnselected() {
    if (_spriteAnimator)
        _spriteAnimator->setEnabled(false);
    if (_image) {
        _image->setSprite(_unselectedSprite.Get());
        // A cell without a picture shows none, rather than a blank square.
        _image->setEnabled(static_cast<bool>(_unselectedSprite));
        _image->setColor(_defaultSpriteColor);
        // The resting scale is fixed at 1, not recorded in Awake as the colours are.
        _image->transform().setLocalScale({1, 1, 1});
    }
    if (_background)
        _background->setColor(_defaultBackgroundColor);
    if (_text)
        _text->setColor(_defaultTextColor);
    _isSelected = false;
    SetActive(_selectedGroup, false);
}

// Applies the parts of the reaction that are switched on. A part that is off leaves the look as it
// was, which after SetUnselected is the default one.
void CaptchaButton::SetSelected() {
    if (_image)
        _image->transform().setLocalScale(_selectedSize);
    _isSelected = true;
    SetActive(_selectedGroup, true);
    if (_config.tintImageColor && _image)
        _image->setColor(_config.colorTint);
    if (_config.tintTextColor && _text)
        _text->setColor(_config.textColorTint);
    if (_config.tintBackground && _background)
        _background->setColor(_config.backgroundColorTint);
    if (_config.swapSprites && _image) {
        _image->setSprite(_config.spriteSwap.Get());
        // With swapSprites on and no spriteSwap set, selecting the cell hides its picture.
        _image->setEnabled(static_cast<bool>(_config.spriteSwap));
    }
    if (_config.spriteAnimation && _spriteAnimator) {
        // SetUnselected switches the animator off, so it has to be enabled again before it is
        // given the animation to play.
        _spriteAnimator->setEnabled(true);
        _spriteAnimator->ChangeAnimationObject(_config.spriteAnimation);
        _spriteAnimator->Play(_spriteAnimator->defaultAnimation(), 0);
    }
    if (_config.audioAsset)
        Murmel::AudioPlayHelper::Play(_config.audioAsset.Get(), transform().position(), {.owner = this});
}

// Both action lists are triggered before the cell changes, so they answer the attempt and not its
// outcome. With unselecting disallowed, a second click still runs onAttemptDeselect but the cell
// stays selected.
void CaptchaButton::ToggleSelected() {
    if (!_isSelected) {
        TriggerActionExtensions::Trigger(_config.onAttemptSelect);
        return SetSelected();
    }
    TriggerActionExtensions::Trigger(_config.onAttemptDeselect);
    if (_allowUnselecting)
        SetUnselected();
}

DESCRIBE(CaptchaMinigame) {
    using Self = CaptchaMinigame;
    type.Field("_captchaButtons", &Self::_captchaButtons)
        .Field("_gridLayout", &Self::_gridLayout)
        .Field("_failTextGroup", &Self::_failTextGroup)
        .Field("_failTextShadow", &Self::_failTextShadow)
        .Field("_windowBorder", &Self::_windowBorder)
        .Field("_defaultBorderSize", &Self::_defaultBorderSize)
        .Field("_failedBorderSize", &Self::_failedBorderSize)
        .Field("_headerText", &Self::_headerText)
        .Field("_verifyButton", &Self::_verifyButton)
        .Field("_whatIsThisButton", &Self::_whatIsThisButton)
        .Field("_animationNameOnVerifyWrongAnswer", &Self::_animationNameOnVerifyWrongAnswer)
        .Field("_onWhatIsThisPressed", &Self::_onWhatIsThisPressed);
    type.Method("VerifyCaptcha", &Self::VerifyCaptcha).Method("WhatIsThisPressed", &Self::WhatIsThisPressed);
}

// Also clears what a failed verify left behind, the fail texts and the wider or narrower border,
// since nothing else here restores them.
void CaptchaMinigame::SetCaptchaData(Ref<CaptchaConfig> config) {
    _config = config;
    _autoUnSelectTimer = 0;
    SetActive(_failTextGroup, false);
    SetActive(_failTextShadow, false);
    SetBorderSize(_defaultBorderSize);
    if (_headerText)
        _headerText->setText(config->headerText.GetValue());

    const Vector2Int size = config->correctAnswers.gridSize();
    // Negative sizes are taken as 0, which keeps the loops and the conversion to size_t below
    // valid.
    const int width = std::max(size.x, 0);
    const int height = std::max(size.y, 0);
    // Rows of `width` cells, `height` of them.
    if (_gridLayout)
        _gridLayout->setColumns(width);

    if (_captchaButtons.empty() || !_captchaButtons.front())
        return Log::Error("The captcha has no cell to copy", this);
    // Refers to the cell itself and not to its slot in the list, so it stays valid when
    // emplace_back reallocates the list.
    CaptchaButton& first = *_captchaButtons.front();
    // Copies take their default colours from the first cell, which must not be tinted then.
    if (first.IsSelected())
        first.SetUnselected();
    // Only the shortfall is created: 9 cells and a 4x3 captcha give 3 copies, and a later 3x3 one
    // creates none.
    while (std::ssize(_captchaButtons) < width * height) {
        Transform* parent = first.transform().parent();
        _captchaButtons.emplace_back(&Instantiate(first, parent));
    }

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            CaptchaButton& cell = *_captchaButtons[static_cast<std::size_t>(y * width + x)];
            // An earlier, smaller captcha may have switched this cell off in the loop at the end.
            cell.sceneObject().SetActive(true);
            TextLocalizationReference label = config->textGrid.GetCell(x, y);
            // The cell is given the reaction that suits its answer but not the answer itself; only
            // CalculateResults compares the two. An unset label becomes an empty string, which
            // clears the word of an earlier captcha.
            cell.InitializeState(config->spriteGrid.GetCell(x, y), label.isSet() ? label.GetValue() : std::string(),
                                 config->allowUnselecting,
                                 config->correctAnswers.GetCell(x, y) ? config->correctAnswerClickReaction
                                                                      : config->incorrectAnswerClickReaction);
        }
    }
    // Cells beyond the grid are hidden and kept for reuse. With 9 cells and a 3x2 captcha, indexes
    // 6 to 8 are switched off.
    for (std::size_t i = static_cast<std::size_t>(width * height); i < _captchaButtons.size(); ++i) {
        if (_captchaButtons[i])
            _captchaButtons[i]->sceneObject().SetActive(false);
    }
}

void CaptchaMinigame::WhatIsThisPressed() {
    if (!_onWhatIsThisPressed.referenceId().empty())
        _onWhatIsThisPressed.FireEvent();
}

// Counts the cells whose state equals their answer, so leaving a wrong cell alone counts as a
// match too. With 9 cells and 3 right answers, picking exactly those gives 9 matches and Success,
// picking only the other 6 gives 0 and Opposite, and picking one right cell gives 7 and Mixed.
CaptchaVerifyResults CaptchaMinigame::CalculateResults() const {
    if (!_config)
        return CaptchaVerifyResults::NothingSelected;
    const Vector2Int size = _config->correctAnswers.gridSize();
    const int width = std::max(size.x, 0);
    const int cells = width * std::max(size.y, 0);
    int matches = 0;
    int selected = 0;
    for (int i = 0; i < cells && i < std::ssize(_captchaButtons); ++i) {
        const bool isSelected = _captchaButtons[static_cast<std::size_t>(i)]->IsSelected();
        // Turns the list index back into a cell, the reverse of y * width + x: at width 3, index 5
        // is x 2, y 1. A width of 0 makes cells 0, so the division is never reached.
        matches += isSelected == _config->correctAnswers.GetCell(i % width, i / width) ? 1 : 0;
        selected += isSelected ? 1 : 0;
    }
    // Tested before the empty selection, so a captcha with no right answers is solved by selecting
    // nothing.
    if (matches == cells)
        return CaptchaVerifyResults::Success;
    if (selected == 0)
        return CaptchaVerifyResults::NothingSelected;
    return matches > 0 ? CaptchaVerifyResults::Mixed : CaptchaVerifyResults::Opposite;
}

void CaptchaMinigame::VerifyCaptcha() {
    if (!_config)
        return Log::Error("A captcha was verified before it had its data", this);
    const CaptchaVerifyResults result = CalculateResults();
    const std::string name = ToText(result);
    Log::Info("Captcha result: " + name, this);
    Vantle::ProjectTarn::CaptchaTestResult telemetry;
    telemetry.captchaResult = Strings::ToLower(name);
    // Sent for each verify, failed tries included.
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(telemetry);

    switch (result) {
    case CaptchaVerifyResults::Success: TriggerActionExtensions::Trigger(_config->onVerifySuccessActions); break;
    case CaptchaVerifyResults::Opposite: TriggerActionExtensions::Trigger(_config->onVerifyOppositeActions); break;
    case CaptchaVerifyResults::Mixed: TriggerActionExtensions::Trigger(_config->onVerifyMixedActions); break;
    case CaptchaVerifyResults::NothingSelected:
        TriggerActionExtensions::Trigger(_config->onVerifyNothingSelectedActions);
        break;
    }

    // The result's actions have been triggered by now, whether the panel closes or stays.
    if (!_config->onlyAllowCompleteOnSuccess || result == CaptchaVerifyResults::Success)
        return SetVisible(false);
    if (_animator && !_animationNameOnVerifyWrongAnswer.empty())
        _animator->Play(_animationNameOnVerifyWrongAnswer);
    SetActive(_failTextGroup, true);
    SetActive(_failTextShadow, true);
    SetBorderSize(_failedBorderSize);
    // Clears the selection directly, so this works even where allowUnselecting is false and
    // triggers no deselect actions.
    for (const Ref<CaptchaButton>& cell : _captchaButtons) {
        if (cell)
            cell->SetUnselected();
    }
}

void CaptchaMinigame::OnStart() {
    if (_verifyButton)
        _verifyButton->onClick.Add(this, &CaptchaMinigame::VerifyCaptcha);
    if (_whatIsThisButton)
        _whatIsThisButton->onClick.Add(this, &CaptchaMinigame::WhatIsThisPressed);
}

// The time counts from SetCaptchaData and from the last expiry, not from a click, and stands still
// while the panel is hidden.
void CaptchaMinigame::OnUpdate() {
    if (!IsVisible() || !_config || _config->autoUnselectTimer <= 0)
        return;
    _autoUnSelectTimer += Time::deltaTime();
    // The limit must be passed, not just reached: with a timer of 5, a total of 5.0 waits for the
    // next frame. The excess is then dropped.
    if (_autoUnSelectTimer <= _config->autoUnselectTimer)
        return;
    _autoUnSelectTimer = 0;
    // A copy is shuffled because a cell's position in _captchaButtons decides which answer it is
    // checked against. The first selected cell in the shuffled order is the random pick; if none
    // is selected, the period passes without effect.
    std::vector<Ref<CaptchaButton>> shuffled = _captchaButtons;
    ListExtensions::Shuffle(shuffled);
    for (const Ref<CaptchaButton>& cell : shuffled) {
        if (cell && cell->IsSelected())
            return cell->SetUnselected();
    }
}

void CaptchaMinigame::SetBorderSize(Vector2 size) {
    if (_windowBorder)
        _windowBorder->setSizeDelta(size);
}

} // namespace Tarn
