#pragma once

#include "engine/ui/Button.h"
#include "game/flow/TarnGameController.h"
#include "game/ui/UIManager.h"
#include "game/ui/menus/ChapterPanels.h"
#include "game/ui/menus/GameOverPanels.h"
#include "game/ui/readouts/InfoDeskCanvas.h"
#include "game/ui/story/CaptchaMinigame.h"
#include "game/ui/story/StoryPrompts.h"
#include "game/world/input/InputManager.h"
#include "game/world/structures/IWorldStructure.h"
#include "game/world/structures/MarketUIPanel.h"
#include "play/story/StoryPlayer.h"
#include "support/TestDrawing.h"

// The scripted keeper of the works island.
//
// PlayTheWorksIsland(player, route, stop) plays the act through touches from wherever it stands (just arrived, or
// continued after a restart anywhere in it) to the moment the move to the second recap begins. It returns early once a
// part is over and `stop` holds, or, given the name of one of kSteps instead, once that part is over, so that the
// caller can close the game there and continue it.
// Works::ArriveOnTheWorksIsland() is the act's own way in: a new game whose first island is over at once.
namespace Testing::WorksIsland {

using namespace Tarn;
using Murmel::MusicManager;
using testing::HasSubstr;

/// Plays the works island through touches, from the recap that leads to it to the recap that follows it.
class Works : public Player {
public:
    /// Whether no building stands that near to that place.
    static bool IsAwayFromBuildings(Vector3 at, float away) {
        return std::ranges::none_of(
            world().GetAllWorldInteractables<WorldInteractable>(), [&](const Ref<WorldInteractable>& item) {
                return dynamic_cast<const IWorldStructure*>(item.Get()) && item->nameId() != "rock" &&
                       item->nameId().find("node") == std::string::npos &&
                       (item->transform().position() - at).magnitude() < away;
            });
    }

    /// Whether no Quimble but that one stands that near to that place.
    static bool IsAwayFromOthers(const Quimble& one, Vector3 at, float away) {
        return std::ranges::none_of(quimbles().GetAllActiveQuimbles(), [&](const Ref<Quimble>& quimble) {
            return quimble.Get() != &one && (quimble->cachedPosition() - at).magnitude() < away;
        });
    }

    /// Whether it is out in the open, away from the buildings, where the TNT can be set down by it.
    static bool IsInTheOpen(const Quimble& quimble) {
        return !quimble.IsHomed() && IsAwayFromBuildings(quimble.cachedPosition(), 3);
    }

    /// How far the TNT's blast reaches.
    static constexpr float kBlastReach = 3;

    /// One out in the open, and one that has not moved for a moment, as when it eats or dozes, if there is one.
    static Quimble* InTheOpen() {
        std::vector<std::pair<Ref<Quimble>, Vector3>> seen;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles())
            seen.emplace_back(quimble, quimble->cachedPosition());
        StepSeconds(0.6);
        Quimble* open = nullptr;
        for (const auto& [quimble, at] : seen) {
            if (!quimble || !IsInTheOpen(*quimble))
                continue;
            if ((quimble->cachedPosition() - at).magnitude() < 0.05F)
                return quimble.Get();
            open = quimble.Get();
        }
        return open;
    }

    /// Along the ground towards the camera: what stands on that side of a thing is drawn over it, and meets a tap
    /// first.
    static Vector3 TowardsTheCamera() {
        Vector3 back = -CameraUtility::mainCamera()->transform().forward();
        back.y = 0;
        return back.normalized();
    }

    /// What a tap at that point of the screen meets in the world, if anything.
    static WorldInteractable* MetByATap(Vector2 point) {
        return dynamic_cast<WorldInteractable*>(manager<InputManager>().GetWorldInteractableAtScreenPos(point));
    }

    /// Whether that place is bare ground in sight: a tap there meets nothing, and no building, rock, node or tree
    /// stands near enough to hide what is set down there.
    static bool IsOpenGround(Vector3 place) {
        if (!IsInSight(place) || MetByATap(OnScreen(place + Vector3(0, 0.3F, 0))))
            return false;
        return std::ranges::none_of(
            world().GetAllWorldInteractables<WorldInteractable>(), [&](const Ref<WorldInteractable>& item) {
                return item && !dynamic_cast<const Quimble*>(item.Get()) && item->nameId() != "apple" &&
                       item->nameId() != "pollution" && (item->transform().position() - place).magnitude() < 1.6F;
            });
    }

