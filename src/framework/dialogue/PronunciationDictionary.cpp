/*
 * Looks up how words are spoken, from a list of entries that is indexed by word on demand. Raw
 * input is first reduced to a plain upper-case form, then sought in the index, and the sounds are
 * handed out as enum values, names or one joined text. A sentence is cleaned as a whole, split at
 * spaces and sent word by word through the single-word lookup. Failures are logged and reported
 * through the return value.
 */
#include "framework/dialogue/PronunciationDictionary.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace BrindleTools {

// `ParseEnum` and `EnumText` rely on these names. A new sound belongs here, in the enum and in
// `kPhonemeCount`.
DESCRIBE_ENUM(Phonemes, AA, AE, AH, AO, AW, AY, B, CH, D, DH, EH, ER, EY, F, G, HH, IH, IY, JH, K, L, M, N, NG, OW, OY,
              P, R, S, SH, T, TH, UH, UW, V, W, Y, Z, ZH);

DESCRIBE(WordPronunciation) {
    type.Field("_word", &WordPronunciation::_word).Field("_phonemes", &WordPronunciation::_phonemes);
}

DESCRIBE(PronunciationDictionary) {
    type.Field("_language", &PronunciationDictionary::_language);
    type.Field("_pronunciations", &PronunciationDictionary::_pronunciations);
}

namespace {

// An unknown name is skipped, not replaced, so the list can end up shorter than the input.
void AppendParsed(std::vector<Phonemes>& phonemes, std::string_view name) {
    if (const std::optional<Phonemes> phoneme = ParseEnum<Phonemes>(name))
        phonemes.push_back(*phoneme);
    else
        Log::Error(Format("Could not parse {0} to a known phoneme.", name));
}

// Runs of spaces yield no empty fields, so callers may index the result without checking for
// blanks.
std::vector<std::string> Fields(std::string_view text) {
    return Strings::Split(text, ' ', Strings::EmptyParts::Skip);
}

std::string ErrorWord(std::string_view word) {
    return Format("\"{0}\"", word);
}

} // namespace

WordPronunciation::WordPronunciation(std::string word, std::vector<Phonemes> phonemes)
    : _word(std::move(word)), _phonemes(std::move(phonemes)) {}

WordPronunciation::WordPronunciation(std::string word, const std::vector<std::string>& phonemes)
    : _word(std::move(word)) {
    for (const std::string& name : phonemes)
        AppendParsed(_phonemes, name);
}

WordPronunciation::WordPronunciation(std::string word, std::string_view phonemes)
    : WordPronunciation(std::move(word), Fields(phonemes)) {}

// "HELLO HH AH0 L OW1" becomes the word "HELLO" with HH, AH, L and OW. With fewer than two fields,
// a word without sounds for instance, both members stay empty.
WordPronunciation::WordPronunciation(std::string_view raw) {
    const std::vector<std::string> fields = Fields(raw);
    if (fields.size() < 2)
        return;
    _word = fields[0];
    // Cutting to two characters drops a trailing digit such as the one in "AH0", which is no enum
    // name. A one-letter sound like "L" passes unchanged.
    for (size_t i = 1; i < fields.size(); ++i)
        AppendParsed(_phonemes, std::string_view(fields[i]).substr(0, 2));
}

std::string WordPronunciation::GetPhonemesAsString() const {
    std::string text;
    for (const Phonemes phoneme : _phonemes) {
        if (!text.empty())
            text += ' ';
        text += EnumText(phoneme);
    }
    return text;
}

// 26 + 26 + 10 characters plus the three below fill exactly 65 places. Another character needs a
// larger array here and in the header.
const std::array<char, 65> PronunciationDictionary::validCharacters = [] {
    std::array<char, 65> characters{};
    size_t next = 0;
    for (char c = 'a'; c <= 'z'; ++c)
        characters[next++] = c;
    for (char c = 'A'; c <= 'Z'; ++c)
        characters[next++] = c;
    for (char c = '0'; c <= '9'; ++c)
        characters[next++] = c;
    characters[next++] = '\'';
    characters[next++] = '-';
    characters[next] = ' ';
    return characters;
}();

