#include "engine/core/Object.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentQueries.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ZoneService.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Zone.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManager.h"
#include "game/story/console/ConsoleTextBox.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/CameraUtility.h"
#include "play/story/StoryPlayer.h"
#include "support/TestFolder.h"
#include "support/TestProcess.h"
#include "support/TestUI.h"
#include "support/game/TestTarn.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <unordered_map>

namespace Testing {
namespace {

using namespace Tarn;

/// How long it plays in game minutes: TARN_RANDOM_MINUTES, else a few. TARN_RANDOM_SEED picks the game.
double GameMinutes() {
    const char* minutes = std::getenv("TARN_RANDOM_MINUTES");
    return minutes ? std::max(0.1, std::strtod(minutes, nullptr)) : 4;
}

unsigned ChosenSeed() {
    const char* seed = std::getenv("TARN_RANDOM_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 1;
}

/// Real seconds in which a few game seconds must pass, or the game hangs.
constexpr unsigned kHangSeconds = 180;
/// A creature that neither moves nor changes its state for so long, while the world runs, is stuck for good.
constexpr double kStuckSeconds = 150;
/// So far it may stray and still be where it was.
constexpr float kStillDistance = 0.25F;

constexpr Engine::Vector2 kScreen{1280, 720};

/// Live objects against things in the world, on one island. Each island brings content of its own, which stays.
struct Sample {
    std::string island;
    int things = 0;
    int objects = 0;
};

/// What one life of a creature has been doing since it last moved or changed its state.
struct Watched {
    Engine::Vector3 position;
    const void* state = nullptr;
    double since = 0;
    int seenAt = 0;
};

/// Plays at random, as a person who pokes at everything would: only touches, wherever the dice say.
class RandomPlayer : public TestTarn {
public:
    explicit RandomPlayer(unsigned seed) : _dice(seed) { Engine::Random::SetSeed(static_cast<int>(seed)); }

    static WorldManager& world() { return manager<WorldManager>(); }
    static QuimbleManager& quimbles() { return manager<QuimbleManager>(); }
    static MainToolbarPanel& toolbar() { return panel<MainToolbarPanel>(); }
    static double now() { return Time::frameCount() * kFrameSeconds; }
    static bool IsInGame() { return TarnGameInstance::current() && controller().CanStopGameInstance(); }

    void Play(double seconds) {
        for (const double end = now() + seconds; now() < end;) {
            alarm(kHangSeconds);
            if (IsInGame()) {
                // Any touch may end the game, by the settings menu or when the colony is lost.
                Act();
                if (IsInGame())
                    Watch();
            } else {
                // Back at the start screen, by the settings menu: in again, as a person would.
                _watched.clear();
                for (const char* button : {"Start Screen/Menu/Continue", "Start Screen/Menu/New Game"}) {
                    if (IsShown(button)) {
                        TapOn(SceneObject::Find(button)->transform());
                        break;
                    }
                }
                Pass(0.5);
            }
        }
        alarm(0);
    }

    /// Steps as `StepSeconds` does, following the creatures in every frame: a creature that leaves a state and takes
    /// it up again at once, as a lonely one does that waits for company, is never seen between two actions.
    void Pass(double seconds) {
        for (int frames = static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4)); frames > 0; --frames) {
            Step();
            Follow();
        }
    }

    /// Sampled as it plays.
    std::vector<Sample> samples;

private:
    double Roll() { return std::uniform_real_distribution<double>(0, 1)(_dice); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_dice); }
    /// The zones that are loaded, by name.
    static std::string Island() {
        std::string island;
        for (const Ref<Zone>& zone : controller().services()->GetZoneService()->GetLoadedZones()) {
            if (zone)
                island += (island.empty() ? "" : ", ") + zone->name();
        }
        return island;
    }

    Vector2 AnyPoint() { return {static_cast<float>(Roll()) * kScreen.x, static_cast<float>(Roll()) * kScreen.y}; }

    static Vector2 OnScreen(Vector3 position) { return CameraUtility::mainCamera()->WorldToScreenPoint(position).xy(); }
    static Transform* Hud(std::string_view path) { return toolbar().transform().parent()->Find(path); }
    static bool IsOnHud(std::string_view path) {
        if (!IsInGame())
            return false;
        const Transform* part = Hud(path);
        return part && part->sceneObject().activeInHierarchy();
    }