    /// The first open place in front of that one, or to either side of it, that `fits`; none if all are taken.
    static std::optional<Vector3> OpenGroundBeside(Vector3 place, float away,
                                                   const std::function<bool(Vector3)>& fits = {}) {
        const Vector3 front = TowardsTheCamera() * away;
        const Vector3 side = Vector3::Cross(Vector3::up, front);
        for (const Vector3 offset :
             {front, (front + side).normalized() * away, (front - side).normalized() * away, side, -side}) {
            if (IsOpenGround(place + offset) && (!fits || fits(place + offset)))
                return place + offset;
        }
        return std::nullopt;
    }

    /// Whether the TNT's fuse burns: its countdown shows above it.
    static bool IsLit(const WorldInteractable& tnt) {
        const Transform* timer = tnt.transform().Find("Timer");
        return timer && timer->sceneObject().activeSelf();
    }

    /// A point of the screen where a tap meets that thing and nothing in front of it, if there is one.
    static std::optional<Vector2> WhereATapMeets(const IWorldInteractable& item, Vector3 at) {
        for (const float up : {0.3F, 0.15F, 0.45F, 0.05F}) {
            const Vector2 point = OnScreen(at + Vector3(0, up, 0));
            if (manager<InputManager>().GetWorldInteractableAtScreenPos(point) == &item)
                return point;
        }
        return std::nullopt;
    }

    /// Taps the TNT where the tap meets it and nothing in front of it, until it is lit.
    static void Light(WorldInteractable& tnt) {
        const Ref<WorldInteractable> lit(&tnt);
        for (int attempt = 0; attempt < 3 && lit && !IsLit(*lit); ++attempt) {
            if (!IsInSight(lit->transform().position()))
                LookAt(lit->transform().position());
            const std::optional<Vector2> onIt = WhereATapMeets(*lit, lit->transform().position());
            if (!onIt) {
                // Someone walks in front of it: wait until they have passed.
                StepSeconds(0.5);
                continue;
            }
            TapAt(*onIt);
            Step(2);
        }
        if (!lit || !IsLit(*lit))
            Photograph("tnt_unlit");
        EXPECT_TRUE(lit && IsLit(*lit)) << "The tap met the TNT.";
    }

    /// Sets the TNT down there and lights it, does what `lit` does meanwhile, and waits for the blast.
    static void Blast(Vector3 where, const std::function<void(Vector3)>& lit = {}) {
        std::vector<Ref<WorldInteractable>> before;
        for (const Ref<WorldInteractable>& item : world().GetAllWorldInteractables<WorldInteractable>()) {
            if (item->nameId() == "tnt")
                before.push_back(item);
        }
        DragOut("tnt", [where] { return where; }, 0.3);
        WorldInteractable* tnt = nullptr;
        for (const Ref<WorldInteractable>& item : world().GetAllWorldInteractables<WorldInteractable>()) {
            if (item->nameId() == "tnt" && std::ranges::find(before, item) == before.end())
                tnt = item.Get();
        }
        if (!tnt)
            return;
        const Vector3 at = tnt->transform().position();
        Light(*tnt);
        if (lit)
            lit(at);
        Photograph("tnt_lit");
        static_cast<void>(StepUntil([] { return Count("tnt") == 0 || panel<ConsoleTextBox>().IsVisible(); }, 4));
        Photograph("tnt_blast");
        Await("the blast", [] { return Count("tnt") == 0; }, 10);
        StepSeconds(2);
    }

