/*
 * Tests the turns of the second island's story that need a set-up of their own: juicing, the
 * statue, refused TNT, restarts at awkward moments, a colony that has died out, and the cards for
 * two bought buildings. The tests open a branch by setting story flags or spawning items, then
 * step the game until a flag, a count or a line of console text shows how it went. Listen gathers
 * console text while it waits and Said searches what was gathered, so a line can only be found if
 * a Listen was running while it was on show.
 */
#include "game/ui/story/SystemMessagePanels.h"
#include "game/world/structures/WorldStructureJuicer.h"
#include "play/story/WorksIsland.h"

#include <set>

namespace Testing {
namespace {

using namespace Tarn;
using namespace WorksIsland;

/// Parts of the works island that the two routes through it pass too quickly to see.
class WorksIslandParts : public testing::Test, public Works {
protected:
    /// Goes along with the story until `done`, keeping what the console says.
    static void Listen(std::string_view what, const std::function<bool()>& done, double maxSeconds = 60) {
        // The condition doubles as the sampler: texts are collected each time Follow asks whether
        // it is done.
        Follow(
            what,
            [&] {
                for (const Ref<Text>& text : panel<ConsoleTextBox>().GetComponentsInChildren<Text>()) {
                    if (text && !text->text().empty())
                        said.insert(text->text());
                }
                // Asked after the texts are kept, so a `done` that itself calls Said already sees
                // the text now on show.
                return done();
            },
            maxSeconds);
    }
    // Part of a line is enough, but the words must stand together in one Text.
    static bool Said(std::string_view words) {
        return std::ranges::any_of(said,
                                   [&](const std::string& line) { return line.find(words) != std::string::npos; });
    }
    // Static because Listen and Said are. A set, since the same text is met again at check after
    // check; a line stays in it after leaving the screen.
    static inline std::set<std::string> said;
};

TEST_F(WorksIslandParts, TheJuicerRecordsTheLivingAloneAndTheConsoleSpeaksOfTheSecond) {
    ArriveOnTheWorksIsland();
    Await("the colony ashore", [] { return Bool("SecondIsland.arrived_spawned"); });
    WorldInteractable* juicer = world().SpawnItem("juicer", Vector3(5, 0, -4)).Get();
    ASSERT_TRUE(juicer);
    auto& juicing = dynamic_cast<WorldStructureJuicer&>(*juicer);

    // A body was dead already: juicing it is grim, and no flag.
    world().SpawnCorpse(Vector3(3, 0, -4), QuimbleCauseOfDeath::Starvation);
    WorldInteractable* body = First<WorldInteractable>("corpse");
    ASSERT_TRUE(body);
    // The handlers are called directly, so the test need not steer a body or a quimble into the
    // juicer.
    EXPECT_TRUE(juicing.OnWorldInteractableCollisionEvent(*body));
    StepSeconds(1);
    EXPECT_GE(Count("quimblejuice"), 1);
    EXPECT_FALSE(Bool("SecondIsland.two_juiced"));

    // A living one this time: the same machine now sets the flag that the corpse left alone.
    juicing.OnQuimbleDroppedEvent(SomeQuimble());
    StepSeconds(0.5);
    EXPECT_TRUE(Bool("SecondIsland.two_juiced"));
    Listen("the console's word on it, and its question", [] { return surePressed == 1; });
    EXPECT_TRUE(Said("That was not an apple."));
    // One living quimble is not enough for this flag or for the second speech; the next drop
    // brings that speech.
    EXPECT_FALSE(Bool("SecondIsland.due_juiced"));
    EXPECT_FALSE(Said("Again."));

    juicing.OnQuimbleDroppedEvent(SomeQuimble());
    Listen("the second", [] { return Bool("SecondIsland.told_juiced_again"); });
    EXPECT_TRUE(Said("Again."));
    EXPECT_EQ(surePressed, 1) << "It is asked once.";
}

TEST_F(WorksIslandParts, TheStatueBringsTheOldPhotographAsTheTheatreDoes) {
    ArriveOnTheWorksIsland();
    SharedBoolReference("SecondIsland.told_play").setValue(true);
    ASSERT_TRUE(world().SpawnItem("statue", Vector3(-5, 0, -4)));
    bool flickered = false;
    Listen("the statue's part", [&] {
        // Latched at each check, because the panel may be hidden again by the time play_done is
        // set.
        flickered = flickered || panel<FlickerPanel>().IsVisible();
        return Bool("SecondIsland.play_done");
    });
    EXPECT_TRUE(Bool("SecondIsland.two_statue"));
    EXPECT_TRUE(flickered);
    EXPECT_TRUE(Said("Another keeper."));
}

TEST_F(WorksIslandParts, AGameClosedWhileTheColonyComesAshoreBringsOnlyTheRestAshoreAfterwards) {
    BeginGame();
    // The greeting is stopped and the leaving flag set by hand, which skips the first island and
    // goes straight to the recap.
    SceneObject::Find("Story/Greeting")->GetComponent<BrindleScriptPlayer>()->StopAll(true);
    SharedBoolReference("FirstIsland.leaving").setValue(true);
    Await("the recap", [] { return IsShown("Recap/Window/Continue") && !controller().isHandlingGameTransition(); }, 60);
    Tap("Recap/Window/Continue");
    const int carried = SharedIntReference("Story.carried").value();
    // Saving at two ashore needs at least one more at sea, hence three or more.
    ASSERT_GE(carried, 3);
    Await("the first two ashore", [] { return population() >= 2; }, 60);
    // Guards the set-up: had everyone landed already, the save would not fall in the middle of the
    // landing.
    ASSERT_LT(population(), carried);
    EXPECT_FALSE(Bool("SecondIsland.arrived_spawned")) << "Not while some are still at sea.";
    ASSERT_TRUE(SaveGame());

    EndGame();
    ContinueGame();
    Await("the rest ashore", [] { return Bool("SecondIsland.arrived_spawned"); }, 30);
    // Leaves time for one too many to show up. With 5 carried and 2 saved ashore, landing
    // everybody again would give 7 where 5 is expected.
    StepSeconds(1);
    EXPECT_EQ(population(), carried);
}

// The plunger refuses without a mine on the island: the keeper is told so, and no blast is recorded or spoken of. Once
// a mine stands, the same TNT goes off, and the console says whom it met.
TEST_F(WorksIslandParts, ATapOnTntThatWillNotGoOffIsNoBlast) {
    ArriveOnTheWorksIsland();
    Follow("the welcome", [] { return Bool("SecondIsland.told_welcome"); });
    SharedBoolReference("SecondIsland.told_factory").setValue(true);
    SharedBoolReference("SecondIsland.told_mined").setValue(true);
    ASSERT_EQ(Count("mine"), 0);
    // Kept as a Ref because the TNT may vanish when it goes off; the checks below read an empty
    // Ref as just that.
    const Ref<WorldInteractable> tnt = world().SpawnItem("tnt", Vector3(6, 0, -1));
    ASSERT_TRUE(tnt);
    LookAt(tnt->transform().position());
    // Tries up to three times and gives each try 2 seconds, so 6 at most. When no point on the
    // screen meets the TNT, that try only waits. It gives up early once the TNT is gone.
    const auto tap = [&tnt](const std::function<bool()>& until) {
        for (int attempt = 0; attempt < 3 && tnt; ++attempt) {
            if (const std::optional<Vector2> onIt = WhereATapMeets(*tnt, tnt->transform().position()))
                TapAt(*onIt);
            if (StepUntil(until, 2))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(tap([] { return panel<FakeErrorPanel>().IsVisible(); })) << "The plunger refuses.";
    EXPECT_FALSE(IsLit(*tnt));
    const float since = Time::unscaledTime();
    // Nothing is expected, so there is no event to wait for: it listens for 8 seconds of unscaled
    // time, long enough for a wrong line to be caught.
    Listen("a while", [since] { return Time::unscaledTime() - since > 8; });
    EXPECT_FALSE(Bool("SecondIsland.two_blasted_clean"));
    EXPECT_FALSE(Said("Nothing but rock."));
    ASSERT_TRUE(tnt) << "It did not go off.";

    ASSERT_TRUE(world().SpawnItem("mine", Works::PlaceOf("mountain_node_copper")));
    StepSeconds(0.5);
    // A fuse that is burning and TNT that is already gone both count as having worked.
    EXPECT_TRUE(tap([&tnt] { return !tnt || IsLit(*tnt); }));
    // Which line comes depends on whether somebody stood near, and the test does not arrange that,
    // so either line and either flag will do.
    Listen("the blast", [] { return Said("Nothing but rock.") || Said("Some of them were standing there."); });
    EXPECT_TRUE(Bool("SecondIsland.two_blasted_clean") || Bool("SecondIsland.two_blasted_near"));
}

// The keeper answered Go, and the game was closed before the colony set out: the answer stands.
TEST_F(WorksIslandParts, GoAnsweredBeforeARestartIsNotAskedAgain) {
    ArriveOnTheWorksIsland();
    Follow("the welcome", [] { return Bool("SecondIsland.told_welcome") && Bool("SecondIsland.arrived_spawned"); });
    answers = {"Go"};
    SharedBoolReference("SecondIsland.due_readout").setValue(true);
    Follow("the answer", [] { return Bool("SecondIsland.chose_go"); });
    // The save has to fall between the answer and the departure, or the restart would prove
    // nothing.
    ASSERT_FALSE(Bool("SecondIsland.leaving"));
    ASSERT_TRUE(SaveGame());

    EndGame();
    ContinueGame();
    // A different answer is lined up, so that asking again would show: `answered` would no longer
    // be empty.
    answers = {"Make them stay and work"};
    // Drops the Go from before the restart; whatever is in the list afterwards was asked after it.
    answered.clear();
    Follow("the rest of the readout", [] { return Bool("SecondIsland.leaving"); });
    EXPECT_THAT(answered, testing::IsEmpty());
    EXPECT_FALSE(Bool("SecondIsland.two_kept_working"));
    EXPECT_EQ(SharedIntReference("Story.carried").value(), population()) << "All of them go.";
}

// The dead station was tapped as the last of them died: the forecast waits for the spare egg to hatch, so that the
// colony that sets out is never none.
TEST_F(WorksIslandParts, TheForecastWaitsUntilOneLivesAgain) {
    ArriveOnTheWorksIsland();
    Follow("the welcome", [] { return Bool("SecondIsland.told_welcome") && Bool("SecondIsland.arrived_spawned"); });
    answers = {"Go"};
    // Copied first, so that the walk does not depend on what a death does to the list of active
    // quimbles.
    std::vector<Ref<Quimble>> colony;
    for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles())
        colony.push_back(quimble);
    for (const Ref<Quimble>& quimble : colony)
        quimble->Die(QuimbleCauseOfDeath::Starvation);
    SharedBoolReference("SecondIsland.due_readout").setValue(true);
    bool askedWhileNone = false;
    Follow(
        "the spare egg, and the forecast",
        [&] {
            // Checked all along the way, since an answer given while nobody lived could not be
            // told from a later one at the end.
            askedWhileNone = askedWhileNone || (population() == 0 && !answered.empty());
            return Bool("SecondIsland.leaving");
        },
        180);
    EXPECT_FALSE(askedWhileNone);
    // The equality below would also hold for 0 and 0, so the lower bound is needed as well.
    EXPECT_GE(SharedIntReference("Story.carried").value(), 1);
    EXPECT_EQ(SharedIntReference("Story.carried").value(), population());
}

TEST_F(WorksIslandParts, TheTownhousesCardComesOnceItHasBeenBought) {
    ArriveOnTheWorksIsland();
    // One entry for each showing of the Townhouse card, so the single expected `true` says both
    // that it came once and that the purchase came first.
    std::vector<bool> boughtWhenShown;
    const Ref<ItemUnlockPanel> card = manager<UIManager>().itemUnlockPanel();
    ASSERT_TRUE(card);
    card->onShownEvent().Add([card, &boughtWhenShown] {
        // The panel's other showings are passed over: one counts only when a text on it is exactly
        // the title.
        const auto texts = card->GetComponentsInChildren<Text>();
        if (std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->text() == "Townhouse"; }))
            boughtWhenShown.push_back(Bool("ItemUnlocks.dwelling2"));
    });
    PlayTheWorksIsland(*this, kKind, "quota");
    EXPECT_THAT(boughtWhenShown, testing::ElementsAre(true));
}

// The cruel keeper buys the refinery against the smoke: its card comes once, after the buying and before it is built.
TEST_F(WorksIslandParts, TheRefinerysCardComesOnceItHasBeenBought) {
    ArriveOnTheWorksIsland();
    // The state at the moment the card is shown. Read at the end of the route, it could not tell
    // which came first.
    struct Shown {
        bool bought;
        int built;
    };
    std::vector<Shown> shown;
    const Ref<ItemUnlockPanel> card = manager<UIManager>().itemUnlockPanel();
    ASSERT_TRUE(card);
    card->onShownEvent().Add([card, &shown] {
        const auto texts = card->GetComponentsInChildren<Text>();
        if (std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->text() == "Refinery"; }))
            shown.push_back({Bool("ItemUnlocks.factory2"), Count("factory2")});
    });
    PlayTheWorksIsland(*this, kCruel, "smoke");
    // Asserted rather than expected, because the lines below index the first entry.
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_TRUE(shown[0].bought);
    EXPECT_EQ(shown[0].built, 0);
    EXPECT_TRUE(Bool("SecondIsland.two_refinery"));
}

} // namespace
} // namespace Testing
