/*
 * Exercises dialogue from stored text to spoken line: the parsing of packages and references,
 * their loading and unloading, the choice of a speaker and the time a line takes. Parsing tests
 * read JSON and look at the resulting objects or the error, and several of them need no running
 * game. Playback tests start a game, spawn speakers and measure real time until the completion
 * callback comes. Loading a package takes frames, so tests step the game between a request and the
 * check of its result.
 */
#include "StoryTest.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/dialogue/DialogueHelper.h"
#include "framework/dialogue/DialogueObjectData.h"
#include "framework/dialogue/DialoguePackage.h"
#include "framework/dialogue/Speaker.h"
#include "framework/state/ProgressManager.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class DialogueTest : public StoryTest {
protected:
    // A second call adds another Fern, which gives two speakers for one character. The frames
    // stepped here let the new components start before the speaker is used.
    static Speaker& SpawnFern() {
        SceneObject& fern = Spawn(R"({ "components": [ { "type": "CharacterInstance", "_characterReference": "Fern" },
                                                       { "type": "AudioSource" }, { "type": "Speaker" } ] })");
        Step(3);
        return *fern.GetComponent<Speaker>();
    }

    /// In real time, until it has completed.
    static double SecondsToPlay(const Shared<LoadedDialogueLine>& line, bool ignorePause = false) {
        // Unscaled time keeps running at time scale 0, so a line that ignores the pause can be
        // measured too.
        const double start = Time::unscaledTimeAsDouble();
        const Pending<> done;
        dialogue().PlayDialogue(line, ignorePause, done.Callback());
        Await("the line", [&] { return done.isDone(); });
        return Time::unscaledTimeAsDouble() - start;
    }

    // The line belongs to no package, so a test can play it without LoadIntro and choose the
    // length of its text freely.
    static Shared<LoadedDialogueLine> Draft(std::string text) {
        return DialogueHelper::ConstructFakeLoadedDialogueLine("Fern", std::move(text));
    }
};

TEST_F(DialogueTest, ReadsThePackagesShortForm) {
    Play();
    LoadIntro();

    EXPECT_EQ(Line("hello")->localizedText(), "Hello: you.");
    EXPECT_EQ(Line("hello")->character().characterReferenceName(), "Fern");
    EXPECT_EQ(Line("hello")->color(), Color::green);
    // The entry "tale" has become two lines, numbered from 1, which carry their own settings.
    EXPECT_EQ(Line("tale.1")->color(), Color::white);
    EXPECT_NE(Line("tale.2")->GetComponentData<HideSubtitleData>(), nullptr);
    EXPECT_EQ(Line("voiced")->recommendedDuration(), Line("voiced")->localizedAudioClip()->length());
    EXPECT_EQ(Choice("wait")->timer(), 0);
    // An unknown id throws, while asking again for a package that is already loaded just answers
    // false.
    EXPECT_THROW(Line("lost"), InvalidArgument);
    EXPECT_FALSE(dialogue().LoadPackage(kCode));
}

