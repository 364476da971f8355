#pragma once

#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/Timeline.h"
#include "engine/math/Vector.h"
#include "uitools/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace BT::Packages::UITools::Credits {

/// Raises its rectangle during each clip, evenly, by its own height and its parent's. Outside the clips it is at 0.
class ScrollingCreditsTrack final : public TimelineTrack {
    REFLECTED(ScrollingCreditsTrack, TimelineTrack);

public:
    Own<PlayableBehaviour> CreateTrackMixer(SceneObject& owner, int inputCount) override;
};

/// One pass of the credits. It has no settings, and leaves the work to the mixer.
class ScrollingCreditsClip final : public PlayableAsset {
    REFLECTED(ScrollingCreditsClip, PlayableAsset);
};

/// Puts the rectangle back when the timeline stops.
class ScrollingCreditsMixerBehavior final : public PlayableBehaviour {
    REFLECTED(ScrollingCreditsMixerBehavior, PlayableBehaviour);

    void OnFrame() override;
    void OnGraphDestroy() override;
    /// Of the first clip that is present; 0 without one.
    float Progress() const;

    Vector2 _cachedPos;
    Ref<RectTransform> _creditsRect;
};

} // namespace BT::Packages::UITools::Credits
