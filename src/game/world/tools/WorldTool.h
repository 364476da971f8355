#pragma once

#include "engine/scene/Component.h"
#include "framework/scene/GameEventReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/world/core/IItemDataDraggable.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Tarn {

class IWorldInteractable;
class SpriteAnimator;
class SpriteMaterialHelper;
class WorldManager;
class WorldStructureGapingMaw;

/// The base of the player's tools. One exists from when it is dragged out of the toolbar, as the placement ghost, until
/// it has acted and completes itself. A tool that finds nothing else to act on acts on the gaping maw.
class WorldTool : public Component, public IItemDataDraggable {
    REFLECTED(WorldTool, Component, IItemDataDraggable);

public:
    using Targets = std::vector<Ref<IWorldInteractable>>;

    /// With the place on the screen at which it aims.
    Event<Vector2> onScreenUpdate;
    /// It has been let go, whatever came of that.
    Event<> onDoAction;

    const std::string& nameId() const { return _nameId; }
    bool success() const { return _success; }
    /// Where the finger last was.
    Vector2 lastDragTouchPos() const { return _lastDragTouchPos; }
    float GetToolRadius() const { return _toolRadius; }
    /// Where it aims: at its working point if it has one, and else at the finger.
    Vector2 GetPointerScreenPos(Vector2 touchScreenPos) const;

    bool pauseNearbyQuimblesDuringSpawn() const override { return _pauseNearbyQuimblesDuringSpawn; }
    float pauseNearbyQuimblesDuringSpawnRadius() const override { return _pauseNearbyQuimblesDuringSpawnRadius; }
    float liftHeight() const override { return 0; }
    SceneObject& sceneObject() const final { return Component::sceneObject(); }
    Transform& transform() const final { return Component::transform(); }
    bool snapToGrid() const override { return _snapToGrid; }
    Vector3 GetOffset() const override { return Vector3::zero; }
    Bounds GetBounds() override { return {}; }
    bool CanSpawn(Vector2) override { return true; }

    void SetupGhost() override;
    bool UpdateGhostState(Vector2 screenPos) override;
    void TeardownGhost() override;

    /// While it is held, and when it is let go. Both get the finger's place.
    void DoUpdateAction(Vector2 screenPos);
    virtual void DoAction(Vector2 screenPos);

protected:
    /// These three get the place at which it aims. The first appends.
    virtual void GetValidTargets(Vector2 screenPos, Targets& targets) = 0;
    /// Answers whether it succeeded, and sees to its completion.
    virtual bool DoActionInternal(Vector2 screenPos, Targets& targets) = 0;
    virtual bool DoUpdateActionInternal(Vector2, Targets&) { return true; }
    virtual void DoUpdateInternal();

    /// Reports `success` as it is now. Inside `DoActionInternal` that is not yet the answer.
    void Complete(bool destroyToolOnComplete);
    Routine IEDelayKill(float seconds);

    /// What is within its radius, each once.
    Targets GetObjectsInReach(Vector2 screenPos) const;
    /// What is registered on the node there.
    Targets GetObjectsByGroundLoc(Vector2 screenPos) const;
    /// Appends the maw if it reaches its mouth, and then answers its own point nearest to the middle of that.
    std::optional<Vector3> TryTargetMaw(Vector2 screenPos, Targets& targets) const;

    Vector3 workingPoint() const;
    void StartAnimation();
    void StopAnimation();

    std::string _nameId;
    bool _snapToGrid = false;
    bool _pauseNearbyQuimblesDuringSpawn = false;
    float _pauseNearbyQuimblesDuringSpawnRadius = 0;
    /// Whether it acts while it is held.
    bool _handleUpdateAction = false;
    float _toolRadius = 0;
    GameEventReference _eventOnToolUse;
    std::vector<Ref<SpriteMaterialHelper>> _materialHelpers;
    SharedIntReference _incrementOnSuccess;
    Ref<SpriteAnimator> _spriteAnimator;
    /// Played while it is over a target.
    std::string _animationName;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Sprite> _defaultSprite;
    Ref<Transform> _pointerPosition;
    /// Whether it looks for targets in every frame, also when the finger rests.
    bool _updateHighlightsOnUpdate = false;

    bool _success = false;
    /// Where it aimed when it last acted while held.
    Vector2 _lastDragScreenPos;
    Ref<WorldManager> _worldManager;

private:
    void Update() { DoUpdateInternal(); }

    Vector2 _lastDragTouchPos;
};

} // namespace Tarn
