#pragma once

#include "engine/math/Curve.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// What a particle system does to its object when it has stopped.
enum class ParticleStopAction { None, Disable, Destroy, Callback };

/// A component that hears when a particle system of its object stops whose stop action is `Callback`.
class IParticleStopListener {
public:
    virtual ~IParticleStopListener() = default;

    virtual void OnParticleSystemStopped() = 0;
};

/// The limits from which each particle draws a value of its own.
struct ParticleRange {
    float min = 0;
    float max = 0;

    float Pick(RandomGenerator& random) const { return random.Range(min, max); }
};

/// Particles that are born together, `time` seconds into each cycle.
struct ParticleBurst {
    int count = 1;
    float time = 0;
};

/// Gives birth to small pictures that face the camera, and moves them in scaled time, in sight or not. Its settings
/// may be changed at any moment. Disabling it removes the particles and stops it, without the stop action.
///
/// `Play`, `Stop`, `Clear` and `Simulate` also reach the systems on the active objects below its own.
class ParticleSystem final : public Renderer {
    REFLECTED(ParticleSystem, Renderer);

public:
    /// The length of a cycle of emission, in seconds.
    float duration = 1;
    bool loops = false;
    bool playsOnEnable = true;
    ParticleStopAction stopAction = ParticleStopAction::None;

    /// Births in a second.
    float emissionRate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleShape shape;
    /// Otherwise the particles move with its object.
    bool usesWorldSpace = false;

    /// What a particle is born with. `size` multiplies that of its picture.
    ParticleRange lifetime{1, 1};
    ParticleRange speed{1, 1};
    ParticleRange size{1, 1};
    Color startColor = Color::white;
    /// Each particle shows one of these, or else plays `sequence` once over its life, or else is a unit square.
    std::vector<Ref<Sprite>> sprites;
    Ref<SpriteSequence> sequence;

    /// These multiply a particle's own, from 0 at its birth to 1 at its death; without keys they change nothing.
    Curve sizeOverLife;
    Gradient colorOverLife;
    /// Downwards in the world, in units per second squared.
    float gravity = 0;
    /// Multiplies the speed of all particles.
    float speedModifier = 1;

    /// How far it is into its cycle. Without `loops` it ends at exactly `duration`.
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    bool isEmitting() const { return _stage == Stage::Emitting; }
    /// Until it has ended its emission and the last particle has died.
    bool isPlaying() const { return _stage == Stage::Emitting || _stage == Stage::Fading; }
    bool isStopped() const { return !isPlaying(); }

    /// Starts a cycle, unless it is looping already; live particles stay. The first are born at the end of the frame.
    void Play();
    /// Ends the emission, and lets the particles live out their lives.
    void Stop();
    void Clear();
    /// Moves it on by hand, in steps no longer than the fixed one, and starts it if it has not played since it was
    /// enabled. Until the next `Play`, the frames neither move it nor carry out its stop action.
    void Simulate(float seconds);
    /// The frame calls this once it has stopped, and so have the systems below it that do not loop.
    void PerformStopAction();

private:
    friend class ParticleUpdater;

    enum class Stage { Unplayed, Emitting, Fading, Stopped };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        Color color;
        /// Chooses among `sprites`.
        std::uint32_t variant = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::optional<Bounds> Measure() const override;
    void Draw(Batcher& batcher) override;

    void Begin();
    void Advance(float seconds);
    /// Emits for a stretch of the cycle, after which `secondsLeft` of the step remain.
    void EmitUntil(float end, float secondsLeft);
    void Emit(float age);
    void Move(Particle& particle, float seconds) const;
    void MeasureParticles();
    bool isFinished() const;
    int room() const { return Math::Max(maxParticles, particleCount()) - particleCount(); }

    float SizeOf(const Particle& particle) const;
    const Sprite* SpriteOf(const Particle& particle) const;

    Stage _stage = Stage::Unplayed;
    bool _isManual = false;
    int _startFrame = 0;
    float _time = 0;
    /// The fraction of a birth that the rate has built up.
    float _owedBirths = 0;
    RandomGenerator _random{Random::NewSeed()};
    /// The oldest first. These and the next two are in the world or its object's space, by `usesWorldSpace`.
    std::vector<Particle> _particles;
    Vector3 _acceleration;
    Bounds _centers;
    /// How far a picture reaches from its particle at most, before the object's scale.
    float _reach = 0;
};

} // namespace Engine
