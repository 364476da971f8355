/*
 * Shows a title, a message and a row of buttons that callers fill in anew for each message. Prep
 * has to come before a button can do anything, as it stores the callbacks that ButtonPressed looks
 * up by index. A callback that returns true hides the screen, and so does the relevance callback,
 * which LateUpdate asks in each frame. Hiding a screen that is not static also clears its contents
 * and deactivates it.
 */
#include "uitools/screens/UIUtilityScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ActionHelper.h"
#include "uitools/elements/DisplayText.h"
#include "uitools/screens/CancelHandler.h"

namespace BT::Packages::UITools {

DESCRIBE(UIUtilityScreen) {
    type.Field("_titleText", &UIUtilityScreen::_titleText)
        .Field("_messageText", &UIUtilityScreen::_messageText)
        .Field("_buttons", &UIUtilityScreen::_buttons)
        .Method("ButtonPressed", &UIUtilityScreen::ButtonPressed, "buttonIndex");
}

void UIUtilityScreen::Prep(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttonLabels, std::vector<UtilityCallback> buttonCallbacks,
                           int cancelIndex, UtilityCallback relevanceCallback) {
    _isStatic = false;
    // Lets HideIfAsked notice that a callback has put up another message.
    ++_messageNumber;
    _titleText->setText(DisplayText::OrFallback(DisplayText::Adjusted(title)));
    _messageText->setText(DisplayText::OrFallback(DisplayText::Adjusted(message)));
    // An index out of range, such as -1, leaves cancel without a button to press.
    SetCancelHandler(cancelIndex >= 0 && cancelIndex < std::ssize(_buttons) ? _buttons[cancelIndex].Get() : nullptr);

    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // A button needs both a label and a callback that is set. With three buttons and two of
        // each, the third is hidden. A gap in the middle hides only its own button, and the others
        // keep their indices.
        const bool isUsed = i < buttonLabels.size() && i < buttonCallbacks.size() && buttonCallbacks[i];
        _buttons[i]->sceneObject().SetActive(isUsed);
        Text* label = _buttons[i]->GetComponentInChildren<Text>(Inactive::Include);
        if (isUsed && label)
            label->setText(DisplayText::Adjusted(DisplayText::OrFallback(buttonLabels[i])));
    }
    _currentCallbacks = std::move(buttonCallbacks);
    _relevanceCallback = std::move(relevanceCallback);
}

void UIUtilityScreen::Prep(const std::string& title, const std::string& message, std::string button1,
                           UtilityCallback callback1, std::string button2, UtilityCallback callback2, int cancelIndex,
                           UtilityCallback relevanceCallback) {
    // An empty second callback hides the second button, which makes a message with a single one.
    Prep(title, message, std::vector{std::move(button1), std::move(button2)},
         std::vector{std::move(callback1), std::move(callback2)}, cancelIndex, std::move(relevanceCallback));
}

void UIUtilityScreen::ButtonPressed(int buttonIndex) {
    if (buttonIndex >= 0 && buttonIndex < std::ssize(_currentCallbacks))
        HideIfAsked(_currentCallbacks[buttonIndex]);
}

void UIUtilityScreen::Clear() {
    _titleText->setText({});
    _messageText->setText({});
    for (const Ref<Button>& button : _buttons)
        button->sceneObject().SetActive(false);
    SetCancelHandler(nullptr);
    _currentCallbacks.clear();
    // Emptied with the rest, so that LateUpdate does not go on asking about a message that has
    // been cleared.
    _relevanceCallback = nullptr;
}

void UIUtilityScreen::SetCancelHandler(Button* cancel) {
    // Each button's handler gets the same target, so cancel presses that one whichever button is
    // selected.
    for (const Ref<Button>& button : _buttons) {
        if (CancelHandler* handler = button ? button->GetComponent<CancelHandler>() : nullptr)
            handler->SetBackButton(cancel);
    }
}

void UIUtilityScreen::OnShow() {
    // Selecting does nothing without an event system. Show calls this hook before it selects, so
    // one added here comes in time.
    if (!EventSystem::current())
        sceneObject().AddComponent<EventSystem>();
}

void UIUtilityScreen::OnHide(Action<> hideCompleteCallback) {
    UIScreen::OnHide(std::move(hideCompleteCallback));
    if (!_isStatic) {
        Clear();
        sceneObject().SetActive(false);
    }
    // Fired after Clear, so a listener that calls Prep for the next message does not have it
    // wiped.
    ActionHelper::FireAction(onHidden);
}

void UIUtilityScreen::LateUpdate() {
    HideIfAsked(_relevanceCallback);
}

// It takes a copy, as the callback may replace itself.
void UIUtilityScreen::HideIfAsked(UtilityCallback callback) {
    const unsigned askedAbout = _messageNumber;
    // If the number was 3 and the callback calls Prep, it is now 4, and the new message stays up
    // even when the callback returns true.
    if (callback && callback() && askedAbout == _messageNumber)
        Hide();
}

} // namespace BT::Packages::UITools
