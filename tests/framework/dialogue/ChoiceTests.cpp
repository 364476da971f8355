/*
 * Drives a ChoiceManager through the life of a dialogue choice: shown, picked, timed out, paused
 * by priority, interrupted and ended. The fixture starts a game with a recording screen and a
 * chooser on the avatar, and gathers the answer callback and the manager's made and ended events
 * in one string, so a test checks their order as well as their number. The screens keep separate
 * notes of what the manager asked of them. Tests step game time by hand between the calls and
 * compare both records.
 */
#include "StoryTest.h"
#include "engine/ui/Text.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/dialogue/ChoiceManager.h"
#include "framework/dialogue/Chooser.h"
#include "framework/state/IVariableService.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class NotingScreen final : public ChoiceUI<OptionUI> {
    REFLECTED(NotingScreen, ChoiceUI<OptionUI>);

public:
    std::string notes;

    // Reads the text of each widget whether or not it is active, so a widget without an option
    // still gives the template's "-".
    std::string shown() const {
        std::string texts;
        for (const Ref<OptionUI>& widget : _options)
            texts += widget->GetComponent<Text>()->text() + ';';
        return texts;
    }

    void EndChoice() override { notes += "end "; }
    void InterruptChoice() override { notes += "interrupt "; }
    void Pause() override { notes += "pause "; }
    void Resume() override { notes += "resume "; }
};

class AvatarControl final : public PlayerControlManager {
    REFLECTED(AvatarControl, PlayerControlManager);

    // The lookup goes by name, so the fixture has to spawn its Chooser on an object called
    // "Avatar".
    SceneObject* GetPlayableAvatarGameObject() const override { return SceneObject::Find("Avatar"); }
};

DESCRIBE(NotingScreen) {}
DESCRIBE(AvatarControl) {}

