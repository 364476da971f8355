#pragma once

#include "engine/scene/Component.h"
#include "uitools/credits/Prelude.h"

namespace Engine {
class PlayableDirector;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace BwsCredits::Runtime {

class CreditsInfo;

/// Plays the credits' timeline, and keeps a scroll view at the `_verticalScrollPosition` that the timeline animates.
class CreditsController final : public Component {
    REFLECTED(CreditsController, Component);

public:
    /// While it is enabled: when the director begins or resumes playing, and when it stops.
    Event<> OnScrollStart;
    Event<> OnScrollComplete;

    Ref<PlayableDirector> playableDirector() const { return _playableDirector; }

    /// Plays on from where it is, whatever the flag says: `ResetToBeginning` rewinds.
    void Play(bool fromBeginning);
    void Pause();
    /// Also pauses.
    void ResetToBeginning();

private:
    void Awake() { ShowBeginning(); }
    void OnEnable();
    void OnDisable();
    void Update();
    void ShowBeginning();

    /// What the rows were made from, and their parent. For the designer: the roll reads neither.
    Ref<CreditsInfo> _creditsInfo;
    Ref<RectTransform> _contentParent;
    Ref<ScrollView> _scrollRect;
    Ref<PlayableDirector> _playableDirector;
    bool _supportVerticalScrolling = true;
    /// From 1 at the top to 0 at the bottom.
    float _verticalScrollPosition = 0;
};

} // namespace BwsCredits::Runtime
