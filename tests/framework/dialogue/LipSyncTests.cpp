/*
 * Checks the path from written words to mouth shapes. Dictionary lines become phonemes, timed
 * phonemes become shares at one point of a spoken line, and shares together with the speaker's
 * state become blend shape weights on a mesh. The data tests work on plain values, while the
 * controller tests spawn a face and move it on with Step. Logged warnings and errors belong to the
 * expected results: the fixtures capture the log, and a test names the messages after the call
 * that causes them. One further test covers the reordering of Hebrew text.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "framework/dialogue/LegacyTextProcessing.h"
#include "framework/dialogue/LipSync.h"
#include "framework/dialogue/LipSyncData.h"
#include "framework/dialogue/PronunciationDictionary.h"
#include "framework/dialogue/Speaker.h"
#include "support/TestLog.h"
#include "support/framework/TestFramework.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BrindleTools {
namespace {

using namespace Testing;
using enum Phonemes;
using Shares = std::map<Phonemes, float>;

// Holds a dictionary of four words. GoogleTest builds a new fixture for each test, so a test may
// add entries without changing what the others find.
class PronunciationTest : public ::testing::Test {
protected:
    void SetUp() override {
        CaptureLog();
        // The vowels carry a stress digit, as in AH0 and OW1, and the word is parted from its
        // sounds by one space or two; the tests expect the same plain phonemes either way.
        for (const char* line : {"HELLO  HH AH0 L OW1", "DON'T D OW1 N T", "ICE AY1 S", "CREAM K R IY1 M"})
            _dictionary.pronunciations().emplace_back(std::string_view(line));
    }

    // A failed lookup is recorded without ending the test, and the word is printed with it,
    // because the caller's comparison alone would not tell which word was missing.
    std::vector<Phonemes> Word(std::string_view word) {
        std::vector<Phonemes> phonemes;
        EXPECT_TRUE(_dictionary.TryGetPhonemes(word, phonemes)) << word;
        return phonemes;
    }

    PronunciationDictionary _dictionary;
};

// A line must hold a word and its sounds: HELLO alone leaves even the word empty. An unknown sound
// is logged and dropped while its neighbours stay, so AA1 XX1 D gives AA and D. The message says
// XX, not XX1, because the stress digit is cut off before the sound is looked up.
TEST_F(PronunciationTest, ReadsDictionaryLines) {
    const WordPronunciation hello("HELLO  HH AH0 L OW1");
    EXPECT_EQ(hello.word(), "HELLO");
    EXPECT_EQ(hello.phonemes(), (std::vector{HH, AH, L, OW}));
    EXPECT_EQ(hello.GetPhonemesAsString(), "HH AH L OW");

    const WordPronunciation alone("HELLO");
    EXPECT_EQ(alone.word(), "");
    EXPECT_TRUE(alone.phonemes().empty());

    const WordPronunciation odd("ODD AA1 XX1 D");
    ExpectError("Could not parse XX to a known phoneme.");
    EXPECT_EQ(odd.phonemes(), (std::vector{AA, D}));

    // Sounds can also come apart from the word, as one text with loose spaces or as a list. Their
    // names are matched in upper case, so uw is reported and left out.
    EXPECT_EQ(WordPronunciation("SHOE", " SH  UW ").phonemes(), (std::vector{SH, UW}));
    EXPECT_EQ(WordPronunciation("SHOE", std::vector<std::string>{"SH", "uw"}).phonemes(), std::vector{SH});
    ExpectError("Could not parse uw to a known phoneme.");
}

// The text is brought into the dictionary's form before the lookup. Case and outer spaces do not
// matter, and a curly apostrophe finds the entry written with a straight one.
TEST_F(PronunciationTest, FindsWordsThroughCaseAndPunctuation) {
    EXPECT_EQ(Word(" Hello! "), (std::vector{HH, AH, L, OW}));
    EXPECT_EQ(Word("don\u2019t"), (std::vector{D, OW, N, T}));
    // Hyphens, apostrophes and the space between words survive, while the comma, the question
    // mark, the final line feed and the letter Ç are dropped.
    EXPECT_EQ(PronunciationDictionary::Preprocess(" Ça-va, l'ami?\n"), "A-VA L'AMI");

    std::string names;
    EXPECT_TRUE(_dictionary.TryGetPhonemes("ice", names));
    EXPECT_EQ(names, "AY S");
    std::vector<std::string> list;
    EXPECT_TRUE(_dictionary.TryGetPhonemes("cream", list));
    EXPECT_EQ(list, (std::vector<std::string>{"K", "R", "IY", "M"}));
}

// The output starts as "left over" to show that a failed lookup clears it instead of leaving the
// old result. The messages quote the text after it was prepared, hence ICE CREAM in capitals, and
// " ?! " counts as empty because nothing of it remains.
TEST_F(PronunciationTest, ReportsWhatItCannotFind) {
    const std::pair<const char*, const char*> cases[] = {
        {"ice cream", "Found multiple words in \"ICE CREAM\". This method only returns phonemes for a single word."},
        {" ?! ", "Cannot get phonemes for an empty string."},
        {"gone", "No pronunciation found for \"GONE\"."},
    };
    for (const auto& [word, error] : cases) {
        std::string names = "left over";
        EXPECT_FALSE(_dictionary.TryGetPhonemes(word, names)) << word;
        EXPECT_EQ(names, "");
        ExpectError(error);
    }
}

// A sentence succeeds as soon as it holds a word, even an unknown one. That word keeps its place
// with an empty list, so the results still line up with the sentence, and it is logged twice: by
// the lookup of the word and by that of the sentence.
TEST_F(PronunciationTest, LooksUpSentencesWordByWord) {
    std::vector<PronunciationDictionary::WordPhonemes> words;
    EXPECT_TRUE(_dictionary.TryGetPhonemes("hello unknownword", words));
    ExpectError("No pronunciation found for \"UNKNOWNWORD\".");
    ExpectError("Could not find phonemes for \"UNKNOWNWORD\".");
    ASSERT_EQ(words.size(), 2U);
    EXPECT_EQ(words[0], (PronunciationDictionary::WordPhonemes{"HELLO", {HH, AH, L, OW}}));
    EXPECT_EQ(words[1], (PronunciationDictionary::WordPhonemes{"UNKNOWNWORD", {}}));

    words.clear();
    EXPECT_TRUE(_dictionary.TryGetPhonemes("Ice\ncream.", words)) << "a line feed parts two words";
    ASSERT_EQ(words.size(), 2U);
    EXPECT_EQ(words[1].first, "CREAM");

    words.clear();
    EXPECT_FALSE(_dictionary.TryGetPhonemes("...", words));
    ExpectError("Cannot get phonemes for an empty string.");
    EXPECT_TRUE(words.empty());
}

// The lookup has already been built when the new entries arrive through the list itself, so it
// must notice the growth and build again. The second AH changes nothing in the result but brings
// the warning.
TEST_F(PronunciationTest, RebuildsItsLookUpWhenEntriesAreAdded) {
    EXPECT_EQ(_dictionary.pronunciationLookup().size(), 4U);
    _dictionary.pronunciations().emplace_back("AH  AA1");
    EXPECT_EQ(Word("ah"), std::vector{AA});
    _dictionary.pronunciations().emplace_back("AH  AE1");
    EXPECT_EQ(Word("ah"), std::vector{AA}) << "the first entry of a word counts";
    ExpectWarning("holds \"AH\" more than once");
}

/// Words [0.1, 0.4] (HH, AH) and [0.5, 0.9] (L, then OW after a gap of no length).
LipSyncData Line() {
    LipSyncData data;
    auto word = [](float start, float end, std::vector<std::tuple<Phonemes, float, float>> phonemes) {
        WordData result;
        result.setNormalizedStartTime(start);
        result.setNormalizedEndTime(end);
        for (const auto& [phoneme, from, to] : phonemes) {
            PhonemeData& entry = result.phonemeData().emplace_back(phoneme);
            entry.setNormalizedStartTime(from);
            entry.setNormalizedEndTime(to);
        }
        return result;
    };
    data.wordData().push_back(word(0.1F, 0.4F, {{HH, 0.1F, 0.2F}, {AH, 0.3F, 0.4F}}));
    data.wordData().push_back(word(0.5F, 0.9F, {{L, 0.5F, 0.7F}, {OW, 0.7F, 0.9F}}));
    return data;
}

// The map starts with a ZH that no sound of the line uses, so an entry left over from before the
// call would spoil the comparison. Shares are rounded to four decimals because a result such as
// (0.3 - 0.22) / 0.1 is not exactly 0.8 in floating point.
Shares Sample(const LipSyncData& data, float t) {
    std::map<Phonemes, PhonemeSampleData> phonemes{{ZH, {}}};
    data.SamplePhonemes(t, phonemes);
    Shares shares;
    for (const auto& [phoneme, sample] : phonemes) {
        EXPECT_EQ(sample.phoneme, phoneme);
        shares[phoneme] = std::round(sample.normalizedPercentage * 1e4F) / 1e4F;
    }
    return shares;
}

TEST(LipSyncData, FindsTheWordBeingSaid) {
    const LipSyncData data = Line();
    // Both ends of a word belong to it: 0.1 and 0.4 find the first word, 0.5 the second. The gap
    // at 0.45, times outside the line and NAN find none, written here as -1.
    const std::pair<float, int> cases[] = {{0.45F, -1}, {0.4F, 0},  {0.1F, 0},   {0.5F, 1}, {0.05F, -1},
                                           {0.95F, -1}, {1.2F, -1}, {-0.1F, -1}, {NAN, -1}};
    for (const auto& [t, index] : cases) {
        const WordData* word = data.SampleWord(t);
        // The index comes from the distance to the start of the list, so the pointer must lead
        // into the data itself and not to a copy.
        EXPECT_EQ(word ? static_cast<int>(word - data.wordData().data()) : -1, index) << t;
    }
}

TEST(LipSyncData, BlendsTwoPhonemesAcrossTheGapBetweenThem) {
    const LipSyncData data = Line();
    // The gap between HH and AH runs from 0.2 to 0.3, and the shares cross over in a straight
    // line. At 0.22 a fifth of it has passed, which leaves 0.8 for HH and gives 0.2 to AH.
    EXPECT_EQ(Sample(data, 0.25F), (Shares{{HH, 0.5F}, {AH, 0.5F}}));
    EXPECT_EQ(Sample(data, 0.22F), (Shares{{HH, 0.8F}, {AH, 0.2F}}));
    EXPECT_EQ(Sample(data, 0.15F), (Shares{{HH, 1}}));
    EXPECT_EQ(Sample(data, 0.3F), (Shares{{AH, 1}}));
    // L ends where OW starts, so the gap has no length to divide by. The earlier sound takes the
    // whole share at that instant.
    EXPECT_EQ(Sample(data, 0.7F), (Shares{{L, 1}}));
    EXPECT_EQ(Sample(data, 0.45F), Shares{}) << "between words the mouth rests";

    std::set<PhonemeData> set;
    data.SamplePhonemes(0.25F, set);
    ASSERT_EQ(set.size(), 2U);
    EXPECT_EQ(set.begin()->phoneme(), HH);
    // A time past the end of the line must empty the set, which still holds HH and AH from the
    // call before.
    data.SamplePhonemes(2, set);
    EXPECT_TRUE(set.empty());
}

TEST(LipSyncData, SamplesOddWords) {
    LipSyncData data = Line();
    // With HH on both sides the two halves fall on one key of the map. They have to count together
    // as 1; a result of 0.5 would mean that one half had replaced the other.
    data.wordData()[0].phonemeData()[1].setPhoneme(HH);
    EXPECT_EQ(Sample(data, 0.25F), (Shares{{HH, 1}})) << "one sound on both sides of a gap keeps its whole share";

    data.wordData()[0].phonemeData().clear();
    EXPECT_EQ(Sample(data, 0.25F), Shares{}) << "a word without sounds";
    std::set<PhonemeData> set{PhonemeData(AA)};
    data.SamplePhonemes(0.25F, set);
    EXPECT_TRUE(set.empty());

    data = Line();
    // The word now lasts until 0.45 although AH ends at 0.4, so 0.42 is inside the word with no
    // later sound to blend toward.
    data.wordData()[0].setNormalizedEndTime(0.45F);
    EXPECT_EQ(Sample(data, 0.42F), (Shares{{AH, 1}})) << "after the word's last sound";
    data.SamplePhonemes(0.42F, set);
    EXPECT_EQ(set.size(), 1U);
}

// Letters and words are turned round for a renderer that draws from left to right, but numbers and
// Latin words keep their inner order. 007 comes out as 7, -42 keeps its sign, the per cent sign
// changes sides, and brackets still open on the left. Lines stay in order and are joined by a line
// feed and a carriage return, without blank ones. A backslash followed by n also becomes a break,
// but there the two sides swap.
TEST(LegacyTextProcessing, LaysHebrewOutForALeftToRightRenderer) {
    const Legacy::AdditionalTextProcessing processing;
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"שלום עולם", "םלוע םולש"},
        {"יש 007 ו -42 כאן", "ןאכ -42 ו 7 שי"},
        {"%50 OK", "OK 50%"},
        {"[שלום]", "[םולש]"},
        {"א\nב", "א\n\rב"},
        {"א\n \nב", "א\n\rב"},
        {"x\\nOK", "OK\n\rx"},
        {"\n", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(processing.ProcessText("he", text), expected) << text;
    EXPECT_EQ(processing.ProcessText("en", "שלום עולם"), "שלום עולם");
    EXPECT_EQ(processing.ProcessText("HE", "אב"), "אב") << "tags are matched exactly";
}

} // namespace
} // namespace BrindleTools

namespace BrindleTools {
namespace {

using namespace Testing;

/// A speaker that speaks when told, with no service behind it.
class QuietSpeaker final : public Speaker {
    REFLECTED(QuietSpeaker, Speaker);

public:
    // Tests set this directly, and the controller learns of it through isSpeaking in its next
    // step.
    bool speaking = false;
    bool isSpeaking() const override { return speaking; }

private:
    void BWDelayedStart() override {}
    void BWOnEnable() override {}
    void BWOnDisable() override {}
};

DESCRIBE(QuietSpeaker) {}

// Spawns a face whose configuration does not quite fit its mesh: "frown" is a shape the mesh
// lacks, and AA is listed twice. Both must lead to a warning and leave the rest working.
class LipSyncTest : public FrameworkTest {
protected:
    LipSyncTest() {
        CaptureLog();
        AddContent({{"face/Config", R"({ "$type": "LipSyncConfiguration",
            "_mouthOpen": { "_weights": [ { "_blendShapeName": "open", "_weight": 80 } ] },
            "_mouthClosed": { "_weights": [ { "_blendShapeName": "closed", "_weight": 60 },
                                            { "_blendShapeName": "frown" } ] },
            "_phonemes": { "_phonemeBlendShapeWeights": [
                { "_phoneme": "AA", "_phonemeBlendShapes": { "_weights": [ { "_blendShapeName": "aa", "_weight": 30 } ] } },
                { "_phoneme": "AA", "_phonemeBlendShapes": { "_weights": [ { "_blendShapeName": "closed" } ] } },
                { "_phoneme": "EH", "_phonemeBlendShapes": { "_weights": [ { "_blendShapeName": "ee", "_weight": 100 } ] } } ] } })"}});
        Mesh& mesh = Assets::Create<Mesh>();
        const std::vector<Vertex> vertices(3);
        mesh.Add(vertices, std::vector<VertexIndex>{0, 1, 2});
        // The order of these names fixes the indices 0 to 3 that Weights and Set use. A shape
        // needs one offset for each of the three vertices.
        for (const char* shape : {"open", "closed", "aa", "ee"})
            mesh.AddBlendShape(shape, std::vector<Vector3>(3, Vector3{0, 1, 0}));
        _mesh = &mesh;
    }

    // The argument is a piece of JSON with its own trailing comma, so an empty text leaves the
    // field out and the object stays valid. The mesh is put on after the spawn, so no Step may
    // come before this returns.
    LipSyncController& SpawnFace(std::string_view speaker = R"("_speaker": ".", )") {
        SceneObject& face =
            Spawn(Format(R"({{ "components": [ {{ "type": "SkinnedMeshRenderer" }}, {{ "type": "QuietSpeaker" }},
            {{ "type": "LipSyncController", "_lipSyncConfiguration": "face/Config", {0}"_skinnedMeshRenderer": "." }} ] }})",
                         speaker));
        _renderer = face.GetComponent<SkinnedMeshRenderer>();
        _renderer->setMesh(_mesh);
        _speaker = face.GetComponent<QuietSpeaker>();
        return *face.GetComponent<LipSyncController>();
    }

    std::vector<float> Weights() const {
        std::vector<float> weights;
        for (int i = 0; i < 4; ++i)
            weights.push_back(_renderer->GetBlendShapeWeight(i));
        return weights;
    }

    // Needs at least four weights, in the order open, closed, aa, ee.
    void Set(std::vector<float> weights) {
        for (int i = 0; i < 4; ++i)
            _renderer->SetBlendShapeWeight(i, weights[static_cast<size_t>(i)]);
    }

    Ref<Mesh> _mesh;
    Ref<SkinnedMeshRenderer> _renderer;
    Ref<QuietSpeaker> _speaker;
};

TEST_F(LipSyncTest, RestsTheMouthOnceTheSpeakerStops) {
    LipSyncController& controller = SpawnFace();
    _speaker->speaking = true;
    Step(3);
    ExpectWarning("[LipSyncController]: Could not find blend shape with name frown.");
    ExpectWarning("[LipSyncController]: Multiple entries detected for phoneme AA");
    EXPECT_TRUE(controller.enabled());
    // Equal values that no pose would produce make any write by the controller visible.
    Set({10, 10, 10, 10});
    Step(2);
    EXPECT_EQ(Weights(), (std::vector<float>{10, 10, 10, 10})) << "nothing is written while it speaks";

    _speaker->speaking = false;
    Step();
    // The rest pose sets closed to its configured 60 and brings the other shapes the configuration
    // names to 0.
    EXPECT_EQ(Weights(), (std::vector<float>{0, 60, 0, 0})) << "only the first entry of AA is driven";
    Set({5, 5, 5, 5});
    Step(2);
    EXPECT_EQ(Weights(), (std::vector<float>{5, 5, 5, 5})) << "the rest pose is written once";

    // Speaking again arms the rest pose anew, so the next stop writes it a second time.
    _speaker->speaking = true;
    Step();
    _speaker->speaking = false;
    Step();
    EXPECT_EQ(Weights(), (std::vector<float>{0, 60, 0, 0}));
}

TEST_F(LipSyncTest, BlendsPhonemesInThePreview) {
    LipSyncController& controller = SpawnFace();
    Step(3);
    // Takes away the start-up warnings about the configuration, which the test before this one
    // checks.
    TakeLogged(LogLevel::Warning);
    controller.setEnabled(false); // the preview runs without the late update
    controller.setCurrentMagnitude(0.8F);
    controller.currentPhonemes()[Phonemes::AA] = {Phonemes::AA, 0.5F};
    Set({0, 0, 0, 50});
    // Weights move a little with each call, so many rounds are needed before aa reaches its limit
    // and ee has sunk from 50 to nearly 0. The magnitude 0.8 times the share 0.5 is the 40 per
    // cent aimed at, above the 30 configured for AA.
    for (int i = 0; i < 200; ++i) {
        controller.SetPhonemeBlendShapes();
        Step();
    }
    EXPECT_FLOAT_EQ(_renderer->GetBlendShapeWeight(2), 30) << "toward 40, held to the shape's full weight";
    EXPECT_NEAR(_renderer->GetBlendShapeWeight(3), 0, 0.01F) << "a sound that is not sounding fades out";

    for (int i = 0; i < 20; ++i) {
        controller.PreviewPhonemeBlendShapes(nullptr, 0.5F);
        Step();
    }
    // Twenty rounds need not finish the fall, so the check asks just that aa has left its limit of
    // 30.
    EXPECT_LT(_renderer->GetBlendShapeWeight(2), 30) << "the preview runs at no magnitude";
    EXPECT_EQ(controller.CalculateMagnitude(nullptr, 0.5F), 0);
}

TEST_F(LipSyncTest, SwitchesItselfOffWithoutASpeaker) {
    LipSyncController& controller = SpawnFace("");
    Step(3);
    ExpectWarning("[LipSyncController]: Speaker is null.");
    ExpectError("[LipSyncController]: Failed preconditions. No lip sync will be performed.");
    EXPECT_FALSE(controller.enabled());
    // Closed stays at 0 and not at 60, which shows that not even the rest pose was written.
    EXPECT_EQ(Weights(), (std::vector<float>{0, 0, 0, 0}));
}

// A collection built without any content already holds 39 entries, with ZH in the last place.
TEST(LipSyncConfiguration, HasAnEntryForEveryPhoneme) {
    const PhonemeBlendShapeWeightCollection phonemes;
    ASSERT_EQ(phonemes.phonemeBlendShapeWeights().size(), 39U);
    EXPECT_EQ(phonemes.phonemeBlendShapeWeights()[38].phoneme(), Phonemes::ZH);
    EXPECT_EQ(BlendShapeWeight().weight(), 50);
}

} // namespace
} // namespace BrindleTools
