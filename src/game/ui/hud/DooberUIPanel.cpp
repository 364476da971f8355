/*
 * Flies reward icons from a point on the screen to a point in the world, and recycles them. The
 * panel takes an icon from its pool, or clones the template, and hands it the flight. The icon
 * then moves along a bent path, reports its arrival, shrinks away and fires its completion event,
 * which brings it back to the pool.
 */
#include "game/ui/hud/DooberUIPanel.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace Tarn {

DESCRIBE(DooberUI) {
    using C = DooberUI;
    type.Field("_icon", &C::_icon).Field("_trailRenderer", &C::_trailRenderer).Field("_spline", &C::_spline);
    type.Field("_moveTweenSettings", &C::_moveTweenSettings).Field("_scaleTweenSettings", &C::_scaleTweenSettings);
}

void DooberUI::Setup(Ref<Sprite> sprite, Vector2 uiStartPos, Vector3 uiEndPos, Action<> onReachedDest) {
    _icon->setSprite(sprite.Get());
    GetComponent<RectTransform>()->setAnchoredPosition(uiStartPos);
    // The last flight shrank this icon to nothing, so a reused one needs its full size back.
    transform().setLocalScale(Vector3::one);
    // Cleared after the move, or the trail would stretch from where the last flight ended to the
    // new start.
    if (_trailRenderer)
        _trailRenderer->Clear();
    // Read back only now, because the flight runs in world space while the start was given as an
    // anchored position.
    _startPos = transform().position();
    _endPos = uiEndPos;

    _tween.Stop();
    // Arrival is reported between the flight and the shrinking, so the counter can react while the
    // icon is still seen.
    _tween = Sequence::Create()
                 .Chain(Tweens::Float(0, 1, _moveTweenSettings, {this, &DooberUI::UpdatePosAnim}))
                 .ChainCallback(std::move(onReachedDest))
                 .Chain(Tweens::Scale(transform(), Vector3::zero, _scaleTweenSettings));
    _tween.OnComplete({this, &DooberUI::OnComplete});
}

void DooberUI::Cancel() {
    _tween.Stop();
    OnComplete();
}

// The curve shifts the icon at right angles to its way. With a way of (3, 4, 0), the direction is
// (0.6, 0.8, 0) and the sideways vector (0.8, -0.6, 0). At t = 0.5 and a curve value of 2, the
// icon stands at the start plus (1.5, 2, 0) plus (1.6, -1.2, 0).
void DooberUI::UpdatePosAnim(float t) {
    const Vector3 way = _endPos - _startPos;
    const Vector3 direction = way.normalized();
    transform().setPosition(_startPos + way * t + Vector3(direction.y, -direction.x, 0) * _spline.Evaluate(t));
}

DESCRIBE(DooberUIPanel) {
    type.Field("_dooberTemplate", &DooberUIPanel::_dooberTemplate);
}

void DooberUIPanel::SpawnDoober(Ref<Sprite> sprite, Vector2 startScreenPos, Vector3 destination,
                                Action<> onReachedDestination) {
    // Clones are parented to the template's parent, so the start must be expressed in that
    // rectangle. If the conversion gives no point, the flight starts at zero.
    const RectTransform& layer = *_dooberTemplate->GetComponent<RectTransform>()->parentRect();
    const Vector2 start = layer.ScreenToLocal(startScreenPos, _uiCanvas->eventCamera()).value_or(Vector2::zero);
    GetOrCreateDoober().Setup(sprite, start, destination, std::move(onReachedDestination));
}

void DooberUIPanel::OnStart() {
    _dooberTemplate->sceneObject().SetActive(false);
}

DooberUI& DooberUIPanel::GetOrCreateDoober() {
    if (_pool.empty()) {
        _pool.emplace_back(&Instantiate(*_dooberTemplate, _dooberTemplate->transform().parent()));
        // Added once, when the clone is made; adding it at each spawn would pile up listeners on
        // reused icons.
        _pool.back()->onCompleteCallback.Add(this, &DooberUIPanel::ReturnDoober);
    }
    DooberUI& doober = *_activeDoobers.emplace_back(_pool.back());
    _pool.pop_back();
    doober.sceneObject().SetActive(true);
    return doober;
}

void DooberUIPanel::ReturnDoober(DooberUI& doober) {
    // An icon that isn't active is ignored. Cancelling one that has already finished fires the
    // event again, and without this check it would enter the pool twice and serve two flights at
    // once.
    if (std::erase(_activeDoobers, Ref<DooberUI>(&doober)) == 0)
        return;
    doober.sceneObject().SetActive(false);
    _pool.emplace_back(&doober);
}

} // namespace Tarn
