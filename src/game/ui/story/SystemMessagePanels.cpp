/*
 * Shows the game's pop-up panels: messages closed by a touch, a message that flickers between two
 * texts, an item card, a news toast, a flashed picture and a typed error. Callers first hand a
 * panel its content, and the visibility hooks then connect input, start timers and undo both on
 * hiding. Plain messages and the item card pass their texts through the language adjustment and
 * variable filling, while the other panels write theirs directly. Labels, images and events are
 * mostly optional, and an unset one is skipped.
 */
#include "game/ui/story/SystemMessagePanels.h"

#include "audio/mix/MusicManager.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/dialogue/LanguageSupport.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/BWCoroutine.h"
#include "game/flow/audio/AnimationTaggingHolders.h"
#include "game/ui/TarnTextAnimator.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/TextUtility.h"

namespace Tarn {
namespace {

constexpr float kErrorTextSpeed = 100;
constexpr float kErrorShownSeconds = 3;
constexpr Delay kFlickerShown{1};

/// Through the current language's text adjustment, when it has one.
std::string Adjusted(const std::string& text) {
    // Each link may be missing: no service, no language support or no adjustment all give back the
    // text unchanged.
    const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>();
    const Ref<LanguageSupportInfo> language = localization ? localization->GetCurrentTextLanguageSupport() : nullptr;
    const LanguageSupportTextAdjustment* adjustment = language ? language->textAdjustment() : nullptr;
    return adjustment ? adjustment->GetAdjustedText(text) : text;
}

/// Adjusted, then with its variables filled in.
std::string Prepared(const std::string& text) {
    // The adjustment sees the text with its variables still in it, so the values filled in
    // afterwards are not adjusted themselves.
    return TextUtility::EvaluateVariables(Adjusted(text));
}

void SetText(const Ref<Text>& text, std::string_view value) {
    if (text)
        text->setText(value);
}

} // namespace

DESCRIBE(SystemMessagePanel) {
    type.Attribute(ComponentFamily{&TypeOf<SystemMessagePanel>()});
    type.Field("_messageText", &SystemMessagePanel::_messageText);
    type.Method("OnButtonClicked", &SystemMessagePanel::OnButtonClicked);
}

void SystemMessagePanel::Prep(const std::string& message) {
    SetMessage(Prepared(message));
}

void SystemMessagePanel::SetMessage(const std::string& message) {
    SetText(_messageText, message);
}

void SystemMessagePanel::OnBecomeVisible() {
    if (const Ref<InputManager> input = RunningGame::FindManager<InputManager>()) {
        // Removed before it is added, so that becoming visible twice in a row still leaves a
        // single handler and one touch closes the panel once.
        input->onTouchAnywhere.Remove(this, &SystemMessagePanel::OnTouchAnywhere);
        input->onTouchAnywhere.Add(this, &SystemMessagePanel::OnTouchAnywhere);
    }
}

void SystemMessagePanel::OnBecomeHidden() {
    // Dropped on hiding, so that touches meant for the game do not reach a hidden panel.
    if (const Ref<InputManager> input = RunningGame::FindManager<InputManager>())
        input->onTouchAnywhere.Remove(this, &SystemMessagePanel::OnTouchAnywhere);
}

void SystemMessagePanel::OnTouchAnywhere([[maybe_unused]] Vector2 position) {
    SetVisible(false);
}

DESCRIBE(GlitchySystemMessagePanel) {
    using Self = GlitchySystemMessagePanel;
    type.Field("_primaryText", &Self::_primaryText)
        .Field("_flickerText", &Self::_flickerText)
        .Field("_flickerLengthMaxTime", &Self::_flickerLengthMaxTime)
        .Field("_flickerLengthMinTime", &Self::_flickerLengthMinTime)
        .Field("_flickerTimer", &Self::_flickerTimer)
        .Field("_normalMaxTime", &Self::_normalMaxTime)
        .Field("_normalMinTime", &Self::_normalMinTime)
        .Field("_normalTimer", &Self::_normalTimer)
        .Field("_panelBG", &Self::_panelBG)
        .Field("_glitchMaterial", &Self::_glitchMaterial)
        .PublicField("isFlickering", &Self::isFlickering)
        .Field("_glitchEvent", &Self::_glitchEvent)
        .Field("_flickerOffset", &Self::_flickerOffset)
        .Field("_panelGameObject", &Self::_panelGameObject)
        .Field("_flickerCount", &Self::_flickerCount)
        .Field("_maxFlickerCount", &Self::_maxFlickerCount)
        .Field("_cachedStartingPosition", &Self::_cachedStartingPosition);
}

void GlitchySystemMessagePanel::SetText(const TextLocalizationReference& primary,
                                        const TextLocalizationReference& flicker) {
    _primaryText = primary;
    _flickerText = flicker;
    // Goes straight to SetMessage and not through Prep, so the adjustment and variable filling
    // done there are not applied to either of the two texts.
    SetMessage(_primaryText.GetValue());
    _flickerCount = 0;
}

// Only one timer runs at a time, and both stand still while the panel is hidden. With the defaults
// from the header, the first flicker comes after 1 second and lasts 0.5; later pauses last 1 to 2
// seconds and later flickers 0.1 to 0.5.
void GlitchySystemMessagePanel::OnUpdate() {
    if (!IsVisible())
        return;
    if (isFlickering) {
        _flickerTimer -= Time::deltaTime();
        if (_flickerTimer <= 0)
            StopFlicker();
        return;
    }
    _normalTimer -= Time::deltaTime();
    // With a maximum of 3, the third flicker raises the count to 3 and no more follow. The timer
    // keeps falling below zero meanwhile, so once SetText has reset the count, a flicker can start
    // on the next update.
    if (_normalTimer <= 0 && _flickerCount < _maxFlickerCount)
        StartFlicker();
}

void GlitchySystemMessagePanel::StartFlicker() {
    // The next pause is drawn now but starts to count only after the flicker, since OnUpdate
    // leaves this timer alone until then.
    _normalTimer = Random::Range(_normalMinTime, _normalMaxTime);
    isFlickering = true;
    SetMessage(_flickerText.GetValue());
    if (_panelBG)
        _panelBG->setMaterial(_glitchMaterial.Get());
    if (!_glitchEvent.referenceId().empty())
        _glitchEvent.FireEvent();
    if (_panelGameObject) {
        Transform& moved = _panelGameObject->transform();
        // Moves relative to where the panel is now. StopFlicker goes back to a fixed place, so the
        // offsets do not add up over several flickers.
        moved.setPosition(moved.position() + _flickerOffset);
    }
    ++_flickerCount;
}

void GlitchySystemMessagePanel::StopFlicker() {
    // Sets the length of the next flicker, not of the one just ended. The very first length is
    // therefore the field's own starting value.
    _flickerTimer = Random::Range(_flickerLengthMinTime, _flickerLengthMaxTime);
    isFlickering = false;
    SetMessage(_primaryText.GetValue());
    if (_panelBG)
        _panelBG->setMaterial(nullptr);
    // This position is a setting and is not measured from the panel here, so it must match the
    // panel's resting place. Otherwise the panel jumps there after its first flicker.
    if (_panelGameObject)
        _panelGameObject->transform().setPosition(_cachedStartingPosition);
}

DESCRIBE(ItemUnlockPanel) {
    using Self = ItemUnlockPanel;
    type.Attribute(ComponentFamily{&TypeOf<ItemUnlockPanel>()});
    type.Field("_titleText", &Self::_titleText)
        .Field("_headerText", &Self::_headerText)
        .Field("_itemImage", &Self::_itemImage)
        .Field("_messageText", &Self::_messageText)
        .Field("_buttonText", &Self::_buttonText)
        .PublicField("audioAssets", &Self::audioAssets);
    type.Method("OnButtonClicked", &Self::OnButtonClicked);
}

void ItemUnlockPanel::Prep(const BaseWorldItemData& itemData) {
    // OnBecomeHidden switches the object off after each showing, so it has to be switched on again
    // for the next item.
    sceneObject().SetActive(true);
    const std::string title = Prepared(itemData.unlockTitleText.GetValue());
    const std::string header = Prepared(itemData.unlockHeaderText.GetValue());
    const std::string body = Prepared(itemData.unlockBodyText.GetValue());
    const std::string button = Prepared(itemData.unlockButtonText.GetValue());
    SetText(_titleText, title);
    SetText(_headerText, header);
    if (_itemImage)
        _itemImage->setSprite(itemData.uiSprite.Get());
    SetText(_messageText, body);
    SetText(_buttonText, button);
    if (itemData.unlockSFX)
        Murmel::AudioPlayHelper::Play(itemData.unlockSFX.Get(), transform().position());
    // The music is optional twice over: the item may name none, and the manager may not exist.
    if (itemData.musicTrigger) {
        if (Murmel::MusicManager* music = Murmel::MusicManager::instance())
            music->PlaySong(itemData.musicTrigger.Get());
    }
}

void ItemUnlockPanel::OnButtonClicked() {
    SetVisible(false);
}

void ItemUnlockPanel::OnStart() {
    SetVisibleImmediate(false);
}

void ItemUnlockPanel::OnBecomeHidden() {
    sceneObject().SetActive(false);
}

DESCRIBE(GlitchyItemUnlockPanel) {}

DESCRIBE(FakeNewsPopup) {
    using Self = FakeNewsPopup;
    type.Field("_iOSGroup", &Self::_iOSGroup)
        .Field("_androidGroup", &Self::_androidGroup)
        .Field("_iOSToastIcon", &Self::_iOSToastIcon)
        .Field("_androidToastIcon", &Self::_androidToastIcon)
        .Field("_iOSTitleText", &Self::_iOSTitleText)
        .Field("_androidTitleText", &Self::_androidTitleText)
        .Field("_iOSHeaderText", &Self::_iOSHeaderText)
        .Field("_androidHeaderText", &Self::_androidHeaderText)
        .Field("_iOSBodyText", &Self::_iOSBodyText)
        .Field("_androidBodyText", &Self::_androidBodyText);
}

// Uses the Android layout on every platform: the Android labels are filled and that group is
// switched on, while the iOS group is switched off. Only the icon goes to both.
void FakeNewsPopup::ShowPopup(const std::string& titleText, const std::string& headerText, const std::string& bodyText,
                              Ref<Sprite> icon) {
    SetText(_androidTitleText, titleText);
    SetText(_androidHeaderText, headerText);
    SetText(_androidBodyText, bodyText);
    if (_iOSGroup)
        _iOSGroup->SetActive(false);
    if (_androidGroup)
        _androidGroup->SetActive(true);
    for (const Ref<UIImage>& image : {_iOSToastIcon, _androidToastIcon}) {
        if (image)
            image->setSprite(icon.Get());
    }
    // Set last, so that the animation starts with the new texts and icon already in place.
    if (_animator)
        _animator->SetTrigger("Play");
}

DESCRIBE(FlickerPanel) {
    type.PublicField("flickerAnimator", &FlickerPanel::flickerAnimator)
        .PublicField("flickerImage", &FlickerPanel::flickerImage);
    type.Method("DoFlicker", &FlickerPanel::DoFlicker, "newSprite");
}

void FlickerPanel::DoFlicker(Ref<Sprite> newSprite) {
    SetVisible(true);
    if (flickerImage)
        flickerImage->setSprite(newSprite.Get());
    if (flickerAnimator)
        flickerAnimator->SetTrigger("Flicker");
    // DoFlicker returns at once; the routine hides the panel after the delay, independently of the
    // animation's length.
    StartRoutine(IEHideAfterDelay());
}

void FlickerPanel::OnStart() {
    // Both lookups replace whatever was assigned to the public fields before. Inactive children
    // are included, so the image is found even while its object is switched off.
    flickerAnimator = GetComponent<Animator>();
    flickerImage = GetComponentInChildren<UIImage>(Inactive::Include);
}

Routine FlickerPanel::IEHideAfterDelay() {
    co_yield kFlickerShown;
    SetVisible(false);
}

DESCRIBE(FakeErrorPanel) {
    using Self = FakeErrorPanel;
    type.Field("_errorTextObject", &Self::_errorTextObject)
        .Field("_limitTextObject", &Self::_limitTextObject)
        .Field("_errorText", &Self::_errorText)
        .Field("_limitText", &Self::_limitText)
        .Field("_glitchGameEvent", &Self::_glitchGameEvent)
        .Field("_canvasGroup", &Self::_canvasGroup)
        .Field("_limitValue", &Self::_limitValue)
        .Field("_line1Override", &Self::_line1Override)
        .Field("_line2Override", &Self::_line2Override);
    type.Method("SetLimitValue", &Self::SetLimitValue, "limit");
}

FakeErrorPanel::FakeErrorPanel()
    : _textAnimator(Make<TarnTextAnimator>()), _limitTextAnimator(Make<TarnTextAnimator>()) {}

// Defined here because the header only forward-declares TarnTextAnimator, whose full type is known
// in this file.
FakeErrorPanel::~FakeErrorPanel() = default;

void FakeErrorPanel::SetLimitValue(int limit) {
    _limitValue = limit;
    // An explosive's lines would otherwise stand in for every later limit.
    _line1Override.clear();
    _line2Override.clear();
    SetVisible(false);
}

// Call this after SetLimitValue, which empties both lines.
void FakeErrorPanel::SetOverrideText(const std::string& line1, const std::string& line2) {
    _line1Override = line1;
    _line2Override = line2;
}

void FakeErrorPanel::Setup() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void FakeErrorPanel::OnStart() {
    _canvasGroup = GetComponent<CanvasGroup>();
    SetVisible(false);
}

// Every show starts from nothing: the pending hide and any running typing are stopped before new
// ones begin.
void FakeErrorPanel::OnBecomeVisible() {
    if (_uiCanvas)
        _uiCanvas->setEnabled(true);
    if (_canvasGroup)
        _canvasGroup->setInteractable(true);
    // Without this, the timer of an earlier show could close the new one early. If the box was
    // hidden after 1 second and shown again at once, the old timer would leave it only 2 seconds.
    if (_hideCoroutine)
        std::exchange(_hideCoroutine, nullptr)->StopBWCoroutine(false);
    if (!_glitchGameEvent.referenceId().empty())
        _glitchGameEvent.FireEvent();
    // Cancelled before the labels are cleared, so that unfinished typing does not write into them
    // again.
    _textAnimator->Cancel(false);
    _limitTextAnimator->Cancel(false);
    SetText(_errorTextObject, "");
    SetText(_limitTextObject, "");

    // The two overrides count only as a pair: if either is blank, both localized lines are used,
    // the second with the limit put into its placeholder.
    if (Strings::IsBlank(_line1Override) || Strings::IsBlank(_line2Override))
        TypeLines(_errorText.GetValue(), Format(_limitText.GetValue(), _limitValue));
    else
        TypeLines(_line1Override, _line2Override);

    // The three seconds run from the moment of showing, not from the end of the typing, so longer
    // lines stay readable for less time once complete.
    _hideCoroutine =
        AsyncHelper::Schedule(kErrorShownSeconds, Bind(this, [this] { SetVisible(false); }), CoroutineType::Gameplay);
}

void FakeErrorPanel::TypeLines(const std::string& line1, const std::string& line2) {
    _textAnimator->Animate(
        _errorTextObject, line1,
        Bind(this, [this, line2] { _limitTextAnimator->Animate(_limitTextObject, line2, {}, kErrorTextSpeed, false); }),
        kErrorTextSpeed, false);
}

// Reverses the canvas and input changes of OnBecomeVisible. The hide timer is left pending here,
// and the next show stops it.
void FakeErrorPanel::OnBecomeHidden() {
    if (_uiCanvas)
        _uiCanvas->setEnabled(false);
    if (_canvasGroup)
        _canvasGroup->setInteractable(false);
}

} // namespace Tarn
