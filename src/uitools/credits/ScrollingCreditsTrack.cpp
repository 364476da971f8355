/*
 * Scrolls a rectangle from a timeline. The track creates the mixer, which looks up the bound
 * rectangle until it has one and remembers where it stood. From then on each frame sets its
 * position from the progress of the active clip, until the end of the graph puts it back.
 */
#include "uitools/credits/ScrollingCreditsTrack.h"

#include "engine/ui/RectTransform.h"

namespace BT::Packages::UITools::Credits {

DESCRIBE(ScrollingCreditsTrack) {
    type.Attribute(TrackBinding{&TypeOf<RectTransform>()}).Attribute(TrackClips{&TypeOf<ScrollingCreditsClip>()});
}

Own<PlayableBehaviour> ScrollingCreditsTrack::CreateTrackMixer(SceneObject&, int) {
    return Make<ScrollingCreditsMixerBehavior>();
}

DESCRIBE(ScrollingCreditsClip) {}

DESCRIBE(ScrollingCreditsMixerBehavior) {}

void ScrollingCreditsMixerBehavior::OnFrame() {
    if (!_creditsRect) {
        _creditsRect = binding<RectTransform>();
        if (!_creditsRect)
            return;
        _cachedPos = _creditsRect->anchoredPosition();
    }
    const RectTransform* view = _creditsRect->parentRect();
    // Content 3000 high in a view of 1000 travels 4000, so halfway through a clip it stands at
    // 2000.
    const float distance = _creditsRect->rect().height + (view ? view->rect().height : 0);
    _creditsRect->setAnchoredPosition({0, distance * Progress()});
}

void ScrollingCreditsMixerBehavior::OnGraphDestroy() {
    if (_creditsRect)
        _creditsRect->setAnchoredPosition(_cachedPos);
}

float ScrollingCreditsMixerBehavior::Progress() const {
    for (const Own<PlayableBehaviour>& clip : inputs()) {
        // The first clip with any weight decides alone; overlapping clips aren't blended.
        if (clip->weight() > 0)
            return Math::InverseLerp(0, static_cast<float>(clip->duration()), static_cast<float>(clip->time()));
    }
    return 0;
}

} // namespace BT::Packages::UITools::Credits
