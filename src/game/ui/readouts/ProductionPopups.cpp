/*
 * Shows a gained amount as a text such as "+5" and sets off an animation with it. Both components
 * hide themselves at the beginning; a call with an amount then writes the text, activates the
 * object and triggers the popup, in that order. The trigger goes through one shared helper, to
 * which the gem readout adds a shine of its own.
 */
#include "game/ui/readouts/ProductionPopups.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/flow/sprites/SpriteAnimator.h"

namespace Tarn {
namespace {

// Without an animator on the same object the readout still appears, only without the motion.
void PopUp(const Component& popup) {
    if (Animator* animator = popup.GetComponent<Animator>())
        animator->SetTrigger("Popup");
}

} // namespace

DESCRIBE(GemOutputUI) {
    type.Field("_text", &GemOutputUI::_text).Field("_anim", &GemOutputUI::_anim);
}

void GemOutputUI::Setup() {
    sceneObject().SetActive(false);
}

void GemOutputUI::ShowFactoryProductionAmount(std::int64_t amount) {
    _text->setText(Format("+{0}", amount));
    sceneObject().SetActive(true);
    DoProductionAmountPopup();
}

void GemOutputUI::DoProductionAmountPopup() {
    if (_anim)
        _anim->Play("Shine");
    PopUp(*this);
}

DESCRIBE(BridgeDeliveryUI) {
    type.Field("_text", &BridgeDeliveryUI::_text).Field("_image", &BridgeDeliveryUI::_image);
}

void BridgeDeliveryUI::Start() {
    sceneObject().SetActive(false);
}

void BridgeDeliveryUI::ShowBridgeProgress(std::int64_t amount, Ref<Sprite> image) {
    _text->setText(Format("+{0}", amount));
    _image->setSprite(image.Get());
    sceneObject().SetActive(true);
    DoProductionAmountPopup();
}

void BridgeDeliveryUI::DoProductionAmountPopup() {
    PopUp(*this);
}

} // namespace Tarn
