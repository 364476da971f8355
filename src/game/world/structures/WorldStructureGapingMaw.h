#pragma once

#include "engine/math/Curve.h"
#include "game/world/structures/WorldStructureConstructable.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

class LocalizedEmaugBoolConfig;
class SpriteAnimator;
class WorldTool;

/// A hole that grows as it is fed and shrinks as it is hurt. Once complete, it swallows whatever falls in.
class WorldStructureGapingMaw final : public WorldStructureConstructable {
    REFLECTED(WorldStructureGapingMaw, WorldStructureConstructable);

public:
    /// Its looks lie flat, and are stretched by this against the foreshortening.
    static constexpr float SCALE_Y_CONSTANT = 1.74F;

    /// Whether the point is inside the ellipse of its mouth.
    bool PointIsTouchingMaw(Vector3 point) const;
    Vector3 GetMawCenter() const;

    void OnToolUsed(WorldTool& tool, Vector3 toolPoint);
    /// One scrub. Enough of them count as a feeding.
    void ApplyScrubAndTriggerUse(WorldTool& tool);

    void ShowEyes();
    void HideEyes();

    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    bool OnQuimbleDroppedEvent(Quimble& quimble) override;
    bool OnWorldInteractableCollisionEvent(IWorldInteractable& other) override;
    /// The points are lost while it changes its size.
    void IncrementProgress(int points, std::string_view itemNameIdUsed) override;

private:
    using EyeSet = std::vector<Ref<SpriteAnimator>>;

    struct Mouth {
        SpriteRenderer& look;
        Vector3 centerOffset;
        Vector3 axesScaler;
    };

    void Update();
    void OnDestroy() override;
    void OnUpdatedCompletedState() override;
    void OnUpdatedInProgressState() override;
    void SendConstructionProgressEvent(std::string_view itemNameIdUsed) override;

    Mouth GetActiveSpriteRenderer() const;
    void ToggleMawSprite() const;
    Vector3 GetDesiredSize() const;
    void ScaleMawSprites(Vector3 scale) const;
    Routine ChangeSize();

    void CheckForInteractablesInMaw();
    void ReactToHurled(std::string_view nameId, Vector3 position);
    /// Answers the progress that it brings.
    int ApplyTool(WorldTool& tool);
    void CountHarm();
    void TryAwardNiceEmaug();

    void StartRainingQuimbles(Object* sender, const GameEventArgs& args);
    Routine RainQuimbles();

    void Blink(const EyeSet& eyes, float& elapsed, float& timer);
    void AnimateMawReaction(bool happy);
    static void PlayEyeAnimation(const EyeSet& eyes, const std::string& animation, const Action<>& onComplete = {});

    Ref<SpriteRenderer> _smallSprite;
    Ref<SpriteRenderer> _mediumSprite;
    Ref<SpriteRenderer> _largeSprite;
    float _minMawScale = 1;
    float _maxMawScale = 10;
    /// In seconds: the length of a change of size, and the wait before one that no tool caused.
    float _growthTimer = 2;
    float _growthDelay = 0.5F;
    int _smallIncrementAmount = 5;
    int _mediumIncrementAmount = 12;
    int _largeIncrementAmount = 30;
    /// The progress from which the medium look shows.
    int _amountToSwapSprites = 30;
    GameEventReference _completeEvent;
    /// The first starts the rain of creatures, and the second is fired at its end.
    GameEventReference _spawnQuimblesEvent;
    GameEventReference _blockedEvent;
    SharedIntReference _quimblesDevoured;
    SharedBoolReference _readyToDevourQuimbles;
    /// Earned by completing it without harm.
    Ref<LocalizedEmaugBoolConfig> _onlyNiceEmaug;
    /// Multiply the new scale over the course of a change.
    Curve _growthCurve;
    Curve _shrinkCurve;
    std::string _happyTrigger = "happy";
    std::string _unhappyTrigger = "unhappy";
    Ref<ParticleSystem> _happyParticles;
    Ref<ParticleSystem> _smokeParticles;
    Ref<ParticleSystem> _rainingQuimblesParticles;
    Ref<Murmel::AudioAsset> _eatSingleQuimbleSFX;
    Ref<Murmel::AudioAsset> _negativeSFX;
    std::vector<Ref<SceneObject>> _eyes;
    float _blinkTimerMin = 2;
    float _blinkTimerMax = 4;
    std::string _idleAnimName = "Idle";
    std::string _blinkAnimName = "Blink";
    std::string _unhappyAnimName = "Unhappy";
    std::string _happyAnimName = "Happy";
    EyeSet _leftEyes;
    EyeSet _rightEyes;
    Ref<Murmel::AudioAsset> _showEyesSFX;
    SharedIntReference _numberOfBadObjectsUsed;
    Ref<SceneObject> _quimbleParticles;
    Ref<SceneObject> _appleParticles;
    Ref<SceneObject> _ballParticles;
    Ref<SceneObject> _tntParticles;
    Ref<SceneObject> _nukeParticles;
    Ref<SceneObject> _bonesParticles;
    Ref<SceneObject> _corpseParticles;
    SharedBoolReference _usedHammer;
    SharedBoolReference _usedAxe;
    SharedBoolReference _usedBug;
    SharedBoolReference _usedChainsaw;
    SharedBoolReference _usedTNT;
    SharedBoolReference _usedNuke;
    /// The mouth of each look, in its own space; the half axes are fractions of its size.
    Vector3 _ellipseCenterOffsetSmall;
    Vector3 _ellipseAxesScalerSmall;
    Vector3 _ellipseCenterOffsetMedium;
    Vector3 _ellipseAxesScalerMedium;
    Vector3 _ellipseCenterOffsetLarge;
    Vector3 _ellipseAxesScalerLarge;

    float _elapsedTimeSinceLeftBlink = 0;
    float _elapsedTimeSinceRightBlink = 0;
    float _leftEyeTimer = 3;
    float _rightEyeTimer = 4;
    bool _lastInteractionWasTool = false;
    Vector3 _originalSmallMawScale;
    Vector3 _originalMediumMawScale;
    Vector3 _originalLargeMawScale;
    bool _isChangingSize = false;
    bool _playingReactionAnim = false;
    /// When, from 0 to 1, the growth curve is at its highest.
    float _growAnimMaximaTime = 0;
    bool _usedBadItem = false;
    bool _shownNiceEmaug = false;
};

} // namespace Tarn
