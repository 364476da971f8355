#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Describe.h"
#include "framework/dialogue/Phonemes.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace BrindleTools {

/// One word and the sounds it is spoken with.
class WordPronunciation {
    REFLECTED(WordPronunciation);

public:
    WordPronunciation() = default;
    WordPronunciation(std::string word, std::vector<Phonemes> phonemes);
    /// Each text is one sound's name; a text that names none is logged and left out.
    WordPronunciation(std::string word, const std::vector<std::string>& phonemes);
    /// The names separated by spaces.
    WordPronunciation(std::string word, std::string_view phonemes);
    /// One line of a dictionary: the word, then its sounds, each read from its first two characters.
    explicit WordPronunciation(std::string_view raw);

    const std::string& word() const { return _word; }
    const std::vector<Phonemes>& phonemes() const { return _phonemes; }
    /// The names with single spaces between them.
    std::string GetPhonemesAsString() const;

private:
    std::string _word;
    std::vector<Phonemes> _phonemes;
};

/// The words of one language and their sounds.
class PronunciationDictionary : public Asset {
    REFLECTED(PronunciationDictionary, Asset);

public:
    using WordPhonemes = std::pair<std::string, std::vector<Phonemes>>;

    /// Letters, digits, the apostrophe, the hyphen and the space, in that order.
    static const std::array<char, 65> validCharacters;

    const std::string& language() const { return _language; }
    std::vector<WordPronunciation>& pronunciations() { return _pronunciations; }
    /// Rebuilt from the list whenever the two hold different numbers of entries.
    const std::unordered_map<std::string, WordPronunciation>& pronunciationLookup();

    /// As looked up: curly apostrophes made plain, only `validCharacters` kept, trimmed and upper-cased.
    static std::string Preprocess(std::string_view value);

    /// Of a single word; each form appends to or fills what it is given and logs what it cannot find.
    bool TryGetPhonemes(std::string_view word, std::vector<Phonemes>& phonemes);
    bool TryGetPhonemes(std::string_view word, std::vector<std::string>& phonemes);
    bool TryGetPhonemes(std::string_view word, std::string& phonemes);
    /// Of every word of a sentence, in order; a word without an entry gets an empty list.
    bool TryGetPhonemes(std::string_view sentence, std::vector<WordPhonemes>& phonemes);

private:
    const WordPronunciation* Find(std::string_view word);

    std::string _language = "en";
    std::vector<WordPronunciation> _pronunciations;
    std::unordered_map<std::string, WordPronunciation> _pronunciationLookup;
};

} // namespace BrindleTools