    /// The TNT among the Quimbles, or by a rock where nobody stands, near enough to take the rock with it. Answers
    /// whether it found where to set it.
    static bool BlastOnce(bool amongThem) {
        if (amongThem) {
            // The TNT goes down on open ground in front of one out in the open; once it is lit, the others run from
            // it, but that one is carried onto it and held there. While the story moves the camera, the keeper waits.
            if (!StepUntil([] { return manager<InputManager>().CanPanCamera(); }, 3))
                return false;
            Quimble* target = InTheOpen();
            if (!target)
                return false;
            const Ref<Quimble> aim(target);
            LookAt(target->cachedPosition());
            // It may have walked on meanwhile.
            const std::optional<Vector3> beside =
                aim && IsInTheOpen(*aim) ? OpenGroundBeside(aim->cachedPosition(), 1.2F,
                                                            [aim](Vector3 at) {
                                                                // The blast takes no building with it, and nobody
                                                                // else: those at work do not run from it.
                                                                return IsAwayFromBuildings(at, kBlastReach + 0.5F) &&
                                                                       IsAwayFromOthers(*aim, at, kBlastReach + 0.5F);
                                                            })
                                         : std::nullopt;
            if (!beside)
                return false;
            Blast(*beside, [aim](Vector3 tnt) {
                if (aim && IsInSight(aim->cachedPosition()))
                    Carry(*aim, tnt + TowardsTheCamera() * 0.4F, [] { return Count("tnt") == 0; });
            });
            return true;
        }
        const Ref<WorldInteractable> rock(LonelyRock());
        if (!rock)
            return false;
        const Vector3 at = rock->transform().position();
        LookAt(at);
        // Open ground is clear of the rock too, yet near enough for the blast to reach it, and no other.
        const std::optional<Vector3> beside = OpenGroundBeside(at, 1.8F, [&rock](Vector3 tnt) {
            return IsAwayFromBuildings(tnt, kBlastReach + 0.5F) &&
                   std::ranges::none_of(
                       world().GetAllWorldInteractables<WorldInteractable>(), [&](const Ref<WorldInteractable>& other) {
                           return other && other != rock && other->nameId() == "rock" &&
                                  (other->transform().position() - tnt).magnitude() < kBlastReach + 0.5F;
                       });
        });
        if (!beside)
            return false;
        const int rocks = Count("rock");
        Blast(*beside);
        EXPECT_TRUE(!rock || rock->isRemoved()) << "The blast took the rock.";
        EXPECT_EQ(Count("rock"), rocks - 1) << "It took that rock alone.";
        // The console looks a moment after the blast before it records whom it met; until then the keeper does not
        // know whether to blast again.
        Await(
            "the console's word on the blast",
            [] { return Bool("SecondIsland.two_blasted_clean") || Bool("SecondIsland.two_blasted_near"); }, 10);
        return true;
    }

    /// Lifts the Quimble with a long press where a tap meets it, carries it over that place, and holds it there until
    /// `letGo`. Answers whether the press met it; where something else stands in front of it for a moment, nothing is
    /// pressed, since a press on the ground would pan the island instead.
    static bool Carry(Quimble& quimble, Vector3 to, const std::function<bool()>& letGo = [] { return true; }) {
        const Ref<Quimble> pressed(&quimble);
        std::optional<Vector2> onIt;
        for (int attempt = 0; attempt < 4 && pressed && !onIt; ++attempt) {
            onIt = WhereATapMeets(*pressed, pressed->cachedPosition());
            if (!onIt)
                Step(3);
        }
        if (!pressed || !onIt)
            return false;
        // The finger is held still until the press lifts it, since one that drifts pans the island instead; then it
        // stays on it while it is pressed, should it walk on.
        const Vector2 offset = *onIt - OnScreen(pressed->cachedPosition());
        Vector2 finger = *onIt;
        FingerDown(finger);
        StepSeconds(0.25);
        for (double held = 0.25; held < 0.7 && pressed; held += kFrameSeconds) {
            finger = OnScreen(pressed->cachedPosition()) + offset;
            FingerMove(finger);
        }
        const Vector2 there = OnScreen(to);
        for (int i = 1; i <= 10; ++i)
            FingerMove(Vector2::Lerp(finger, there, static_cast<float>(i) / 10));
        for (double held = 0; held < 5 && !letGo(); held += kFrameSeconds)
            FingerMove(there);
        FingerUp(there);
        return true;
    }

