#pragma once

#include "audio/Prelude.h"
#include "engine/assets/Asset.h"
#include "engine/core/OrderedSet.h"

namespace Murmel {

class SoundCue;

using CueSet = OrderedSet<Ref<SoundCue>>;

/// What happens to a new voice of an asset that has as many as it may.
enum class VoiceLimitBehaviorType { None = -1, RejectNew, StopMostAttenuated, StopOldest, VirtualizeMostAttenuated };

/// An asset of which one play is one cue.
class ISoundCueProvider {
public:
    virtual ~ISoundCueProvider() = default;

    /// The cue to play now, or null.
    virtual SoundCue* GetCue() = 0;
    virtual CueSet GetAllCues() = 0;
};

/// An asset that limits how many of its voices there are, and how often one starts.
class IVirtualizable {
public:
    virtual ~IVirtualizable() = default;

    /// There is no limit below 1.
    virtual int voiceLimit() const = 0;
    virtual VoiceLimitBehaviorType voiceLimitBehavior() const = 0;
    /// The least time between two starts, in seconds.
    virtual float cooldown() const = 0;
};

/// An asset that a `SoundBank` may list.
class ISoundBankable {
public:
    virtual ~ISoundBankable() = default;
};

/// The base of everything that sound designers author.
class AudioAsset : public Asset {
    REFLECTED(AudioAsset, Asset);

public:
    /// The cue of its next play, without drawing another. Null, with a warning, unless it is an `ISoundCueProvider`.
    SoundCue* TryGetCue();
    /// A cue itself, or those of a container at any depth.
    CueSet TryGetAllCues();
    bool ContainsCue(SoundCue* cue);
    bool EqualsOrContainsCue(SoundCue* cue);

private:
    /// What a container holds directly. Some may be empty.
    virtual std::vector<Ref<AudioAsset>> parts() const { return {}; }
};

} // namespace Murmel
