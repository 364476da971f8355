/*
 * Records the quality levels a responder is told of, and checks that it hears the current one when
 * enabled and each change while it stays enabled.
 */
#include "framework/core/Quality.h"
#include "framework/instancing/QualityService.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class QualityRecorder final : public QualityResponder {
    REFLECTED(QualityRecorder, QualityResponder);

public:
    std::vector<int> levels;

private:
    void OnQualityLevelChanged(int level) override { levels.push_back(level); }
};

DESCRIBE(QualityRecorder) {}

TEST_F(GameTest, AQualityResponderHearsTheLevelAtEachEnableAndEachChangeWhileEnabled) {
    Boot();
    QualityService& quality = *services().GetService<QualityService>();
    QualityRecorder& recorder = SpawnComponent<QualityRecorder>();
    Step();
    const int start = quality.currentQualityLevel();
    EXPECT_EQ(recorder.levels, std::vector{start});

    quality.UpdateQualityTo(0);
    quality.UpdateQualityTo(2);
    EXPECT_EQ(recorder.levels, (std::vector{start, 0, 2}));

    recorder.setEnabled(false);
    // This change falls while the recorder is disabled and is not recorded. Enabling it again
    // reports the current level, so the list gains one 1 and not two.
    quality.UpdateQualityTo(1);
    recorder.setEnabled(true);
    Step();
    EXPECT_EQ(recorder.levels, (std::vector{start, 0, 2, 1}));
}

} // namespace
} // namespace BrindleTools