    /// Carries a Quimble into the juicer: the one nearest to it, wherever it is. Where the two do not fit in one view,
    /// the Quimble is carried part of the way, to the edge of the view on the juicer's side, and the rest next time.
    static void Juice() {
        const WorldInteractable* juicer = First<WorldInteractable>("juicer");
        if (!juicer)
            return;
        const Vector3 into = juicer->transform().position();
        Quimble* nearest = nullptr;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            if (quimble && !quimble->IsHomed() &&
                (!nearest ||
                 (quimble->cachedPosition() - into).magnitude() < (nearest->cachedPosition() - into).magnitude()))
                nearest = quimble.Get();
        }
        if (!nearest)
            return;
        const Ref<Quimble> someone(nearest);
        LookAt((someone->cachedPosition() + into) * 0.5F);
        if (!someone)
            return;
        if (!IsInSight(someone->cachedPosition()))
            LookAt(someone->cachedPosition());
        if (!someone)
            return;
        const Vector3 from = someone->cachedPosition();
        Vector3 to = into;
        if (!IsInSight(into)) {
            const Vector3 way = into - from;
            to = from;
            for (const float part : {0.75F, 0.5F, 0.3F, 0.15F}) {
                if (IsInSight(from + way * part)) {
                    to = from + way * part;
                    break;
                }
            }
        }
        if (Carry(*someone, to))
            StepSeconds(1);
    }

    /// Answers the question that follows the first juicing: the No runs away, so the Yes is what is left.
    static void AnswerSure() {
        StepSeconds(1);
        Photograph("are_you_sure");
        TapOn(*panel<AreYouSurePanel>().transform().Find("Window/Yes"));
        StepSeconds(1);
        ++surePressed;
    }
    static inline int surePressed = 0;

    /// The colony is lost: the keeper reads the game over and goes on.
    static void GoOnFromTheGameOver() {
        StepSeconds(1);
        Photograph("game_over");
        TapOn(*panel<GameOverPanel>().transform().Find("Window/Continue"));
        StepSeconds(1);
    }

    /// Taps the egg that fell after the colony was lost, until it hatches.
    static void TapTheSpareEgg() {
        if (const WorldInteractable* egg = First<WorldInteractable>("egg"))
            TapWorld(egg->transform().position() + Vector3(0, 0.3F, 0));
        else
            StepSeconds(0.5);
    }

    static bool Bool(const std::string& variable) { return SharedBoolReference(variable).value(); }
    static std::string Goal() { return GoalOnHud(); }

    /// A new game whose first island is over at once: the act begins as the recap after the first island hands over.
    static void ArriveOnTheWorksIsland() {
        BeginGame();
        SceneObject::Find("Story/Greeting")->GetComponent<BrindleScriptPlayer>()->StopAll(true);
        SharedBoolReference("FirstIsland.leaving").setValue(true);
        Await(
            "the recap", [] { return IsShown("Recap/Window/Continue") && !controller().isHandlingGameTransition(); },
            60);
        StepSeconds(0.5);
        Tap("Recap/Window/Continue");
        Await("the works island", [] { return InState("Two") && !controller().isHandlingGameTransition(); }, 60);
    }

    /// Drags the island until that place is near the middle of the screen. The finger goes across the middle, on open
    /// ground: where the place lies under the toolbar or the HUD, a drag from there would not move the island.
    static void LookAt(Vector3 position) {
        const Vector2 middle(640, 400);
        for (int drag = 0; drag < 6 && (OnScreen(position) - middle).magnitude() > 120; ++drag) {
            Vector2 away = OnScreen(position) - middle;
            if (away.magnitude() > 360)
                away = away.normalized() * 360;
            DragFinger(middle + away * 0.5F, middle - away * 0.5F, 20);
            StepSeconds(0.5);
        }
    }

    /// Where the first item of that kind stands on the island, as the world lists it. The island's own buildings are
    /// built anew from the save when a game is continued, so they are found by what they are, not by where the scene
    /// put them.
    static Vector3 PlaceOf(std::string_view nameId) {
        const WorldInteractable* item = First<WorldInteractable>(nameId);
        if (!item)
            throw InvalidOperation(Format("There is no {0} on the island.", nameId));
        return item->transform().position();
    }

    static void TapWorld(Vector3 position) {
        if (!IsInSight(position))
            LookAt(position);
        TapAt(OnScreen(position));
        StepSeconds(0.5);
    }

    /// Taps the desk once the console is silent, and the registry's button on its panel. A desk tapped again while
    /// the console speaks of the registry would open its panel once more, and it would stay open over the island.
    static void Register(std::string_view name) {
        const Vector3 desk = PlaceOf("info_desk");
        FollowStory(
            "the desk's panel",
            [&] {
                if (!panel<NameInputPanel>().IsVisible() && !panel<InfoDeskCanvas>().IsVisible() &&
                    !panel<ConsoleTextBox>().IsVisible())
                    TapWorld(desk + Vector3(0, 0.6F, 0));
                if (panel<InfoDeskCanvas>().IsVisible()) {
                    StepSeconds(0.5);
                    Photograph("info_desk");
                    TapOn(*Hud("Info Desk/Window/1"));
                    StepSeconds(0.5);
                }
                return panel<NameInputPanel>().IsVisible();
            },
            60);
        StepSeconds(1);
        Tap("NameInput(Clone)/Window/Prompt/Input");
        TypeText(std::string(name));
        Photograph("name_input");
        Tap("NameInput(Clone)/Window/Prompt/Submit");
        StepSeconds(0.5);
        Tap("NameInput(Clone)/Window/Confirm/Yes");
        StepSeconds(0.5);
        EXPECT_EQ(SharedStringReference("Player.name").value(), name);
    }

    /// Selects the cells whose answer is `which` (true: the squares asked for), and verifies.
    static void AnswerCaptcha(bool asked) {
        CaptchaMinigame& captcha = panel<CaptchaMinigame>();
        int index = 0;
        for (const Ref<CaptchaButton>& cell : captcha.captchaButtons()) {
            const bool bottomRow = index++ >= 6;
            if (cell && cell->sceneObject().activeInHierarchy() && bottomRow == asked)
                TapOn(*cell);
            StepSeconds(0.2);
        }
        Photograph(asked ? "captcha" : "captcha_contrary");
        Tap("Captcha(Clone)/Window/Verify");
        StepSeconds(1);
    }

    /// Goes along with the story until `done`, closing the glitchy message and the captcha's second question too.
    /// Between the console's lines it does what `act` does, and feeds the hungry.
    static void Follow(std::string_view what, const std::function<bool()>& done, double maxSeconds = 120,
                       const std::function<void()>& act = {}) {
        FollowStory(
            what,
            [&] {
                if (done())
                    return true;
                if (panel<GlitchySystemMessagePanel>().IsVisible()) {
                    StepSeconds(1.5);
                    Photograph("glitchy_message");
                    TapAt(kEmptyGround);
                    StepSeconds(0.5);
                    return done();
                }
                if (panel<FlickerPanel>().IsVisible())
                    Photograph("flicker");
                if (panel<AreYouSurePanel>().IsVisible()) {
                    AnswerSure();
                    return done();
                }
                if (panel<GameOverPanel>().IsVisible()) {
                    GoOnFromTheGameOver();
                    return done();
                }
                if (population() == 0) {
                    TapTheSpareEgg();
                    return done();
                }
                FeedTheHungry();
                if (act && !done() && !panel<ConsoleTextBox>().IsVisible() && !DismissPanels()) {
                    // A touch that moved the console's lines on may have opened the market behind them, which holds
                    // the camera: the keeper shuts it before going on.
                    if (panel<MarketUIPanel>().IsVisible())
                        TapOn(*panel<MarketUIPanel>().transform().Find("Window/Close"));
                    else
                        act();
                }
                return done();
            },
            maxSeconds);
    }

    /// The Quimble with the most others within three steps of it.
    static Quimble& Crowded() {
        Quimble* crowded = &SomeQuimble();
        int most = -1;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            int near = 0;
            for (const Ref<Quimble>& other : quimbles().GetAllActiveQuimbles())
                near += (other->cachedPosition() - quimble->cachedPosition()).magnitude() < 3 ? 1 : 0;
            if (near > most) {
                most = near;
                crowded = quimble.Get();
            }
        }
        return *crowded;
    }

    /// A rock with no Quimble and no building within five steps of it, if there is one.
    static WorldInteractable* LonelyRock() {
        const Vector3 mine = First<WorldInteractable>("mine")->transform().position();
        for (const Ref<WorldInteractable>& rock : world().GetAllWorldInteractables<WorldInteractable>()) {
            if (rock->nameId() != "rock" || (rock->transform().position() - mine).magnitude() < 6)
                continue;
            const bool alone =
                std::ranges::none_of(quimbles().GetAllActiveQuimbles(), [&](const Ref<Quimble>& quimble) {
                    return (quimble->cachedPosition() - rock->transform().position()).magnitude() < 5;
                });
            if (alone)
                return rock.Get();
        }
        return nullptr;
    }

    /// Drops the entry on the first of these places that takes it.
    static void Build(std::string_view entry, Vector3 around) {
        LookAt(around);
        for (const Vector3 offset : {Vector3(0, 0, -0.5F), Vector3(1.5F, 0, 0), Vector3(-1.5F, 0, -1), Vector3(0, 0, 2),
                                     Vector3(2.5F, 0, -2.5F), Vector3(-3, 0, 1.5F)}) {
            if (Count(entry) == 0)
                DragOut(entry, [&] { return around + offset; }, 0.5);
        }
        EXPECT_EQ(Count(entry), 1) << entry;
    }

    /// Taps the market, and its first card that is on offer.
    static void BuyAtTheMarket(const std::string& unlock) {
        const Vector3 market = PlaceOf("market");
        Follow(
            "the market",
            [&] {
                if (!panel<MarketUIPanel>().IsVisible())
                    TapWorld(market + Vector3(0, 0.8F, 0));
                if (panel<MarketUIPanel>().IsVisible()) {
                    StepSeconds(1);
                    Photograph("market");
                    TapOn(*panel<MarketUIPanel>().transform().Find("Window/Card1"));
                    StepSeconds(1);
                }
                return Bool(unlock);
            },
            60);
        if (panel<MarketUIPanel>().IsVisible())
            TapOn(*panel<MarketUIPanel>().transform().Find("Window/Close"));
        StepSeconds(1);
    }

    /// The patch of smoke, or the building that it has stained, nearest to the middle of the view.
    static WorldInteractable* NearestSmoke() {
        WorldInteractable* nearest = nullptr;
        float best = 0;
        for (const Ref<WorldInteractable>& item : world().GetAllWorldInteractables<WorldInteractable>()) {
            const auto* building = item ? dynamic_cast<const IWorldStructure*>(item.Get()) : nullptr;
            if (!item || (item->nameId() != "pollution" && !(building && building->IsPolluted())))
                continue;
            const float away = (OnScreen(item->transform().position()) - Vector2(640, 440)).magnitude();
            if (!nearest || away < best) {
                nearest = item.Get();
                best = away;
            }
        }
        return nearest;
    }

    /// Mops the patch of smoke nearest to the middle of the view, if there is one.
    static void MopTheSmoke() {
        WorldInteractable* smoke = NearestSmoke();
        if (!smoke)
            return;
        const Vector3 where = smoke->transform().position();
        if (!IsInSight(where))
            LookAt(where);
        RubAt("mop", [where] { return where; }, 0.8, {24, 12});
    }

    /// Carries a sick Quimble in sight to the curer, setting one down first where there is none; it cures whoever is
    /// dropped on it.
    static void CureTheSick() {
        Quimble* sick = nullptr;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            if (quimble->IsSick() && IsInSight(quimble->cachedPosition()))
                sick = quimble.Get();
        }
        if (!sick)
            return;
        const WorldInteractable* curer = First<WorldInteractable>("curer");
        if (!curer) {
            if (gems().value() >= 60)
                DragOut("curer", [] { return Vector3(-1, 0, -4); });
            return;
        }
        const Vector3 to = curer->transform().position();
        if (!IsInSight(to))
            return;
        const Ref<Quimble> carried(sick);
        FingerDown(OnScreen(carried->cachedPosition()));
        StepSeconds(0.3);
        for (int i = 1; i <= 12; ++i)
            FingerMove(Vector2::Lerp(OnScreen(carried ? carried->cachedPosition() : to), OnScreen(to),
                                     static_cast<float>(i) / 12));
        StepSeconds(0.2);
        FingerUp(OnScreen(to));
        StepSeconds(1);
    }

    /// Drops an apple on the juicer, which is what it is for, it says.
    static void OfferTheJuicerAnApple() {
        const WorldInteractable* juicer = First<WorldInteractable>("juicer");
        if (!juicer || Count("apple") > 2)
            return;
        const Vector3 where = juicer->transform().position();
        LookAt(where);
        DragOut("apple", [&] { return where + Vector3(0, 0.4F, 0); });
        StepSeconds(1);
    }

    /// The island's own station, which the console asks to be tapped.
    static void TapTheDeadStation() {
        const WorldInteractable* station = First<WorldInteractable>("weather_station");
        if (!station)
            return;
        const Vector3 where = station->transform().position() + Vector3(0, 1.2F, 0);
        TapWorld(where);
        StepSeconds(0.5);
    }
};

