#pragma once

#include "audio/content/AudioAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/OrderedMap.h"

namespace Murmel {

struct SoundBankEntry {
    REFLECTED(SoundBankEntry);

    std::string name;
    Ref<AudioAsset> asset;
};

/// Named sounds whose samples stay in memory while the bank is loaded.
class SoundBank final : public AudioAsset {
    REFLECTED(SoundBank, AudioAsset);

public:
    std::vector<SoundBankEntry> entries;
    /// Both are made from the bankable entries when it is enabled. Of two entries with one name, the first counts.
    OrderedMap<std::string, Ref<AudioAsset>> runtimeAssetLookup;
    OrderedSet<Ref<AudioClip>> allClips;

    /// Every bank that has been enabled.
    static OrderedSet<Ref<SoundBank>>& allSoundBanks();

    void RefreshLookup();
    void RefreshClips();

    AudioAsset* FindAsset(std::string_view name) const;
    /// The first entry that is the cue or, unless `equalOnly`, contains it. Null when there is none.
    const SoundBankEntry* ContainsCue(SoundCue* cue, bool equalOnly) const;
    /// How many entries are or contain it.
    int GetCueCount(SoundCue* cue) const;
    bool ContainsBankable(const ISoundBankable& bankable) const;

    /// Neither does anything without an audio manager.
    void LoadBank();
    void UnloadBank();

private:
    void OnEnable() override;
};

} // namespace Murmel
