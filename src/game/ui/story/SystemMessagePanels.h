#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/GameEventReference.h"
#include "game/ui/BaseUIPanel.h"

#include <string>

namespace Engine {
class CanvasGroup;
class Material;
class Sprite;
class Text;
class UIImage;
} // namespace Engine

namespace BrindleTools {
class BWCoroutine;
}

namespace Tarn {

class AudioAssetAnimationTaggingHolder;
class BaseWorldItemData;
class TarnTextAnimator;

/// The system speaking to the player. It stays until the player touches the screen anywhere.
class SystemMessagePanel : public BaseUIPanel {
    REFLECTED(SystemMessagePanel, BaseUIPanel);

public:
    /// Adjusted for the language, and with each "{name}" replaced by that shared string.
    virtual void Prep(const std::string& message);
    /// Nothing: a touch anywhere closes it.
    void OnButtonClicked() {}

protected:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}
    void OnBecomeVisible() override;
    void OnBecomeHidden() override;
    void SetMessage(const std::string& message);

private:
    void OnTouchAnywhere(Vector2 position);

    Ref<Text> _messageText;
};

/// A system message whose text now and then flickers to another, a few times for each text.
class GlitchySystemMessagePanel final : public SystemMessagePanel {
    REFLECTED(GlitchySystemMessagePanel, SystemMessagePanel);

public:
    /// Allows the flickers again; the timers run on.
    void SetText(const TextLocalizationReference& primary, const TextLocalizationReference& flicker);

    bool isFlickering = false;
    int flickerCount() const { return _flickerCount; }

private:
    void OnUpdate() override;
    void StartFlicker();
    void StopFlicker();

    TextLocalizationReference _primaryText;
    TextLocalizationReference _flickerText;
    float _flickerLengthMaxTime = 0.5F;
    float _flickerLengthMinTime = 0.1F;
    float _flickerTimer = 0.5F;
    float _normalMaxTime = 2;
    float _normalMinTime = 1;
    float _normalTimer = 1;
    Ref<UIImage> _panelBG;
    Ref<Material> _glitchMaterial;
    /// May be empty.
    GameEventReference _glitchEvent;
    Vector3 _flickerOffset;
    Ref<SceneObject> _panelGameObject;
    int _flickerCount = 0;
    int _maxFlickerCount = 3;
    /// A world position.
    Vector3 _cachedStartingPosition{0, 200, 0};
};

/// The card that announces a newly unlocked item. It hides itself when it first runs.
class ItemUnlockPanel : public BaseUIPanel {
    REFLECTED(ItemUnlockPanel, BaseUIPanel);

public:
    void Prep(const BaseWorldItemData& itemData);
    void OnButtonClicked();

protected:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;
    void OnBecomeHidden() override;

private:
    Ref<Text> _titleText;
    Ref<Text> _headerText;
    Ref<UIImage> _itemImage;
    Ref<Text> _messageText;
    Ref<Text> _buttonText;
    /// Played by its clips' events.
    Ref<AudioAssetAnimationTaggingHolder> audioAssets;
};

/// The unlock card in the glitch's style.
class GlitchyItemUnlockPanel final : public ItemUnlockPanel {
    REFLECTED(GlitchyItemUnlockPanel, ItemUnlockPanel);
};

/// A news toast that looks like the phone's own. Its animation, started by the trigger "Play", presents it.
class FakeNewsPopup final : public BaseUIPanel {
    REFLECTED(FakeNewsPopup, BaseUIPanel);

public:
    void ShowPopup(const std::string& titleText, const std::string& headerText, const std::string& bodyText,
                   Ref<Sprite> icon);

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}

    Ref<SceneObject> _iOSGroup;
    Ref<SceneObject> _androidGroup;
    Ref<UIImage> _iOSToastIcon;
    Ref<UIImage> _androidToastIcon;
    Ref<Text> _iOSTitleText;
    Ref<Text> _androidTitleText;
    Ref<Text> _iOSHeaderText;
    Ref<Text> _androidHeaderText;
    Ref<Text> _iOSBodyText;
    Ref<Text> _androidBodyText;
};

/// A picture that flickers onto the screen for a second.
class FlickerPanel final : public BaseUIPanel {
    REFLECTED(FlickerPanel, BaseUIPanel);

public:
    void DoFlicker(Ref<Sprite> newSprite);

    /// Taken from its own object when it first runs.
    Ref<Animator> flickerAnimator;
    Ref<UIImage> flickerImage;

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;
    Routine IEHideAfterDelay();
};

/// A box that types an error and a limit, and goes away three seconds after it was shown.
class FakeErrorPanel final : public BaseUIPanel {
    REFLECTED(FakeErrorPanel, BaseUIPanel);

public:
    FakeErrorPanel();
    ~FakeErrorPanel() override;

    /// Also empties the override lines, and hides the box so that the next show starts the sequence again.
    void SetLimitValue(int limit);
    /// They stay until replaced. Unless both hold more than blanks, the localized lines are shown.
    void SetOverrideText(const std::string& line1, const std::string& line2);

private:
    void Setup() override;
    void TearDownPanel() override {}
    void OnStart() override;
    void OnBecomeVisible() override;
    void OnBecomeHidden() override;
    void TypeLines(const std::string& line1, const std::string& line2);

    Ref<Text> _errorTextObject;
    Ref<Text> _limitTextObject;
    TextLocalizationReference _errorText;
    /// Its first placeholder takes the limit.
    TextLocalizationReference _limitText;
    GameEventReference _glitchGameEvent;
    Shared<BWCoroutine> _hideCoroutine;
    Ref<CanvasGroup> _canvasGroup;
    int _limitValue = 10;
    Own<TarnTextAnimator> _textAnimator;
    Own<TarnTextAnimator> _limitTextAnimator;
    std::string _line1Override;
    std::string _line2Override;
};

} // namespace Tarn
