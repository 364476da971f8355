/*
 * Turns the authored list of named assets into a name lookup and a set of clips, and answers
 * questions about what it holds. OnEnable builds both and then registers the bank. FindAsset reads
 * the lookup, whereas the cue queries walk the entries themselves, so after a change to the list
 * the two agree only once RefreshLookup has run.
 */
#include "audio/content/SoundBank.h"

#include "audio/content/SoundCue.h"
#include "audio/runtime/AudioManager.h"

namespace Murmel {

DESCRIBE(SoundBankEntry) {
    type.PublicField("name", &SoundBankEntry::name).PublicField("asset", &SoundBankEntry::asset);
}

DESCRIBE(SoundBank) {
    type.PublicField("entries", &SoundBank::entries);
}

OrderedSet<Ref<SoundBank>>& SoundBank::allSoundBanks() {
    static OrderedSet<Ref<SoundBank>> banks;
    return banks;
}

void SoundBank::RefreshLookup() {
    runtimeAssetLookup.clear();
    for (const SoundBankEntry& entry : entries) {
        if (entry.asset.As<ISoundBankable>())
            runtimeAssetLookup.emplace(entry.name, entry.asset);
    }
}

void SoundBank::RefreshClips() {
    allClips.clear();
    for (const SoundBankEntry& entry : entries) {
        if (!entry.asset.As<ISoundBankable>())
            continue;
        // Two cues that share a clip add it once, because allClips is a set.
        for (const Ref<SoundCue>& cue : entry.asset->TryGetAllCues()) {
            if (cue->clip())
                allClips.insert(cue->clip());
        }
    }
}

AudioAsset* SoundBank::FindAsset(std::string_view name) const {
    return runtimeAssetLookup.GetOr(name).Get();
}

// The result points into `entries`, so it must not be kept across a change to that vector. Testing
// the asset first keeps an empty entry from matching a null cue.
const SoundBankEntry* SoundBank::ContainsCue(SoundCue* cue, bool equalOnly) const {
    const auto found = std::ranges::find_if(entries, [&](const SoundBankEntry& entry) {
        return entry.asset && (equalOnly ? entry.asset == cue : entry.asset->EqualsOrContainsCue(cue));
    });
    return found == entries.end() ? nullptr : &*found;
}

// Counts entries, not occurrences: a container that holds the cue twice adds 1, but two entries
// for that container add 2.
int SoundBank::GetCueCount(SoundCue* cue) const {
    return static_cast<int>(std::ranges::count_if(
        entries, [cue](const SoundBankEntry& entry) { return entry.asset && entry.asset->EqualsOrContainsCue(cue); }));
}

bool SoundBank::ContainsBankable(const ISoundBankable& bankable) const {
    return std::ranges::any_of(entries, [&](const SoundBankEntry& entry) { return entry.asset == &bankable; });
}

void SoundBank::LoadBank() {
    if (AudioManager::instance())
        AudioReferenceManager::LoadSoundBank(*this);
}

void SoundBank::UnloadBank() {
    if (AudioManager::instance())
        AudioReferenceManager::UnloadSoundBank(*this);
}

void SoundBank::OnEnable() {
    RefreshLookup();
    RefreshClips();
    // Comes last, so that a bank found through the set already has its lookup and clips.
    allSoundBanks().insert(this);
}

} // namespace Murmel
