/*
 * Drives a timeline that scrolls credits. Playing, pausing and rewinding are passed on to the
 * director, whose own signals come back out as the start and completion events while the component
 * is enabled. Each frame's update copies the animated position into the scroll view.
 */
#include "uitools/credits/CreditsController.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "uitools/credits/CreditsInfo.h"

namespace BwsCredits::Runtime {

DESCRIBE(CreditsController) {
    type.Field("_creditsInfo", &CreditsController::_creditsInfo)
        .Field("_contentParent", &CreditsController::_contentParent)
        .Field("_scrollRect", &CreditsController::_scrollRect)
        .Field("_playableDirector", &CreditsController::_playableDirector)
        .Field("_supportVerticalScrolling", &CreditsController::_supportVerticalScrolling)
        .Field("_verticalScrollPosition", &CreditsController::_verticalScrollPosition)
        .Method("Play", &CreditsController::Play, "fromBeginning")
        .Method("Pause", &CreditsController::Pause)
        .Method("ResetToBeginning", &CreditsController::ResetToBeginning);
}

void CreditsController::Play(bool) {
    _playableDirector->Play();
}

void CreditsController::Pause() {
    _playableDirector->Pause();
}

void CreditsController::ResetToBeginning() {
    // Paused first, so that the director doesn't run on from the time set next.
    Pause();
    ShowBeginning();
}

void CreditsController::OnEnable() {
    if (!_playableDirector)
        return;
    _playableDirector->played.Add(Bind(this, [this](PlayableDirector&) { OnScrollStart.Fire(); }));
    _playableDirector->stopped.Add(Bind(this, [this](PlayableDirector&) { OnScrollComplete.Fire(); }));
}

void CreditsController::OnDisable() {
    if (!_playableDirector)
        return;
    // Handlers are bound with this object as their owner and removed by it. Left in place, they
    // would be doubled by the next `OnEnable`, and each event would fire twice.
    _playableDirector->played.RemoveAll(this);
    _playableDirector->stopped.RemoveAll(this);
}

void CreditsController::Update() {
    // Without a timeline nothing drives the position, and the view would be held at the field's
    // value. The clamp is for curves that overshoot: 1.2 counts as 1, the top.
    if (_supportVerticalScrolling && _playableDirector && _playableDirector->timeline())
        _scrollRect->setVerticalNormalizedPosition(Math::Clamp01(_verticalScrollPosition));
}

void CreditsController::ShowBeginning() {
    if (!_playableDirector)
        return;
    _playableDirector->setTime(0);
    _playableDirector->Evaluate();
}

} // namespace BwsCredits::Runtime