const std::unordered_map<std::string, WordPronunciation>& PronunciationDictionary::pronunciationLookup() {
    // Equal counts are taken to mean that the index is up to date.
    if (_pronunciationLookup.size() == _pronunciations.size())
        return _pronunciationLookup;
    // Keys are the words just as the entries spell them. `Find` searches for upper-cased text, so
    // an entry has to be stored in upper case to be found.
    _pronunciationLookup.clear();
    // A second entry of a word is reported and leaves the first in place.
    for (const WordPronunciation& pronunciation : _pronunciations) {
        if (!_pronunciationLookup.try_emplace(pronunciation.word(), pronunciation).second)
            Log::Warning(Format("The pronunciation dictionary holds {0} more than once; the first entry counts.",
                                ErrorWord(pronunciation.word())));
    }
    return _pronunciationLookup;
}

std::string PronunciationDictionary::Preprocess(std::string_view value) {
    // This has to come before the filter, which goes byte by byte and would drop the curly
    // apostrophe, turning "don’t" into "DONT" instead of "DON'T".
    const std::string plain = Strings::Replace(value, "\u2019", "'");
    std::string kept;
    for (const char c : plain) {
        if (std::ranges::find(validCharacters, c) != validCharacters.end())
            kept += c;
    }
    // Trimming comes after filtering, since dropped characters can leave spaces at the ends: "- "
    // aside, "! yes" is kept as " yes" and only then becomes "YES".
    return Strings::ToUpper(Strings::Trim(kept, " "));
}

// The result points into the index, so it holds only until the index is next rebuilt. Callers here
// copy from it at once.
const WordPronunciation* PronunciationDictionary::Find(std::string_view rawWord) {
    const std::string word = Preprocess(rawWord);
    if (word.empty()) {
        Log::Error("Cannot get phonemes for an empty string.");
        return nullptr;
    }
    // Outer spaces are already trimmed, so a space left here stands between two words.
    if (word.find(' ') != std::string::npos) {
        Log::Error(Format("Found multiple words in {0}. This method only returns phonemes for a single word.",
                          ErrorWord(word)));
        return nullptr;
    }
    const auto& lookup = pronunciationLookup();
    if (const auto found = lookup.find(word); found != lookup.end())
        return &found->second;
    Log::Error(Format("No pronunciation found for {0}.", ErrorWord(word)));
    return nullptr;
}

bool PronunciationDictionary::TryGetPhonemes(std::string_view word, std::vector<Phonemes>& phonemes) {
    const WordPronunciation* found = Find(word);
    // Appends, so sounds of several words can be gathered in one list. On failure the list stays
    // as it was.
    if (found)
        phonemes.insert(phonemes.end(), found->phonemes().begin(), found->phonemes().end());
    return found != nullptr;
}

bool PronunciationDictionary::TryGetPhonemes(std::string_view word, std::vector<std::string>& phonemes) {
    const WordPronunciation* found = Find(word);
    if (found) {
        for (const Phonemes phoneme : found->phonemes())
            phonemes.push_back(EnumText(phoneme));
    }
    return found != nullptr;
}

bool PronunciationDictionary::TryGetPhonemes(std::string_view word, std::string& phonemes) {
    const WordPronunciation* found = Find(word);
    // Unlike the list forms, this one overwrites its argument, and a failed lookup clears it.
    phonemes = found ? found->GetPhonemesAsString() : std::string();
    return found != nullptr;
}

bool PronunciationDictionary::TryGetPhonemes(std::string_view sentence, std::vector<WordPhonemes>& phonemes) {
    // Line feeds part words as spaces do; they become spaces before the clean-up, which would delete them.
    const std::string cleaned = Preprocess(Strings::Replace(sentence, "\n", " "));
    if (cleaned.empty()) {
        Log::Error("Cannot get phonemes for an empty string.");
        return false;
    }
    for (const std::string& word : Fields(cleaned)) {
        std::vector<Phonemes> found;
        // `Find` cleans the word a second time, which changes nothing. A miss leaves `found` empty
        // and the word is still added, so the output keeps one entry per word.
        if (!TryGetPhonemes(word, found))
            Log::Error(Format("Could not find phonemes for {0}.", ErrorWord(word)));
        phonemes.emplace_back(Strings::ToUpper(Strings::Trim(word)), std::move(found));
    }
    // True means that the sentence held at least one word, not that every word was found.
    return true;
}

} // namespace BrindleTools