    /// Somewhere that the player can see: a creature, an item, or anywhere.
    Vector2 SomethingInSight() {
        if (!IsInGame())
            return AnyPoint();
        const auto& creatures = quimbles().GetAllActiveQuimbles();
        const auto& items = world().GetAllWorldInteractables();
        const double roll = Roll();
        if (roll < 0.4 && !creatures.empty())
            return OnScreen(
                (*std::next(creatures.begin(), Pick(static_cast<int>(creatures.size()))))->cachedPosition());
        if (roll < 0.8 && !items.empty()) {
            const auto& item = *std::next(items.begin(), Pick(static_cast<int>(items.size())));
            if (item)
                return OnScreen(item->transform().position());
        }
        return AnyPoint();
    }

    void Act() {
        const double roll = Roll();
        if (roll < 0.3) {
            TapAt(AnyPoint());
        } else if (roll < 0.5) {
            TapAt(SomethingInSight());
        } else if (roll < 0.6) {
            DragFinger(SomethingInSight(), AnyPoint(), 5 + Pick(40));
        } else if (roll < 0.65) {
            Pinch();
        } else if (roll < 0.88) {
            UseTool();
        } else if (roll < 0.93) {
            Pause();
        }
        Pass(0.1 + 2 * Roll());
    }

    void Pinch() {
        const Vector2 middle = AnyPoint();
        const float from = 40 + 300 * static_cast<float>(Roll());
        const float to = 40 + 300 * static_cast<float>(Roll());
        FingerDown(middle - Vector2(from, 0), 0);
        FingerDown(middle + Vector2(from, 0), 1);
        for (int i = 1; i <= 10; ++i) {
            const float apart = from + (to - from) * static_cast<float>(i) / 10;
            FingerMove(middle - Vector2(apart, 0), 0);
            FingerMove(middle + Vector2(apart, 0), 1);
        }
        FingerUp(middle - Vector2(to, 0), 0);
        FingerUp(middle + Vector2(to, 0), 1);
    }

    /// Opens the toolbar, a tab and a slot that the dice choose, and drags it out, or rubs it to and fro.
    void UseTool() {
        if (!IsOnHud("Toolbar Button/Button"))
            return;
        if (!toolbar().IsVisible()) {
            TapOn(*Hud("Toolbar Button/Button"));
            Pass(0.5);
        }
        if (!IsInGame())
            return;
        const std::string tab = Format("Toolbar/Bar/Tabs/{0}", 1 + Pick(8));
        if (Roll() < 0.5 && IsOnHud(tab)) {
            TapOn(*Hud(tab));
            Pass(0.3);
        }
        if (!IsInGame())
            return;
        const std::string slot = Format("Toolbar/Bar/Tray/Icons/{0}", 1 + Pick(8));
        if (!IsOnHud(slot))
            return;
        const Vector2 from = ScreenPointOf(*Hud(slot));
        const Vector2 to = SomethingInSight();
        FingerDown(from);
        for (int i = 1; i <= 8; ++i)
            FingerMove(Vector2::Lerp(from, to, static_cast<float>(i) / 8));
        for (int rub = Roll() < 0.3 ? 60 + Pick(120) : 0; rub > 0; --rub)
            FingerMove(to + Vector2(rub % 2 ? 20.0F : -20.0F, 0));
        FingerUp(to);
    }

    /// The settings menu: a few taps inside it, then closed.
    void Pause() {
        if (!IsOnHud("Pause/Button"))
            return;
        TapOn(*Hud("Pause/Button"));
        Pass(0.5);
        for (int taps = Pick(4); taps > 0; --taps) {
            TapAt(AnyPoint());
            Pass(0.3);
        }
        if (IsShown("PauseMenu(Clone)/Window/Close"))
            TapOn(SceneObject::Find("PauseMenu(Clone)/Window/Close")->transform());
    }

    /// Notes for each creature when it last moved or changed its state, on a clock that stands still while the world
    /// does: in the settings, or while the game holds its simulation.
    void Follow() {
        if (!IsInGame()) {
            _watched.clear();
            return;
        }
        ++_frame;
        if (Time::timeScale() > 0 && !TarnGameInstance::current()->isSimPaused())
            _worldSeconds += kFrameSeconds;
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            if (!quimble || quimble->IsDeadFromLackOfCare())
                continue;
            Watched& watched = _watched[quimble->uid()];
            const Vector3 position = quimble->cachedPosition();
            const void* state = quimble->GetCurrentState();
            if (watched.seenAt == 0 || watched.state != state ||
                (watched.position - position).magnitude() >= kStillDistance)
                watched = {.position = position, .state = state, .since = _worldSeconds};
            watched.seenAt = _frame;
        }
    }

    /// Samples the memory, and looks for creatures that are stuck. Pooled creatures count as things: the pool keeps
    /// as many as the colony has had.
    void Watch() {
        if (now() >= _nextSample) {
            _nextSample = now() + 10;
            samples.push_back({.island = Island(),
                               .things = static_cast<int>(FindAllInScenes<Quimble>(Inactive::Include).size() +
                                                          world().GetAllWorldInteractables().size()),
                               .objects = Engine::Lifetime::objectCount()});
        }
        std::erase_if(_watched, [this](const auto& entry) { return entry.second.seenAt != _frame; });
        for (const Ref<Quimble>& quimble : quimbles().GetAllActiveQuimbles()) {
            const auto watched = quimble ? _watched.find(quimble->uid()) : _watched.end();
            if (watched == _watched.end())
                continue;
            Watched& current = watched->second;
            EXPECT_LT(_worldSeconds - current.since, kStuckSeconds)
                << quimble->uid() << " has stayed in " << quimble->currentStateName() << " at " << current.position.x
                << ", " << current.position.z;
            if (_worldSeconds - current.since >= kStuckSeconds)
                current.since = _worldSeconds;
        }
    }

    std::mt19937 _dice;
    double _nextSample = 30;
    /// Frames followed, and the seconds of them in which the world ran.
    int _frame = 0;
    double _worldSeconds = 0;
    std::unordered_map<std::string, Watched> _watched;
};

