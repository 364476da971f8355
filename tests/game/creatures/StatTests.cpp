/*
 * Exercises the parts of a creature that need no world: stats that tick, cooldowns between
 * activities, generated names and the facing index of the animation. Most tests load small configs
 * written inline, build the object from them and pass time in by hand, so the results depend on
 * nothing but the numbers given.
 */
#include "engine/assets/Assets.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleDefaultCharacteristics.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "support/TestEngine.h"
#include "support/TestLog.h"

#include <set>

namespace Tarn {

namespace {

using namespace Testing;
using StatTest = EngineTest;

TEST_F(StatTest, TicksOnlyPastItsTimeAndFoldsTicksIntoOneChange) {
    AddContent({{"Plain", R"({ "type": "BaseStatConfig", "startingValue": 50, "minValue": 100, "doTick": true })"},
                {"Curved", R"({ "type": "BaseStatConfig", "clampMin": false, "doTick": true, "useCurve": true,
                                "tickScalar": [[0, 2], [1, 2]] })"}});
    const Own<QuimbleStat> stat = Make<QuimbleStat>(*Assets::Load<BaseStatConfig>("Plain"));
    int changes = 0;
    stat->RegisterOnChanged([&changes] { ++changes; });
    // Exactly one second is not yet past the tick time. The next 1.5 bring the total to 2.5, so
    // two ticks fall due together: 50 becomes 48 with a single notice.
    stat->Tick(1);
    EXPECT_EQ(stat->value(), 50);
    stat->Tick(1.5F);
    EXPECT_EQ(stat->value(), 48);
    EXPECT_EQ(changes, 1);
    // Adding the largest int to 48 does not fit in an int, so the clamp has to work without
    // wrapping round.
    stat->AddDelta(Math::MaxInt);
    EXPECT_EQ(stat->value(), 100) << "crossed bounds are swapped";

    const Own<QuimbleStat> curved = Make<QuimbleStat>(*Assets::Load<BaseStatConfig>("Curved"));
    curved->Tick(2.5F);
    EXPECT_EQ(curved->value(), -6);
}

TEST_F(StatTest, ACooldownStartsAfterItsComboAndTellsItsListeners) {
    using enum ActivityRecordCategory;
    AddContent({{"Kind", R"({ "type": "QuimbleDefaultCharacteristics", "activityRecordConfigs": {
        "Awe": { "startingCooldownTimeSeconds": 2 },
        "KickBall": { "cooldownTimeSeconds": 5, "useComboCountBeforeCooldown": true, "comboCount": 3 } } })"}});
    const auto record =
        Make<QuimbleCharacteristics>("kind", "Bo", *Assets::Load<QuimbleDefaultCharacteristics>("Kind"));
    int heard = 0;
    record->AddCooldownEventListener(KickBall, [&heard](ActivityRecordCategory) { ++heard; });
    EXPECT_TRUE(record->IsOnCooldown(Awe));

    // Kicks 3 and 6 complete a combo of three and start the cooldown. The five seconds after each
    // kick just use it up, so the next kick counts towards a fresh combo.
    for (int kick = 1; kick <= 6; ++kick) {
        record->RecordActivity(KickBall);
        EXPECT_EQ(record->IsOnCooldown(KickBall), kick % 3 == 0) << kick;
        record->TickCooldowns(5);
    }
    EXPECT_EQ(record->activityLifetimeCount.at(KickBall), 6);
    // Two cooldowns make four calls, one as each starts and one as it ends.
    EXPECT_EQ(heard, 4);
    EXPECT_TRUE(record->activityCooldowns.empty());
}

TEST_F(StatTest, ANameIsTwoTrimmedParts) {
    AddContent({{"Parts.txt", "Bo, Pip\r\n,,Zu \n"},
                {"Named", R"({ "type": "QuimbleManagerConfig", "_quimbleNameParts": "Parts.txt" })"},
                {"Nameless", R"({ "type": "QuimbleManagerConfig" })"}});
    std::set<std::string> names;
    // Three parts give nine pairs, a part with itself included. With 200 draws it is very unlikely
    // that one of them never comes up.
    for (int i = 0; i < 200; ++i)
        names.insert(Assets::Load<QuimbleManagerConfig>("Named")->GenerateQuimbleName());
    EXPECT_EQ(names,
              (std::set<std::string>{"BoBo", "BoPip", "BoZu", "PipBo", "PipPip", "PipZu", "ZuBo", "ZuPip", "ZuZu"}));

    EXPECT_EQ(Assets::Load<QuimbleManagerConfig>("Nameless")->GenerateQuimbleName(), "");
    ExpectError("name asset has not been set");
}

TEST(FacingTest, CountsEighthsFromNorthTowardsWest) {
    // Each index covers 45 degrees centred on its direction, so (0.1, 1), under 6 degrees off
    // north, still gives 0. A zero vector has no direction and gives 0 too.
    const std::pair<Vector2, int> cases[] = {{{0, 1}, 0}, {{-1, 1}, 1}, {{-1, 0}, 2},   {{0, -1}, 4},
                                             {{1, 0}, 6}, {{1, 1}, 7},  {{0.1F, 1}, 0}, {{0, 0}, 0}};
    for (const auto& [direction, index] : cases)
        EXPECT_EQ(QuimbleAnimationHelper::DirectionToIndex(direction, 8), index) << ToText(direction);
}

} // namespace

} // namespace Tarn
