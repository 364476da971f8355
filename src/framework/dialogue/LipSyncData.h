#pragma once

#include "engine/core/Describe.h"
#include "engine/math/Curve.h"
#include "framework/dialogue/Phonemes.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace BrindleTools {

/// A sound and its share of the mouth at one moment, from 0 to 1.
struct PhonemeSampleData {
    Phonemes phoneme = Phonemes::AA;
    float normalizedPercentage = 0;
};

/// Times here run from 0 at the start of a line to 1 at its end.
class PhonemeData {
    REFLECTED(PhonemeData);

public:
    PhonemeData() = default;
    explicit PhonemeData(Phonemes phoneme) : _phoneme(phoneme) {}

    float normalizedStartTime() const { return _normalizedStartTime; }
    void setNormalizedStartTime(float value) { _normalizedStartTime = value; }
    float normalizedEndTime() const { return _normalizedEndTime; }
    void setNormalizedEndTime(float value) { _normalizedEndTime = value; }
    Phonemes phoneme() const { return _phoneme; }
    void setPhoneme(Phonemes value) { _phoneme = value; }

    /// By start, then end, then sound, so that a set keeps them in time order.
    friend auto operator<=>(const PhonemeData&, const PhonemeData&) = default;

private:
    float _normalizedStartTime = 0;
    float _normalizedEndTime = 0;
    Phonemes _phoneme = Phonemes::AA;
};

class WordData {
    REFLECTED(WordData);

public:
    WordData() = default;
    /// One untimed entry per sound.
    WordData(std::string word, const std::vector<Phonemes>& phonemes);

    float normalizedStartTime() const { return _normalizedStartTime; }
    void setNormalizedStartTime(float value) { _normalizedStartTime = value; }
    float normalizedEndTime() const { return _normalizedEndTime; }
    void setNormalizedEndTime(float value) { _normalizedEndTime = value; }
    const std::string& word() const { return _word; }
    void setWord(std::string value) { _word = std::move(value); }
    std::vector<PhonemeData>& phonemeData() { return _phonemeData; }
    const std::vector<PhonemeData>& phonemeData() const { return _phonemeData; }

private:
    float _normalizedStartTime = 0;
    float _normalizedEndTime = 0;
    std::string _word;
    std::vector<PhonemeData> _phonemeData;
};

/// The words and sounds of one spoken line, in time order and apart, with its loudness.
class LipSyncData {
    REFLECTED(LipSyncData);

public:
    float length() const { return _length; }
    void setLength(float value) { _length = value; }
    const Curve& waveForm() const { return _waveForm; }
    void setWaveForm(Curve value) { _waveForm = std::move(value); }
    bool hasPhonemeData() const { return _hasPhonemeData; }
    void setHasPhonemeData(bool value) { _hasPhonemeData = value; }
    std::vector<WordData>& wordData() { return _wordData; }
    const std::vector<WordData>& wordData() const { return _wordData; }

    /// The word being said at `t`; null in a pause or outside [0, 1].
    const WordData* SampleWord(float t) const;
    /// The sounds at `t`: one, or the two that `t` lies between.
    void SamplePhonemes(float t, std::set<PhonemeData>& phonemes) const;
    /// The same with their shares, which cross-fade over a gap between two sounds.
    void SamplePhonemes(float t, std::map<Phonemes, PhonemeSampleData>& phonemes) const;

private:
    /// The sounds of the word at `t`, and the first of them that does not end before it; null without one.
    const std::vector<PhonemeData>* PhonemesAt(float t, size_t& index) const;

    float _length = 0;
    Curve _waveForm;
    bool _hasPhonemeData = false;
    std::vector<WordData> _wordData;
};

} // namespace BrindleTools
