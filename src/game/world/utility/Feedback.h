#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "framework/state/SharedVariableReference.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

/// What items, tools and buildings show, and tell the story. Designers may leave any of it out, so each of these
/// does nothing for what is not set.
namespace Feedback {

/// A pooled copy of a particle template. The second adds the template's own position.
void PlayEffect(const Ref<SceneObject>& effect, Vector3 position);
void PlayOffsetEffect(const Ref<SceneObject>& effect, Vector3 position);

void SetPlaying(const Ref<ParticleSystem>& particles, bool isPlaying);
/// Also plays the audio player of their object.
void PlayWithAudio(const Ref<ParticleSystem>& particles);

void SetActive(const Ref<SceneObject>& object, bool isActive);
void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive);

void Increment(const SharedIntReference& counter);
void SetFlag(const SharedBoolReference& flag, bool value = true);

} // namespace Feedback

} // namespace Tarn
