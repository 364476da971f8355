/*
 * Runs particle systems from birth to stop action and draws their particles as quads that face the
 * camera. The updater first advances the playing systems of the roster, then looks for those that
 * have finished. `Advance` moves the living, drops the dead, emits along the cycle and measures
 * the result, which `Measure` later turns into bounds. The stage decides what happens: emitting
 * turns to fading when the cycle or `Stop` ends it, and to stopped once the particles are gone. A
 * system moved by `Simulate` is passed over by the frame until `Play` hands it back.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/Serialization.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Timing.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Keeps a cycle from having no length: with a `duration` of 0, a looping system would use up no
// time in `Advance` and never leave its loop.
constexpr float kShortestCycle = 0.01F;
constexpr Rect kUnitSquare{-0.5F, -0.5F, 1, 1};

// Takes three forms: an object with named fields, a pair of limits, or a single number that serves
// as both, so that 2 becomes {2, 2}.
void ReadRange(ParticleRange& range, const Json& json, FieldReader& reader) {
    if (json.isObject())
        return reader.ReadFields(json, Instance::Of(range));
    const Vector2 limits = json.isNumber() ? Vector2::one * json.AsFloat() : reader.ReadAs<Vector2>(json);
    range = {limits.x, limits.y};
}

void ReadBurst(ParticleBurst& burst, const Json& json, FieldReader& reader) {
    if (json.isNumber())
        reader.Read(json, burst.count);
    else
        reader.ReadFields(json, Instance::Of(burst));
}

Rect AreaOf(const Sprite* sprite) {
    return sprite ? sprite->localRect() : kUnitSquare;
}

/// Visits the systems of an object, and of the active objects below it.
void ForEachSystem(const Transform& top, const auto& visit) {
    for (const Ref<ParticleSystem>& system : top.GetComponentsInChildren<ParticleSystem>())
        visit(*system);
}

} // namespace

/// Moves the enabled particle systems in every frame.
class ParticleUpdater final : public System {
    REFLECTED(ParticleUpdater, System);

public:
    Roster<ParticleSystem> systems;

    ParticleUpdater() { RunIn(Phase::Particles, {this, &ParticleUpdater::Advance}); }

private:
    // Finishing is checked in a second pass, because a system waits for those below it, and they
    // may come later in the roster.
    void Advance() {
        systems.ForEach([](ParticleSystem& system) {
            if (system.isPlaying() && !system._isManual)
                system.Advance(Time::deltaTime());
        });
        // Only now is it known whether the systems below one are done too.
        systems.ForEach([](ParticleSystem& system) {
            if (!system.isFinished())
                return;
            // Set before the stop action, so that a listener which calls `Play` has its new stage
            // kept, and the action is not repeated in the next frame.
            system._stage = ParticleSystem::Stage::Stopped;
            if (!system._isManual)
                system.PerformStopAction();
        });
    }
};

DESCRIBE(ParticleUpdater) {}

DESCRIBE_ENUM(ParticleStopAction, None, Disable, Destroy, Callback);

DESCRIBE_VALUE(ParticleRange) {
    type.Attribute(ShortForm(&ReadRange));
    type.PublicField("min", &ParticleRange::min).PublicField("max", &ParticleRange::max);
}

DESCRIBE_VALUE(ParticleBurst) {
    type.Attribute(ShortForm(&ReadBurst));
    type.PublicField("count", &ParticleBurst::count).PublicField("time", &ParticleBurst::time);
}

DESCRIBE(ParticleSystem) {
    using S = ParticleSystem;
    type.PublicField("duration", &S::duration).PublicField("loops", &S::loops);
    type.PublicField("playsOnEnable", &S::playsOnEnable).PublicField("stopAction", &S::stopAction);
    type.PublicField("emissionRate", &S::emissionRate).PublicField("bursts", &S::bursts);
    type.PublicField("maxParticles", &S::maxParticles).PublicField("shape", &S::shape);
    type.PublicField("usesWorldSpace", &S::usesWorldSpace).PublicField("lifetime", &S::lifetime);
    type.PublicField("speed", &S::speed).PublicField("size", &S::size).PublicField("startColor", &S::startColor);
    type.PublicField("sprites", &S::sprites).PublicField("sequence", &S::sequence);
    type.PublicField("sizeOverLife", &S::sizeOverLife).PublicField("colorOverLife", &S::colorOverLife);
    type.PublicField("gravity", &S::gravity).PublicField("speedModifier", &S::speedModifier);
    type.Method("Play", &S::Play).Method("Stop", &S::Stop).Method("Clear", &S::Clear);
}

void ParticleSystem::Play() {
    ForEachSystem(transform(), [](ParticleSystem& system) {
        system._isManual = false;
        // A loop that is still emitting keeps its place in the cycle. Others start over, even
        // halfway through one.
        if (!system.loops || !system.isEmitting())
            system.Begin();
    });
}

// A system that has not played becomes `Stopped` as well, so a later `Simulate` moves it without
// starting it.
void ParticleSystem::Stop() {
    ForEachSystem(transform(),
                  [](ParticleSystem& system) { system._stage = system.isPlaying() ? Stage::Fading : Stage::Stopped; });
}

void ParticleSystem::Clear() {
    ForEachSystem(transform(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Simulate(float seconds) {
    // With a fixed step of 0.02, 0.05 seconds round up to 3 steps of about 0.0167. Zero, negative
    // or endless times give no steps, yet still put the systems under manual control.
    const int steps = std::isfinite(seconds) ? Math::CeilToInt(seconds / Time::fixedDeltaTime()) : 0;
    ForEachSystem(transform(), [&](ParticleSystem& system) {
        if (system._stage == Stage::Unplayed)
            system.Begin();
        system._isManual = true;
        for (int step = 0; step < steps; ++step)
            system.Advance(seconds / static_cast<float>(steps));
    });
}

void ParticleSystem::PerformStopAction() {
    switch (stopAction) {
    case ParticleStopAction::None: return;
    case ParticleStopAction::Disable: return sceneObject().SetActive(false);
    case ParticleStopAction::Destroy: return Destroy(sceneObject());
    case ParticleStopAction::Callback:
        for (const Ref<IParticleStopListener>& listener : GetComponents<IParticleStopListener>()) {
            if (listener)
                Guarded(this, [&] { listener->OnParticleSystemStopped(); });
        }
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    GetSystem<ParticleUpdater>().systems.Add(*this);
    if (playsOnEnable)
        Begin();
}

// Going back to `Unplayed` lets `Simulate` start the system afresh after it is enabled again.
void ParticleSystem::OnDisable() {
    GetSystem<ParticleUpdater>().systems.Remove(*this);
    _particles.clear();
    _stage = Stage::Unplayed;
    _isManual = false;
    _time = 0;
    Renderer::OnDisable();
}

std::optional<Bounds> ParticleSystem::Measure() const {
    if (_particles.empty())
        return std::nullopt;
    // `_centers` covers just the positions of the particles, so it grows by the reach of their
    // pictures, scaled by the world x scale as `Draw` does. It is already in the world when
    // `usesWorldSpace` is set.
    Bounds bounds = usesWorldSpace ? _centers : ToWorld(_centers);
    bounds.Expand(2 * _reach * Math::Abs(transform().worldScale().x));
    return bounds;
}

void ParticleSystem::Draw(Batcher& batcher) {
    const Transform& eye = batcher.view().camera->transform();
    const float scale = Math::Abs(transform().worldScale().x);
    // The corners are laid out along the camera's axes in the world, so the object's rotation
    // moves the particles' centers but does not tilt their pictures.
    const Vector3 right = eye.right() * scale;
    const Vector3 up = eye.up() * scale;
    const Matrix4& toWorld = usesWorldSpace ? Matrix4::identity : transform().localToWorld();
    Paint paint = PaintWith(nullptr);

    for (const Particle& particle : _particles) {
        const Sprite* sprite = SpriteOf(particle);
        const Rect area = AreaOf(sprite);
        const Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
        const Vector3 center = toWorld.MultiplyAffine(particle.position);
        const float size = SizeOf(particle);
        const Color32 color = particle.color * colorOverLife.Evaluate(particle.age / particle.lifetime);

        paint.texture = sprite ? sprite->texture() : nullptr;
        const std::span<Vertex, 4> quad = batcher.AddQuad(paint);
        for (std::size_t i = 0; i < quad.size(); ++i) {
            // For a unit square of size 2, the corner (0, 0) gives (-0.5 + 0) * 2 = -1 on both
            // axes.
            const Vector2 offset = (area.position() + Vector2::Scale(area.size(), kQuadCorners[i])) * size;
            quad[i].position = center + right * offset.x + up * offset.y;
            quad[i].uv = uv.position() + Vector2::Scale(uv.size(), kQuadCorners[i]);
            quad[i].color = color;
        }
    }
}

// Live particles are kept, so a restart adds to them. The frame is noted for `isFinished`.
void ParticleSystem::Begin() {
    _stage = Stage::Emitting;
    _startFrame = Time::frameCount();
    _time = 0;
    _owedBirths = 0;
}

// The living move before new ones are emitted, since `Emit` moves a newborn by its own age and it
// would otherwise move twice.
void ParticleSystem::Advance(float seconds) {
    const Vector3 pull = Vector3::down * gravity;
    // Worked out again in each step, because the object may have turned, and gravity must still
    // pull down in the world.
    _acceleration = usesWorldSpace ? pull : transform().InverseTransformDirection(pull);
    for (Particle& particle : _particles)
        Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return HasReached(particle.age, particle.lifetime); });

    const float cycle = Math::Max(duration, kShortestCycle);
    // One step may span several cycles. With a cycle of 1, a time of 0.9 and 0.25 seconds to go,
    // the first pass emits up to 1 with 0.15 left, and a looping system then emits from 0 to 0.15.
    // If `duration` was cut below the current time, the stretch is 0 and the cycle ends at once.
    while (isEmitting() && seconds > 0) {
        const float stretch = Math::Clamp(cycle - _time, 0, seconds);
        const bool endsCycle = HasReached(_time + stretch, cycle);
        seconds -= stretch;
        EmitUntil(endsCycle ? cycle : _time + stretch, seconds);
        if (endsCycle && loops)
            _time = 0;
        else if (endsCycle)
            _stage = Stage::Fading;
    }
    MeasureParticles();
}

void ParticleSystem::EmitUntil(float end, float secondsLeft) {
    const float start = std::exchange(_time, end);
    for (const ParticleBurst& burst : bursts) {
        // The start counts and the end does not, so a burst on the border of two stretches fires
        // once, in the later one. A burst at 0 fires in the first stretch; one at or past the
        // cycle's end does not fire.
        if (burst.time < start || burst.time >= end)
            continue;
        for (int left = Math::Min(burst.count, room()); left > 0; --left)
            Emit(secondsLeft + end - burst.time);
    }

    const float stretch = end - start;
    // A rate of 50 over 0.03 seconds adds 1.5 births: one now, and half a birth carried over. The
    // lower limit covers an end that lies before the start, and the upper one keeps a huge rate
    // from piling up births.
    _owedBirths += Math::Min(Math::Max(emissionRate * stretch, 0), maxParticles);
    const int births = Math::FloorToInt(_owedBirths + kTimeTolerance);
    // Births that find no room are paid off too, so they are lost instead of coming in a rush
    // later.
    _owedBirths -= static_cast<float>(births);
    // Spread over the stretch, so that a fast stream does not come in clumps.
    const int admitted = Math::Min(births, room());
    // Four births over 0.1 seconds get the ages 0.075, 0.05, 0.025 and 0, plus what is left of the
    // step. Counting down puts the oldest first.
    for (int later = admitted - 1; later >= 0; --later)
        Emit(secondsLeft + stretch * static_cast<float>(later) / static_cast<float>(admitted));
}

void ParticleSystem::Emit(float age) {
    const std::optional<ParticleShape::Birth> birth = shape.Pick(_random);
    if (!birth)
        return;
    Particle particle{.position = birth->position,
                      .velocity = birth->heading * speed.Pick(_random),
                      .lifetime = lifetime.Pick(_random),
                      .size = size.Pick(_random),
                      .color = birth->color * startColor,
                      .variant = _random.NextUInt32()};
    // In world space the object's transform is applied once, at birth, and later moves of the
    // object leave the particle behind. Otherwise it is applied at each drawing.
    if (usesWorldSpace) {
        particle.position = transform().TransformPoint(particle.position);
        particle.velocity = transform().TransformVector(particle.velocity);
    }
    // Brings the newborn to where it would be had it been born at its exact moment. One whose life
    // is over by then is not added.
    Move(particle, age);
    if (!HasReached(particle.age, particle.lifetime))
        _particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const Vector3 gain = _acceleration * seconds;
    // Half of the gain gives the mean velocity of the step, so the path does not depend on the
    // step's length: from rest under a gravity of 10, one second falls 5 units, in one step or in
    // two. The modifier scales the distance and not the stored velocity, so it does not build up.
    particle.position += (particle.velocity + gain / 2) * (speedModifier * seconds);
    particle.velocity += gain;
    particle.age += seconds;
}

void ParticleSystem::MeasureParticles() {
    // The limits start inside out so that the first particle sets both. Without particles they
    // stay so, which is why `Measure` checks for that first.
    Vector3 min = Vector3::one * Math::MaxFloat;
    Vector3 max = -min;
    float sqrReach = 0;
    for (const Particle& particle : _particles) {
        min = Vector3::Min(min, particle.position);
        max = Vector3::Max(max, particle.position);
        const Rect area = AreaOf(SpriteOf(particle));
        // The farthest corner from the particle's center: an area from -0.25 to 0.75 reaches 0.75
        // on that axis.
        sqrReach = Math::Max(sqrReach, (Vector2::Max(-area.min(), area.max()) * SizeOf(particle)).sqrMagnitude());
    }
    _centers = Bounds::FromMinMax(min, max);
    _reach = Math::Sqrt(sqrReach);
}

bool ParticleSystem::isFinished() const {
    // Never in its first frame: a listener that came with it may not have started yet.
    if (_stage != Stage::Fading || !_particles.empty() || _startFrame == Time::frameCount())
        return false;
    bool isAnyBusy = false;
    ForEachSystem(transform(), [&](const ParticleSystem& system) {
        // A loop that is still emitting would hold up the stop forever, so it is left out, as are
        // disabled systems. The visit includes this system too, which is no longer emitting and
        // has no particles here.
        const bool willEnd = system.isActiveAndEnabled() && !(system.loops && system.isEmitting());
        isAnyBusy |= willEnd && (system.isEmitting() || !system._particles.empty());
    });
    return !isAnyBusy;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * (sizeOverLife.keys().empty() ? 1 : sizeOverLife.Evaluate(particle.age / particle.lifetime));
}

const Sprite* ParticleSystem::SpriteOf(const Particle& particle) const {
    // `variant` is fixed at birth, so a particle keeps its sprite as long as the list stays the
    // same.
    if (!sprites.empty())
        return sprites[particle.variant % sprites.size()].Get();
    if (!sequence || sequence->frames.empty())
        return nullptr;
    const auto count = static_cast<int>(sequence->frames.size());
    // With 4 frames, half a life gives index 2. The clamp below holds the last frame should the
    // age come out at the full lifetime.
    const int index = Math::FloorToInt(particle.age / particle.lifetime * static_cast<float>(count));
    return sequence->frames[Math::Clamp(index, 0, count - 1)].Get();
}

} // namespace Engine
