#pragma once

#include "engine/animation/Tween.h"
#include "engine/math/Curve.h"
#include "game/ui/BaseUIPanel.h"

namespace Engine {
class Sprite;
class TrailRenderer;
class UIImage;
} // namespace Engine

namespace Tarn {

/// A reward's icon on its way to a counter.
class DooberUI final : public Component {
    REFLECTED(DooberUI, Component);

public:
    Event<DooberUI&> onCompleteCallback;

    /// It starts at an anchored position and ends at one in the world.
    void Setup(Ref<Sprite> sprite, Vector2 uiStartPos, Vector3 uiEndPos, Action<> onReachedDest);
    /// Completes without arriving.
    void Cancel();

private:
    void UpdatePosAnim(float t);
    void OnComplete() { onCompleteCallback.Fire(*this); }

    Ref<UIImage> _icon;
    TweenSettings _moveTweenSettings;
    TweenSettings _scaleTweenSettings;
    Ref<TrailRenderer> _trailRenderer;
    /// How far it strays to the right of the straight line, in world units, over its flight.
    Curve _spline;

    Vector3 _startPos;
    Vector3 _endPos;
    Sequence _tween;
};

/// The layer in which rewards fly. It reuses their icons.
class DooberUIPanel final : public BaseUIPanel {
    REFLECTED(DooberUIPanel, BaseUIPanel);

public:
    /// `destination` is in the world, such as the position of a counter's icon.
    void SpawnDoober(Ref<Sprite> sprite, Vector2 startScreenPos, Vector3 destination, Action<> onReachedDestination);

private:
    void Setup() override {}
    void OnStart() override;
    void TearDownPanel() override {}

    DooberUI& GetOrCreateDoober();
    void ReturnDoober(DooberUI& doober);

    Ref<DooberUI> _dooberTemplate;

    std::vector<Ref<DooberUI>> _activeDoobers;
    std::vector<Ref<DooberUI>> _pool;
};

} // namespace Tarn