TEST_F(DialogueTest, ReadsTheShortFormsOfReferences) {
    // Three entries give four references, because #tale spreads into tale.1 and tale.2 at indexes
    // 0 and 1. The later entries move up by one: hello is at 2 and the draft at 3.
    const auto lines = Read<std::vector<DialogueLineReference>>(R"(["TEST.INTRO1#tale",
        { "line": "test.intro1#hello", "_timingAdjustment": 1 }, { "_draftText": "Fern: Soon." }])");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1].lineId(), "tale.2");
    EXPECT_EQ(lines[2].dialoguePackageCode(), kCode);
    EXPECT_EQ(lines[2].timingAdjustment(), 1);
    EXPECT_FALSE(lines[3].HasLineID());

    const auto ask = Read<DialogueChoiceReference>(R"("TEST.INTRO1#ask")");
    // Writing the reference to JSON and reading it back must keep the options that were filled in
    // from the short form.
    const auto stored = Read<DialogueChoiceReference>(Serialization::ToJson(Instance::Of(ask)).ToString());
    ASSERT_EQ(stored.optionReferences().size(), 3);
    EXPECT_EQ(stored.optionReferences()[2].optionId(), "ask.no");

    // A single reference cannot hold #tale, which stands for two lines, although the list above
    // accepts it. An unknown line and an unknown package fail with the same error type.
    for (const char* wrong : {R"("TEST.INTRO1#tale")", R"("TEST.INTRO1#lost")", R"("LOST#hello")"})
        EXPECT_THROW(Read<DialogueLineReference>(wrong), ContentError) << wrong;
}

TEST_F(DialogueTest, ABadPackageGivesOneErrorWithItsPlace) {
    // Places count from 0, so $.lines.a[1] is the second line of a. In the third case the
    // one-element list a claims the id a.1, and the explicit a.1 collides with it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "lines": { "a": "No name." } })", "$.lines.a: expected \"Name: text\""},
        {R"({ "lines": { "a": ["Fern: Hi.", "Frn: Hi."] } })", "$.lines.a[1]: there is no character \"Frn\""},
        {R"({ "lines": { "a": ["Fern: Hi."], "a.1": "Fern: Hi." } })", "the id \"a.1\" is taken"},
        {R"({ "lines": { "a": { "txet": "Hi." } } })", "\"txet\" is none of"},
        {R"({ "choices": { "c": { "options": { "o": "" } } } })", "$.choices.c.options.o: it has no text"},
        {R"({ "choices": { "c": { "options": { "o": { "text": "O", "if": 3 } } } } })", "$.choices.c.options.o.if"},
        {R"({ "line": {} })", "has no field \"line\""},
    };
    for (const auto& [json, error] : cases) {
        // The same address gets new content in each round, so a result kept from the round before
        // would show up as the wrong error.
        AddContent({{"test/BAD.dialogue", json}});
        EXPECT_EQ(Assets::Load<DialoguePackage>("BAD_DialoguePackage"), nullptr);
        ExpectError(error);
    }
}

TEST_F(DialogueTest, MarksWhatHasNoText) {
    // This is the long stored form, with no localization to go with it. The null in _options is
    // dropped, which makes o the option at index 0.
    AddContent({{"test/OLD_DialoguePackage", R"({ "type": "DialoguePackage", "_code": "old",
        "_lines": [ { "_id": "a", "_chrID": "Fern", "_def": "Draft" } ],
        "_choices": [ { "_id": "c", "_options": [ null, { "_id": "o" } ] } ] })"}});
    const auto& package = *Assets::Load<DialoguePackage>("OLD_DialoguePackage");

    EXPECT_EQ(package.packageCode(), "OLD");
    EXPECT_EQ(package.GetDialogueLine(0).referenceCharacterName(), "Fern");
    // Without a localization the line falls back to its draft behind a marker. The option has no
    // draft to fall back on, so it gets a fixed marker and a warning.
    EXPECT_EQ(package.GetDialogueLine(0).ToLoadedRepresentation(nullptr, nullptr)->localizedText(), "[NL]Draft");
    EXPECT_EQ(package.GetDialogueChoice("c")->ToLoadedRepresentation(nullptr, nullptr)->options()[0]->text(),
              "[NOT LOCALIZED]");
    ExpectWarning("Text Localization not found for option o.");
    EXPECT_THROW(package.GetDialogueLine(1), InvalidArgument);
}

TEST_F(DialogueTest, ChecksCodesAndDerivesAddresses) {
    Play();
    auto& package = Assets::Create<DialoguePackage>();
    package.setPackageCode("xxtest-intro1xx");
    package.setPackageCode("abc");
    // The refused code leaves the former one in place, which was stored in capitals.
    ExpectError("Attempting to set a dialogue package code to $abc,");

    EXPECT_EQ(package.packageCode(), "XXTEST-INTRO1XX");
    // The dash and the dot are dropped while the underscore stays, so a-b.c_d becomes ABC_D.
    EXPECT_EQ(DialogueHelper::GetDialoguePackageName("a-b.c_d"), "ABC_D_DialoguePackage.asset");
}

TEST_F(DialogueTest, ALinesDurationFollowsItsLengthInCharacters) {
    Play();
    // 30 letters get 2 seconds, the same as the much shorter line below, while 100 get 5. In UTF-8
    // an é takes two bytes, so a count of bytes would see 200 in the second text.
    EXPECT_EQ(Draft(std::string(30, 'a'))->recommendedDuration(), 2);
    EXPECT_EQ(Draft(Strings::Encode(std::u32string(100, U'é')))->recommendedDuration(), 5);

    const Shared<LoadedDialogueLine> line = Draft("Short.");
    // The adjustment of -0.5 brings the 2 seconds of "Short." down to 1.5: 1.4 seconds after the
    // start is too early, 1.6 is enough. The last argument differs between the calls, so the third
    // check doesn't compare the two strategies on equal terms.
    const DialogueLineReference hurried("", kCode, "hello", -0.5F);
    EXPECT_FALSE(dialogue().NormalWaitStrategy(Time::time() - 1.4F, *line, hurried, true));
    EXPECT_TRUE(dialogue().NormalWaitStrategy(Time::time() - 1.6F, *line, hurried, false));
    EXPECT_FALSE(dialogue().SoftInterruptWaitStrategy(Time::time() - 1.6F, *line, hurried, true));
}

TEST_F(DialogueTest, ADraftStandsInWhileThereIsNoPackage) {
    Play();
    const auto lineOf = [](std::string draft) {
        DialogueLineReference reference;
        reference.UpdateDraftText(std::move(draft));
        const Pending<Shared<LoadedDialogueLine>> line;
        dialogue().GetLine(reference, line.Callback());
        // No frame is stepped before this read, so GetLine has to call back at once for a draft.
        return *line;
    };
    EXPECT_EQ(lineOf("Fern: Hi")->id(), "NOCODE_NOCODE");
    // The text begins right after the colon and keeps its space. An unknown name still gives a
    // line, in red, but a text without a colon gives none.
    EXPECT_EQ(lineOf("Fern: Hi")->localizedText(), " Hi");
    EXPECT_EQ(lineOf("Nobody: Hi")->color(), Color::red);
    EXPECT_FALSE(lineOf("Hi"));
    // A second colon leaves nothing to play. Completion comes before a frame has passed, so the
    // time is exactly 0.
    EXPECT_EQ(SecondsToPlay(lineOf("Fern: a: b")), 0);
}

TEST_F(DialogueTest, LoadsAPackageOnTheFlyOnceForAllWhoAsk) {
    Play();
    const Pending<Shared<LoadedDialogueLine>> first, second, lost;
    // The three requests go out before a frame has run, so the second comes while the package is
    // still loading.
    dialogue().GetLine({"", kCode, "hello"}, first.Callback());
    dialogue().GetLine({"", kCode, "hello"}, second.Callback());
    dialogue().GetLine({"", "lost", "hello"}, lost.Callback());
    Step(5);

    // The warning comes once per request, the lost one included, hence 3. That first and second
    // hold the same pointer shows that they share one loaded package.
    ExpectWarning("was loaded on the fly to play hello.", 3);
    ExpectError("Could not load dialogue package LOST_DialoguePackage.asset. Address: LOST_DialoguePackage");
    EXPECT_TRUE(*first);
    EXPECT_EQ(*first, *second);
    EXPECT_FALSE(*lost);
    EndGame();
    EXPECT_EQ(loadedPackageCount(), 0);
}

TEST_F(DialogueTest, APackageThatIsUnloadedWhileItIsRebuiltStaysUnloaded) {
    Play();
    LoadIntro();
    // The change of language starts a rebuild of the loaded package, and the unload follows before
    // a frame has run. When the rebuild finishes, it must not put the package back.
    localization().SetTextLanguage("fr");
    dialogue().UnloadPackage(kCode);
    Step(3);
    EXPECT_EQ(loadedPackageCount(), 0);
}

TEST_F(DialogueTest, PicksAmongTheSpeakersOfACharacter) {
    Play();
    Speaker& first = SpawnFern();
    Speaker& second = SpawnFern();
    // With no primary speaker set, the one spawned first wins. Names match regardless of case.
    EXPECT_EQ(dialogue().GetSpeaker("FERN"), &first);

    dialogue().SetPrimarySpeaker(second);
    EXPECT_EQ(dialogue().GetSpeaker("fern"), &second);
    // Going off and on again costs second its primary rank and puts it behind first. It is still
    // registered, so it takes over once first is destroyed.
    second.setEnabled(false);
    second.setEnabled(true);
    EXPECT_EQ(dialogue().GetSpeaker("Fern"), &first);
    DestroyNow(first.sceneObject());
    EXPECT_EQ(dialogue().GetSpeaker("Fern"), &second);
    EXPECT_FALSE(dialogue().GetSpeaker("Moss"));
}

TEST_F(DialogueTest, APlainSpeakerEndsItsLineByItself) {
    Play();
    LoadIntro();
    const Speaker& fern = SpawnFern();

    // Nothing here stops the speaker: the callback comes when the line's duration has run out,
    // give or take the frames needed to notice.
    EXPECT_NEAR(SecondsToPlay(Line("hello")), 2, 0.1);
    EXPECT_NEAR(SecondsToPlay(Line("voiced")), Line("voiced")->recommendedDuration(), 0.15);
    EXPECT_FALSE(fern.isSpeaking());
    EXPECT_NEAR(SecondsToPlay(Line("tale.1")), 2, 0.1) << "on a backup speaker";
}

TEST_F(DialogueTest, ANewLineStopsTheOldOneAndGetsItsFullTime) {
    Play();
    Speaker& fern = SpawnFern();
    std::string heard;
    fern.onBeginSpeakingLine.Add([&](const Shared<LoadedDialogueLine>& line) { heard += '+' + line->localizedText(); });
    fern.onStopSpeakingLine.Add([&](const Shared<LoadedDialogueLine>& line) { heard += '-' + line->localizedText(); });

    // Left alone, a would end at 2 seconds. The line b replaces it at 1, so at 2.5 seconds b has
    // used 1.5 of its own 2, and a leftover timer of a would already have stopped it.
    fern.Speak(Draft("a"), false);
    StepSeconds(1);
    fern.Speak(Draft("b"), false);
    StepSeconds(1.5);
    EXPECT_EQ(heard, "+a-a+b");
    dialogue().StopAllSpeakers();
    // This second runs past the point where b would have ended by itself, so a repeated "-b" would
    // show.
    StepSeconds(1);
    EXPECT_EQ(heard, "+a-a+b-b");
}

TEST_F(DialogueTest, WhilePausedABackupSpeaksThroughTheCharactersMixerGroup) {
    AddContent({{"test/Main.mixer", R"({ "groups": { "Voices": {} } })"}});
    Play();
    Speaker& fern = SpawnFern();
    auto* voices = Assets::Load<AudioMixerGroup>("test/Main.mixer#Voices");
    ASSERT_NE(voices, nullptr);
    fern.audioSource()->setOutputGroup(voices);
    Ref<Speaker> backup;
    // The group has to be checked as the line begins, because the backup gives it up when the line
    // is over, as the final checks show.
    Speaker::onBeginSpeaking.Add([&](Speaker& speaker) {
        backup = speaker;
        EXPECT_EQ(speaker.audioSource()->outputGroup(), voices);
    });

    Time::setTimeScale(0);
    EXPECT_NEAR(SecondsToPlay(Draft("Paused."), true), 2, 0.1);
    EXPECT_NE(backup, &fern);
    EXPECT_EQ(backup->audioSource()->outputGroup(), nullptr);
    EXPECT_FALSE(backup->isActiveAndEnabled());
}

TEST_F(DialogueTest, ALoaderKeepsItsPackageWhileItsConditionHolds) {
    AddContent({{"test/Main.progress", R"({ "$labels": ["bt_core"], "states": { "A": "B", "B": "C", "C": null } })"}});
    Play({.registerManagers = [](TestGameInstance& game) { game.RegisterManager<ProgressManager>(); }});
    const auto enter = [](std::string_view state) {
        // The inner quotes turn the address into a JSON string, the short form of a state
        // reference.
        ProgressManager::current()->SetState(Read<ProgressStateReference>(Format("\"test/Main.progress#{0}\"", state)));
        Step(5);
    };
    // The condition holds in B alone, and the loader follows the state both ways: entering B loads
    // the package and moving on to C unloads it.
    Spawn(R"({ "components": [ { "type": "StandaloneDialoguePackageLoader",
        "_dialoguePackage": "test/TEST.INTRO1.dialogue",
        "_conditionToLoadPackage": [ { "inState": "test/Main.progress#B" } ] } ] })");
    Step(5);
    EXPECT_EQ(loadedPackageCount(), 0);
    enter("B");
    EXPECT_EQ(loadedPackageCount(), 1);
    enter("C");
    EXPECT_EQ(loadedPackageCount(), 0);

    // The first loader still exists but is idle in C, so the count of 1 comes from this one.
    // Having no condition, it loads straight away and lets go when destroyed.
    SceneObject& loader = Spawn(R"({ "components": [ { "type": "StandaloneDialoguePackageLoader",
                                                       "_dialoguePackage": "test/TEST.INTRO1.dialogue" } ] })");
    Step(6);
    EXPECT_EQ(loadedPackageCount(), 1);
    DestroyNow(loader);
    EXPECT_EQ(loadedPackageCount(), 0);
}

} // namespace
} // namespace BrindleTools