/// What a keeper does on the works island where the story lets them choose.
struct Route {
    std::string name;
    bool contrary;
    bool blastsThem;
    std::string quota;
    bool cleans;
    std::string builds;
    bool juicesOne;
    std::string leaves;
    std::vector<std::string> flags;
    /// Whether they set a curer down by those that the smoke has made sick.
    bool cures = false;
};

/// Whether the keeper still wants the blast of their route, among the Quimbles or on a rock, and the purse holds that
/// much.
inline bool WantsToBlast(const Route& route, int purse) {
    const std::string blasted = route.blastsThem ? "SecondIsland.two_blasted_near" : "SecondIsland.two_blasted_clean";
    return !Works::Bool(blasted) && Works::Bool("ItemUnlocks.tnt") && Works::gems().value() >= purse;
}

/// The parts of the act in the order in which they come; each names what the keeper does for it.
inline const std::vector<std::string> kSteps{"welcome", "register", "mine", "factory", "market",
                                             "quota",   "smoke",    "play", "juicer",  "station"};

/// Whether that part of the act is over, by what the island's story has written down.
inline bool IsOver(std::string_view step) {
    const std::map<std::string_view, std::string_view> over{
        {"welcome", "SecondIsland.told_welcome"}, {"register", "SecondIsland.registered"},
        {"mine", "SecondIsland.told_mined"},      {"factory", "SecondIsland.told_market"},
        {"market", "ItemUnlocks.dwelling2"},      {"quota", "SecondIsland.told_quota"},
        {"smoke", "SecondIsland.smoke_done"},     {"play", "SecondIsland.play_done"},
        {"juicer", "SecondIsland.told_station"},  {"station", "SecondIsland.leaving"}};
    return Works::Bool(std::string(over.at(step)));
}

