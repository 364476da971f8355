/*
 * Finds which word and which sounds are spoken at a normalized time of a line. Both SamplePhonemes
 * overloads go through PhonemesAt, which picks the word with SampleWord and then searches the
 * sounds of that word. The set overload gives the sounds alone, while the map overload also weighs
 * them, with shares that sum to 1. The searches are binary and nothing here sorts, so words and
 * sounds must already be ordered by end time.
 */
#include "framework/dialogue/LipSyncData.h"

#include <algorithm>
#include <cmath>

namespace BrindleTools {

DESCRIBE_VALUE(PhonemeSampleData) {
    type.PublicField("phoneme", &PhonemeSampleData::phoneme);
    type.PublicField("normalizedPercentage", &PhonemeSampleData::normalizedPercentage);
}

DESCRIBE(PhonemeData) {
    type.Field("_normalizedStartTime", &PhonemeData::_normalizedStartTime);
    type.Field("_normalizedEndTime", &PhonemeData::_normalizedEndTime);
    type.Field("_phoneme", &PhonemeData::_phoneme);
}

DESCRIBE(WordData) {
    type.Field("_normalizedStartTime", &WordData::_normalizedStartTime);
    type.Field("_normalizedEndTime", &WordData::_normalizedEndTime);
    type.Field("_word", &WordData::_word).Field("_phonemeData", &WordData::_phonemeData);
}

DESCRIBE(LipSyncData) {
    type.Field("_length", &LipSyncData::_length).Field("_waveForm", &LipSyncData::_waveForm);
    type.Field("_hasPhonemeData", &LipSyncData::_hasPhonemeData).Field("_wordData", &LipSyncData::_wordData);
}

WordData::WordData(std::string word, const std::vector<Phonemes>& phonemes) : _word(std::move(word)) {
    for (const Phonemes phoneme : phonemes)
        _phonemeData.emplace_back(phoneme);
}

namespace {

bool InLine(float t) {
    return t >= 0 && t <= 1; // false for NaN too
}

/// The first entry that does not end before `t`, or the count when every one does.
template <class Entry>
size_t SearchByEndTime(const std::vector<Entry>& entries, float t) {
    const auto found =
        std::ranges::partition_point(entries, [t](const Entry& entry) { return entry.normalizedEndTime() < t; });
    // An entry that ends exactly at `t` still counts as current. With ends 0.2 and 0.5, t = 0.2
    // gives 0, t = 0.3 gives 1 and t = 0.6 gives 2, the count.
    return static_cast<size_t>(found - entries.begin());
}

void Add(std::map<Phonemes, PhonemeSampleData>& phonemes, Phonemes phoneme, float share) {
    // Two neighbours of the same sound share one key; their shares add up.
    auto [entry, added] = phonemes.try_emplace(phoneme, PhonemeSampleData{phoneme, share});
    if (!added)
        entry->second.normalizedPercentage += share;
}

} // namespace

const WordData* LipSyncData::SampleWord(float t) const {
    if (!InLine(t))
        return nullptr;
    const size_t index = SearchByEndTime(_wordData, t);
    if (index >= _wordData.size())
        return nullptr;
    const WordData& word = _wordData[index];
    // The search looked at end times only, so `t` may still lie in the pause before this word.
    // With words at 0.1 to 0.3 and 0.5 to 0.8, t = 0.4 finds the second and must give null.
    return t >= word.normalizedStartTime() && t <= word.normalizedEndTime() ? &word : nullptr;
}

const std::vector<PhonemeData>* LipSyncData::PhonemesAt(float t, size_t& index) const {
    const WordData* word = SampleWord(t);
    if (!word || word->phonemeData().empty())
        return nullptr;
    // This equals the number of sounds when the word outlasts its last one, so callers must check
    // it before they index.
    index = SearchByEndTime(word->phonemeData(), t);
    return &word->phonemeData();
}

void LipSyncData::SamplePhonemes(float t, std::set<PhonemeData>& phonemes) const {
    phonemes.clear();
    size_t index = 0;
    const std::vector<PhonemeData>* found = PhonemesAt(t, index);
    if (!found)
        return;
    const std::vector<PhonemeData>& data = *found;
    // Past the last sound but still inside the word, the last sound is held. PhonemesAt never
    // returns an empty list, so `back()` is valid.
    if (index == data.size()) {
        phonemes.insert(data.back());
        return;
    }
    phonemes.insert(data[index]);
    // Here `t` is in the gap before the found sound, so the one that ended before it belongs to
    // the answer too. Before the first sound there is no such neighbour.
    if (t < data[index].normalizedStartTime() && index >= 1)
        phonemes.insert(data[index - 1]);
}

void LipSyncData::SamplePhonemes(float t, std::map<Phonemes, PhonemeSampleData>& phonemes) const {
    phonemes.clear();
    size_t index = 0;
    const std::vector<PhonemeData>* found = PhonemesAt(t, index);
    if (!found)
        return;
    const std::vector<PhonemeData>& data = *found;
    if (index == data.size()) {
        Add(phonemes, data.back().phoneme(), 1);
        return;
    }
    const PhonemeData& current = data[index];
    if (t >= current.normalizedStartTime() || index == 0) {
        Add(phonemes, current.phoneme(), 1);
        return;
    }
    const PhonemeData& previous = data[index - 1];
    float currentShare = 0;
    // In ordered data the previous end is below `t` and the current start above it, so these
    // checks matter only for entries out of order: they prevent a division by zero and keep the
    // share within 0 and 1. With a gap from 0.4 to 0.6 and t = 0.45, the current sound gets 0.25
    // and the previous one 0.75.
    if (previous.normalizedEndTime() != current.normalizedStartTime()) {
        const float blend =
            (t - previous.normalizedEndTime()) / (current.normalizedStartTime() - previous.normalizedEndTime());
        if (blend >= 0)
            currentShare = std::min(blend, 1.0F);
    }
    Add(phonemes, current.phoneme(), currentShare);
    Add(phonemes, previous.phoneme(), 1 - currentShare);
}

} // namespace BrindleTools