/// Live objects must not grow while an island holds no more than it did: beyond a little, that is a leak.
void ExpectNoGrowth(const std::vector<Sample>& samples) {
    std::map<std::string, std::map<int, int>> fewestFor;
    for (const auto& [island, things, objects] : samples) {
        std::map<int, int>& onIsland = fewestFor[island];
        for (const auto& [earlierThings, earlierObjects] : onIsland) {
            if (earlierThings >= things)
                EXPECT_LE(objects, earlierObjects + earlierObjects / 10 + 500)
                    << "Live objects grew with " << things << " things in the world on " << island;
        }
        auto [place, isNew] = onIsland.emplace(things, objects);
        if (!isNew)
            place->second = std::min(place->second, objects);
    }
}

/// Plays from the save, or a new game, then closes. Each part is a start of the program.
void PlayPart(unsigned seed, double seconds) {
    RunInProcess([=] {
        RandomPlayer player(seed);
        // Into the saved game, or a new one when there is none; and out again as a player closes the window.
        Player::Resume();
        player.Play(seconds);
        Player::CloseTheGame();
        ExpectNoGrowth(player.samples);
        if (!player.samples.empty() && RandomPlayer::IsInGame())
            std::printf("%zu samples; %d creatures, %d things and %d objects at the end, on %s\n",
                        player.samples.size(), player.quimbles().GetActiveCount(), player.samples.back().things,
                        player.samples.back().objects, player.samples.back().island.c_str());
    });
}

/// The parts of a game: so many starts of the program, chosen by the seed.
std::vector<double> Parts(unsigned seed, double minutes) {
    std::mt19937 dice(seed);
    const int starts = 1 + std::uniform_int_distribution<int>(0, 2)(dice);
    std::vector<double> parts;
    for (int i = 0; i < starts; ++i)
        parts.push_back(minutes * 60 / starts);
    return parts;
}

/// The blobs that the publisher's library keeps: saves and settings.
std::string SaveText() {
    std::string text;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TemporaryFolder() + "/data")) {
        if (!entry.is_regular_file() || entry.path().parent_path().filename() != "blobs")
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream contents;
        contents << file.rdbuf();
        text += entry.path().filename().string() + "\n" + contents.str() + "\n";
    }
    return text;
}

TEST(RandomPlayer, PlaysWithoutCrashHangErrorLeakOrStuckCreature) {
    alarm(0);
    const unsigned seed = ChosenSeed();
    std::printf("seed %u, %.1f game minutes\n", seed, GameMinutes());
    int part = 0;
    for (const double seconds : Parts(seed, GameMinutes())) {
        SCOPED_TRACE(Format("part {0}", part));
        PlayPart(seed * 1000 + part++, seconds);
        if (testing::Test::HasFailure())
            break;
    }
    EXPECT_FALSE(SaveText().empty());
    // TARN_RANDOM_KEEP=DIR keeps the data folder, which the program opens with --data DIR.
    if (const char* keep = std::getenv("TARN_RANDOM_KEEP"))
        std::filesystem::copy(TemporaryFolder() + "/data", keep,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
}

TEST(RandomPlayer, TheSameSeedGivesTheSameSave) {
    const unsigned seed = ChosenSeed() + 7;
    std::string saves[2];
    for (std::string& save : saves) {
        std::filesystem::remove_all(TemporaryFolder() + "/data");
        PlayPart(seed, 120);
        PlayPart(seed + 1, 60);
        save = SaveText();
    }
    ASSERT_FALSE(saves[0].empty());
    EXPECT_TRUE(saves[0] == saves[1]) << "Two games of one seed saved differently.";
}

} // namespace
} // namespace Testing