/// The goal that the HUD shows while that part is under way.
inline std::string GoalOf(std::string_view step) {
    const std::map<std::string_view, std::string> goals{{"register", "Tap the info desk"},
                                                        {"mine", "Build a mine on the copper node"},
                                                        {"factory", "Build a factory and earn 100 gems"},
                                                        {"market", "Buy the townhouse at the market"},
                                                        {"smoke", "Clean the smoke, or build a refinery"},
                                                        {"play", "Build something that is not for work"},
                                                        {"juicer", "Build the juicer"},
                                                        {"station", "Tap the dead weather station"}};
    const auto goal = goals.find(step);
    return goal == goals.end() ? "" : goal->second;
}

inline void Register(Works& player, const Route& route) {
    player.Register(route.name);
    player.Follow("the captcha", [] {
        return !TarnTest::panel<ConsoleTextBox>().IsVisible() && TarnTest::panel<CaptchaMinigame>().IsVisible();
    });
    if (route.contrary) {
        player.AnswerCaptcha(false);
        EXPECT_TRUE(TarnTest::panel<CaptchaMinigame>().IsVisible()) << "Only the right answer passes.";
    }
    player.AnswerCaptcha(true);
    if (route.contrary) {
        player.Follow("the second captcha", [] { return TarnTest::panel<CaptchaMinigame>().IsVisible(); });
        player.AnswerCaptcha(true);
    }
    player.Follow("the registry", [] { return IsOver("register"); });
    EXPECT_EQ(Works::Bool("SecondIsland.two_captcha_contrary"), route.contrary);
}

