/*
 * Fills a fixed set of buttons with hints and reports which hint the player picked. SetButtons
 * pairs hints and buttons by index, Setup makes the panel listen to its buttons, and a press
 * travels from the button's event through ButtonPressed to the panel's own event. Showing and
 * hiding the panel focuses and unfocuses the info desk, if one has been set, and switches the
 * input of the canvas group to match.
 */
#include "game/ui/readouts/InfoDeskCanvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ActionHelper.h"
#include "game/world/structures/InfoDeskHintObject.h"
#include "game/world/structures/InfoDeskStructure.h"

namespace Tarn {

DESCRIBE(InfoDeskButton) {
    type.Field("_text", &InfoDeskButton::_text).Method("PressButton", &InfoDeskButton::PressButton);
}

void InfoDeskButton::SetButton(Ref<InfoDeskHintObject> hint) {
    _cachedHintObject = hint;
    _text->setText(hint->tutorialName.GetValue());
    sceneObject().SetActive(true);
}

void InfoDeskButton::DisableButton() {
    sceneObject().SetActive(false);
}

void InfoDeskButton::PressButton() {
    // A button that holds no hint fires nothing, so listeners to this event get a hint that was
    // set.
    if (_cachedHintObject)
        onButtonPressed.Fire(_cachedHintObject);
}

DESCRIBE(InfoDeskCanvas) {
    using C = InfoDeskCanvas;
    type.Field("_closeButtons", &C::_closeButtons).Field("_buttons", &C::_buttons);
    type.Field("_canvasGroup", &C::_canvasGroup);
}

void InfoDeskCanvas::SetButtons(const std::vector<Ref<InfoDeskHintObject>>& hints) {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // With five buttons and three hints, the buttons at 3 and 4 are switched off. An empty
        // hint in the middle switches off its own button and does not shift the later ones.
        if (i < hints.size() && hints[i])
            _buttons[i]->SetButton(hints[i]);
        else
            _buttons[i]->DisableButton();
    }
}

void InfoDeskCanvas::Setup() {
    for (const Ref<InfoDeskButton>& button : _buttons)
        button->onButtonPressed.Add(this, &InfoDeskCanvas::ButtonPressed);
}

void InfoDeskCanvas::OnStart() {
    for (const Ref<Button>& button : _closeButtons)
        button->onClick.Add(Bind(this, [this] { SetVisible(false); }));
}

void InfoDeskCanvas::OnBecomeVisible() {
    if (_infoDesk)
        _infoDesk->FocusInfoDesk();
    SetOpen(true);
}

void InfoDeskCanvas::OnBecomeHidden() {
    if (_infoDesk)
        _infoDesk->UnfocusInfoDesk();
    SetOpen(false);
}

void InfoDeskCanvas::ButtonPressed(Ref<InfoDeskHintObject> hint) {
    SetVisible(false);
    ActionHelper::FireAction(onButtonPressed, hint);
}

void InfoDeskCanvas::SetOpen(bool isOpen) {
    // Input follows the visibility callbacks, so a hidden panel neither takes clicks nor blocks
    // those meant for what lies behind it.
    _canvasGroup->setInteractable(isOpen);
    _canvasGroup->setBlocksRaycasts(isOpen);
    _isActive = isOpen;
}

} // namespace Tarn
