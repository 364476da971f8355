#pragma once

#include "uitools/screens/UIScreen.h"

#include <functional>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace BT::Packages::UITools {

/// Answers whether the message box is to close. It has no owner, so it captures values and `Ref`s, never `this`.
using UtilityCallback = std::function<bool()>;

/// The message box: `Prep` fills it and `Show` shows it. Content wires the click of button i to `ButtonPressed(i)`.
class UIUtilityScreen : public UIScreen {
    REFLECTED(UIUtilityScreen, UIScreen);

public:
    static constexpr int kNoCancelButton = -1;

    /// After every hide.
    Action<> onHidden;

    /// A button is shown when it has both a label and a callback. The cancel input presses the one at `cancelIndex`.
    /// `relevanceCallback` is asked in every frame whether the box has outlived its purpose.
    void Prep(const std::string& title, const std::string& message, const std::vector<std::string>& buttonLabels,
              std::vector<UtilityCallback> buttonCallbacks, int cancelIndex = kNoCancelButton,
              UtilityCallback relevanceCallback = {});
    /// The same with one or two buttons.
    void Prep(const std::string& title, const std::string& message, std::string button1, UtilityCallback callback1,
              std::string button2 = {}, UtilityCallback callback2 = {}, int cancelIndex = kNoCancelButton,
              UtilityCallback relevanceCallback = {});

    /// A callback that fills the box with another message leaves it open, whatever it answers.
    void ButtonPressed(int buttonIndex);
    void Clear();
    /// Has the cancel input press that button, whichever is selected; null for none.
    void SetCancelHandler(Button* cancel);

protected:
    /// A question can come before any scene with an event system is loaded: then the box brings its own. While
    /// another is enabled first, that one answers, and the box's waits; the box's goes when the box does.
    void OnShow() override;
    /// A box that has been filled is cleared and deactivated.
    void OnHide(Action<> hideCompleteCallback) override;

private:
    void LateUpdate();
    void HideIfAsked(UtilityCallback callback);

    Ref<Text> _titleText;
    Ref<Text> _messageText;
    std::vector<Ref<Button>> _buttons;

    std::vector<UtilityCallback> _currentCallbacks;
    UtilityCallback _relevanceCallback;
    /// Until the first `Prep` it shows what the designer gave it.
    bool _isStatic = true;
    unsigned _messageNumber = 0;
};

} // namespace BT::Packages::UITools