/// Plays one part of the act, from wherever it stands, until the story has it over.
inline void PlayStep(Works& player, const Route& route, std::string_view step) {
    SCOPED_TRACE(step);
    const auto over = [step] { return IsOver(step); };
    const auto shows = [step] { return GoalOf(step).empty() || Works::Goal() == GoalOf(step) || IsOver(step); };
    // A keeper who has not yet found where to set the TNT, or a cruel one whose blasts have taken nobody yet, tries
    // again later in the act, from what is left over.
    const auto blastsAgain = [&] { return WantsToBlast(route, 50) && player.BlastOnce(route.blastsThem); };
    if (step == "welcome") {
        player.Follow("the welcome", over);
        Photograph("works_island");
        return;
    }
    if (step == "register") {
        player.Follow("the desk's goal", shows);
        EXPECT_EQ(player.Goal(), GoalOf(step));
        Register(player, route);
        return;
    }
    // Each goal shows on the HUD once the console has said what it is for.
    player.Follow(Format("the goal of {0}", step), shows);
    if (!IsOver(step) && !GoalOf(step).empty()) {
        EXPECT_EQ(player.Goal(), GoalOf(step));
        player.Follow(
            Format("the goal of {0} on the HUD", step),
            [&] { return IsOver(step) || player.IsOnHud("Currencies/Goal"); }, 30);
    }
    if (step == "mine") {
        player.Follow("the mine", over, 120, [&] {
            if (player.Count("mine") == 0)
                player.Build("mine", Works::PlaceOf("mountain_node_copper"));
        });
        Photograph("mine");
    } else if (step == "factory") {
        player.Follow(
            "the factory", [] { return Works::Bool("SecondIsland.told_smoking") || IsOver("factory"); }, 120,
            [&] {
                // The keeper sets the TNT off first, among them or on a rock, while the purse holds the factory
                // too. Where none stands alone, or no rock, the factory comes first, and the TNT later.
                if (WantsToBlast(route, 110) && player.BlastOnce(route.blastsThem))
                    return;
                if (player.Count("factory") == 0)
                    player.Build("factory", Vector3(-2, 0, 3));
            });
        Photograph("factory");
        EXPECT_TRUE(player.IsOnHud("Pollution")) << "The smoke's counter shows.";
        // The gems left after building are short of 100: the rest is copper that the miners carry to the factory.
        // Only a cruel keeper acts meanwhile; the kind one leaves the panels to the story. A blast that took nobody
        // is tried again from what the factory earns, and a factory that a blast took is built again.
        const std::function<void()> blastAgain = [&] {
            if (player.Count("factory") == 0)
                player.Build("factory", Vector3(-2, 0, 3));
            else if (WantsToBlast(route, 50))
                static_cast<void>(player.BlastOnce(true));
        };
        player.Follow("the factory's 100 gems", over, 480, route.blastsThem ? blastAgain : std::function<void()>());
    } else if (step == "market") {
        player.BuyAtTheMarket("ItemUnlocks.dwelling2");
    } else if (step == "quota") {
        player.Follow("the quota", over);
    } else if (step == "smoke") {
        Photograph("smoke");
        player.Follow("the smoke", over, 600, [&] {
            if (route.cures)
                player.CureTheSick();
            if (route.cleans) {
                player.MopTheSmoke();
            } else if (!Works::Bool("ItemUnlocks.factory2")) {
                player.BuyAtTheMarket("ItemUnlocks.factory2");
            } else if (player.Count("factory2") == 0) {
                player.Build("factory2", Vector3(3, 0, 4));
            } else {
                static_cast<void>(blastsAgain());
            }
            Works::StepSeconds(0.5);
        });
        Photograph("smoke_done");
    } else if (step == "play") {
        player.Follow("something not for work", over, 120, [&] {
            if (route.cures)
                player.CureTheSick();
            if (player.Count(route.builds) == 0)
                player.Build(route.builds, Vector3(-5, 0, -4));
            else
                static_cast<void>(blastsAgain());
        });
        Photograph(route.builds);
    } else if (step == "juicer") {
        player.Follow("the juicer", over, 120, [&] {
            if (route.cures)
                player.CureTheSick();
            if (player.Count("juicer") == 0)
                player.Build("juicer", Vector3(5, 0, -4));
            else if (blastsAgain())
                return;
            else if (!route.juicesOne)
                player.OfferTheJuicerAnApple();
        });
        Photograph("juicer");
    } else if (step == "station") {
        // A cruel keeper puts a Quimble in the juicer first, and answers the question that follows it.
        player.Follow("the dead station's readout", over, 180, [&] {
            if (blastsAgain())
                return;
            if (route.juicesOne && !Works::Bool("SecondIsland.two_juiced"))
                player.Juice();
            else if (!Works::Bool("SecondIsland.due_juiced") && !Works::Bool("SecondIsland.due_readout"))
                player.TapTheDeadStation();
        });
    }
}

