/*
 * Tells the dynamic or the basic reverb when the player enters or leaves a zone. The base class
 * matches trigger events against the player's collider and keeps the state; each kind of zone only
 * says whether its driver exists and passes the news on. The collider is looked up at the start
 * and, while something is still wanting, again when anything enters.
 */
#include "audio/environment/ReverbZones.h"

#include "audio/environment/AudioBasicReverb.h"
#include "audio/environment/AudioDynamicReverb.h"
#include "audio/runtime/AudioManager.h"

namespace Murmel {

DESCRIBE(ReverbZoneBase) {}

DESCRIBE(ReverbZone) {
    using Z = ReverbZone;
    type.Field("_reverbTime", &Z::_reverbTime).Field("_diffusion", &Z::_diffusion).Field("_roomSize", &Z::_roomSize);
    type.Field("_outdoorness", &Z::_outdoorness).Field("_echoEnabled", &Z::_echoEnabled);
    type.Field("_delayTime", &Z::_delayTime).Field("_decay", &Z::_decay).Field("_maxChannels", &Z::_maxChannels);
    type.Field("_dry", &Z::_dry).Field("_wet", &Z::_wet);
}

DESCRIBE(BasicReverbConfig) {
    type.PublicField("reverb", &BasicReverbConfig::reverb).PublicField("echo", &BasicReverbConfig::echo);
}

DESCRIBE(BasicReverbZone) {
    type.PublicField("config", &BasicReverbZone::config).PublicField("priority", &BasicReverbZone::priority);
}

bool ReverbZoneBase::initialized() const {
    return _playerCollider && AudioManager::instance() && HasDriver(*AudioManager::instance());
}

void ReverbZoneBase::OnTriggerEnter(Collider& other) {
    if (!initialized())
        FindPlayer();
    // Until a player is found this is null and matches nothing.
    if (_playerCollider == &other)
        SetInZone(true);
}

void ReverbZoneBase::OnTriggerExit(Collider& other) {
    if (_playerCollider == &other)
        SetInZone(false);
}

void ReverbZoneBase::Start() {
    FindPlayer();
    if (const auto* collider = GetComponent<Collider>(); !collider || !collider->isTrigger()) {
        Log::Error(Format("{0}'s {1} will not work becuase the attached collider is not a trigger", name(),
                          runtimeType().name()),
                   this);
    }
}

void ReverbZoneBase::FindPlayer() {
    const AudioManager* manager = AudioManager::instance();
    if (manager && manager->playerTransform)
        _playerCollider = manager->playerTransform->GetComponent<Collider>();
}

// Without a driver nothing changes, `_inZone` included. Nor is there a check for a change:
// disabling a zone reports an exit even if the player was never inside, so a driver can be told of
// one for a zone that it was never told to enter.
void ReverbZoneBase::SetInZone(bool isInside) {
    const AudioManager* manager = AudioManager::instance();
    if (!manager || !HasDriver(*manager))
        return;
    _inZone = isInside;
    TellDriver(*manager, isInside);
}

bool ReverbZone::HasDriver(const AudioManager& manager) const {
    return manager.audioDynamicReverb();
}

// `SetInZone` has already made sure of the driver, so it is used here without a check.
void ReverbZone::TellDriver(const AudioManager& manager, bool isInside) {
    if (isInside)
        manager.audioDynamicReverb()->EnterReverbZone(*this);
    else
        manager.audioDynamicReverb()->ExitReverbZone(*this);
}

bool BasicReverbZone::HasDriver(const AudioManager& manager) const {
    return manager.audioBasicReverb();
}

void BasicReverbZone::TellDriver(const AudioManager& manager, bool isInside) {
    if (isInside)
        manager.audioBasicReverb()->EnterReverbZone(*this);
    else
        manager.audioBasicReverb()->ExitReverbZone(*this);
}

} // namespace Murmel