class ChoiceTest : public StoryTest {
protected:
    void SetUp() override {
        AddContent({{"test/Option.template",
                     R"({ "text": "-", "components": [ { "type": "OptionUI", "_textObject": "." } ] })"},
                    {"test/Screen.template", R"({
                        "components": [ { "type": "NotingScreen", "_options": ["./A", "./B", "./C"] } ],
                        "children": [ { "name": "A", "extends": "test/Option.template" },
                                      { "name": "B", "extends": "test/Option.template" },
                                      { "name": "C", "extends": "test/Option.template" } ] })"}});
        Play({.registerManagers = [](TestGameInstance& game) {
            game.RegisterManager<AvatarControl>();
            // AvatarControl has to be registered first, because it is fetched here as a
            // constructor argument of the ChoiceManager.
            game.RegisterManager<ChoiceManager>(game.managers()->GetManager<AvatarControl>(), dialogue(),
                                                Assets::Load<NotingScreen>("test/Screen.template"));
        }});
        chooser = SpawnComponent<Chooser>("Avatar");
        LoadIntro();
        choices().onMadeDialogueChoice.Add([this](const auto&, const auto&) { heard += "made "; });
        choices().onEndDialogueChoice.Add([this](const auto&) { heard += "ended "; });
    }

    static ChoiceManager& choices() { return manager<ChoiceManager>(); }

    ChoiceManager::SelectionCallback Listener() {
        // A null option becomes "none", which is how a timeout, an interruption and a failed load
        // show up in heard.
        return [this](const Shared<LoadedDialogueOption>& option) { heard += (option ? option->id() : "none") + ' '; };
    }

    NotingScreen& Show(const Shared<LoadedDialogueChoice>& choice, int priority = 0) {
        choices().ShowDialogueChoice(choice, Listener(), priority);
        // The screen is fetched by id right after the call, so the choice must be listed by then.
        // A choice that starts out paused is found as well.
        return *choices().GetActiveChoice(choice->id()).choiceUI.As<NotingScreen>();
    }

    Ref<Chooser> chooser;
    std::string heard;
};

TEST_F(ChoiceTest, ATimedChoiceHidesAnUnavailableOptionAndTimesOutOnce) {
    const NotingScreen& screen = Show(Choice("ask"));
    // The choice has three options, and the first is unavailable at this point. The other two move
    // up to the first widgets, and the third widget keeps its "-".
    EXPECT_EQ(screen.shown(), "Yes;No;-;");

    // Two seconds at time scale 0 don't count towards the timer: after them and another 0.9 there
    // is still no answer. The next 3 seconds run well past the limit and bring a single "none made
    // ".
    Time::setTimeScale(0);
    StepSeconds(2);
    Time::setTimeScale(1);
    StepSeconds(0.9);
    EXPECT_EQ(heard, "");
    StepSeconds(3);
    EXPECT_EQ(heard, "none made ");
    EXPECT_EQ(screen.notes, "end ");

    // The timeout has already answered the choice, so this pick adds nothing to heard. The choice
    // still counts as available until EndChoice removes it.
    choices().MakeChoice("ask", "ask.yes");
    EXPECT_TRUE(choices().isChoiceAvailable());
    choices().EndChoice("ask");
    EXPECT_EQ(heard, "none made ended ");
    EXPECT_FALSE(choices().isChoiceAvailable());
    StepSeconds(5.1);
    EXPECT_FALSE(screen.isActiveAndEnabled());
}

TEST_F(ChoiceTest, AnIndexCountsHiddenOptionsWhichAreRefused) {
    int picks = 0;
    chooser->onChoiceMade.Add([&] { ++picks; });
    Show(Choice("ask"));

    // Index 0 is ask.again, which stays hidden until Story.met is true. The index counts it all
    // the same, so the first call is refused instead of picking the next option, and the same call
    // works once the variable is set.
    chooser->MakeChoice("ask", 0);
    EXPECT_EQ(heard, "");
    services().GetVariableService()->SetSharedVariableByName<SharedBool>("Story.met", true);
    chooser->MakeChoice("ask", 0);
    EXPECT_EQ(heard, "ask.again made ");
    // The chooser's own event fires for the refused pick too, hence 2, while the manager announces
    // one.
    EXPECT_EQ(picks, 2);
}

TEST_F(ChoiceTest, ACallbackMayEndItsChoiceAndShowTheNext) {
    choices().ShowDialogueChoice(Read<DialogueChoiceReference>(R"("TEST.INTRO1#ask")"),
                                 [this](const Shared<LoadedDialogueOption>& option) {
                                     // This callback runs before the manager's made event, so
                                     // "ended" lands between the two in heard. The manager has to
                                     // cope with its list changing while it is still answering.
                                     Listener()(option);
                                     choices().EndChoice("ask");
                                     Show(Choice("wait"));
                                 });
    auto& screen = *choices().GetActiveChoice("ask").choiceUI.As<NotingScreen>();

    // The unknown id is ignored, ask.no is taken, and ask.yes comes when the choice is gone. The
    // choice "wait" has no time limit, so the 3 seconds add no "none".
    screen.OnOptionClicked("ask", "ask.lost");
    screen.OnOptionClicked("ask", "ask.no");
    screen.OnOptionClicked("ask", "ask.yes");
    StepSeconds(3);

    EXPECT_EQ(heard, "ask.no ended made ");
    ASSERT_EQ(chooser->currentChoices().size(), 1);
    EXPECT_EQ(chooser->currentChoices()[0].choice->id(), "wait");
}

TEST_F(ChoiceTest, OnlyTheLatestOfTheHighestPriorityIsLive) {
    const auto make = [](std::string id) {
        return MakeShared<LoadedDialogueChoice>(id, 0, false, LoadedDialogueChoice::Options());
    };
    // With priorities 5, 1 and 5 the order becomes second, first, low: a newcomer goes ahead of
    // its equals and pauses the one that was live.
    const NotingScreen& first = Show(make("first"), 5);
    const NotingScreen& low = Show(make("low"), 1);
    const NotingScreen& second = Show(make("second"), 5);
    EXPECT_EQ(choices().currentChoices()[1].choice->id(), "first");

    // Ending a paused choice wakes nobody, as second is still live. When second ends, low is the
    // one left to resume.
    choices().EndChoice("first");
    EXPECT_EQ(low.notes, "pause ");
    choices().EndChoice("second");
    EXPECT_EQ(first.notes, "pause end ");
    EXPECT_EQ(second.notes, "end ");
    EXPECT_EQ(low.notes, "pause resume ");
}

TEST_F(ChoiceTest, AnInterruptedChoiceAnswersSilentlyAndLeavesNoTimerBehind) {
    const NotingScreen& screen = Show(Choice("ask"));
    StepSeconds(0.8);
    choices().InterruptCurrentChoice("ask");
    EXPECT_EQ(screen.notes, "interrupt ");

    // The second showing starts a fresh timer. By the end 1.6 seconds have passed since the first
    // one, more than its limit, so a leftover timer would have added another answer.
    Show(Choice("ask"));
    StepSeconds(0.8);
    EXPECT_EQ(heard, "none ");
}

TEST_F(ChoiceTest, AChoiceThatCannotBeLoadedIsAnsweredWithoutAnOption) {
    choices().ShowDialogueChoice(DialogueChoiceReference("", "LOST", "ask"), Listener());
    Step(3);

    ExpectError("Could not load dialogue package");
    ExpectError("Choice was fired but could not be loaded.");
    EXPECT_EQ(heard, "none ");
    EXPECT_FALSE(choices().isChoiceAvailable());
}

TEST_F(ChoiceTest, WithoutAChooserItStillTimesOut) {
    DestroyNow(chooser->sceneObject());
    Show(Choice("ask"));
    ExpectError("Choice was fired but no Chooser could be found.");
    StepSeconds(1.1);
    EXPECT_EQ(heard, "none made ");
}

TEST_F(ChoiceTest, AChoiceMayBringAScreenOfItsOwn) {
    AddContent({{"test/Own.template", R"({ "extends": "test/Screen.template", "name": "Own" })"},
                {"test/OWN.dialogue", R"({ "choices": { "c": { "options": { "o": "O" },
                    "data": [ { "type": "ChoiceUIData", "_choiceUI": "test/Own.template" } ] } } })"}});
    dialogue().LoadPackage("OWN");
    Step(6);
    choices().ShowDialogueChoice(DialogueChoiceReference("", "OWN", "c"), Listener());
    // A Ref turns false once its object is destroyed, which the last check relies on. The suffix
    // shows that the screen is an instance of the template named in the choice's data.
    const Ref<ChoiceUIBase> screen = choices().GetActiveChoice("c").choiceUI;
    EXPECT_EQ(screen->name(), "Own(Clone)");

    choices().EndChoice("c");
    StepSeconds(5.1);
    // A screen that came with the choice is destroyed after the delay, whereas the shared one in
    // the first test is merely disabled.
    EXPECT_FALSE(screen);
}

} // namespace
} // namespace BrindleTools