/// Plays the works island through touches, from wherever it stands, to the moment the move to the second recap
/// begins; or until `stop` holds once a part is over.
inline void PlayTheWorksIsland(Works& player, const Route& route, const std::function<bool()>& stop) {
    player.answers = {route.quota, route.leaves};
    for (const std::string& step : kSteps) {
        if (!IsOver(step)) {
            try {
                PlayStep(player, route, step);
            } catch (...) {
                Photograph(Format("stuck_{0}", step));
                throw;
            }
        }
        ASSERT_TRUE(IsOver(step)) << step;
        if (stop && stop())
            return;
    }
    player.Await("the move to the second recap", [] { return Works::InState("TwoDone"); });
}

/// The same, until the part of that name is over; or, with none, to the move.
inline void PlayTheWorksIsland(Works& player, const Route& route, std::string_view stopAfter = "") {
    PlayTheWorksIsland(player, route, [stopAfter] { return !stopAfter.empty() && IsOver(stopAfter); });
}

inline const Route kKind{"Wren",
                         false,
                         false,
                         "No. They sleep.",
                         true,
                         "theatre",
                         false,
                         "Go",
                         {"two_blasted_clean", "two_let_sleep", "two_cleaned", "two_theatre"},
                         true};
inline const Route kCruel{"Vex",
                          true,
                          true,
                          "Yes, and every night.",
                          false,
                          "statue",
                          true,
                          "Make them stay and work",
                          {"two_captcha_contrary", "two_blasted_near", "two_every_night", "two_refinery", "two_statue",
                           "two_juiced", "two_kept_working"}};

} // namespace Testing::WorksIsland
