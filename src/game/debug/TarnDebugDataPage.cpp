/*
 * Lists each distinct choice flag with its count, the number of completed games and its share,
 * after asking for the remote counters. `GetRemoteDataAsyncTask` wraps the request in a task,
 * `Initialize` waits for that frame by frame and then reads the numbers from
 * `PlayerChoiceManager`.
 */
#include "game/debug/TarnDebugDataPage.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "framework/instancing/RunningGame.h"
#include "game/services/AwsDataBridge.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/story/choices/PlayerChoiceManager.h"

namespace Tarn {

DESCRIBE(TarnDebugDataPage) {}

namespace {

constexpr Color kOverfull{1, 0, 0, 1};
constexpr Color kNeverChosen{1, 0.8F, 0, 1};

} // namespace

// True says only that the wait is over, as it is also the result without a bridge. The counters
// themselves are not passed on.
Task<bool> TarnDebugDataPage::GetRemoteDataAsyncTask() {
    const TaskSource<bool> source;
    DataBridge::AwsDataBridge* bridge = DataBridge::AwsDataBridge::instance().Get();
    if (!bridge) {
        source.Complete(true);
        return source.task();
    }
    // The source is captured by value, as the answer may come after this function has returned.
    bridge->GetPlayerChoiceData().Then([source](const Task<DataBridge::AwsDataBridge::Counters>& read) {
        if (read.isFailed())
            source.Fail(read.error());
        else
            source.Complete(true);
    });
    return source.task();
}

Routine TarnDebugDataPage::Initialize() {
    const Ref<PlayerChoiceManager> choices = RunningGame::FindManager<PlayerChoiceManager>();
    const Task<bool> read = GetRemoteDataAsyncTask();
    while (!read.isDone())
        co_yield NextFrame{};
    if (read.isFailed()) {
        // The cells show the manager's own counters.
        try {
            // The error is an exception pointer, so it has to be thrown again to reach its
            // message.
            std::rethrow_exception(read.error());
        } catch (const std::exception& failure) {
            Log::Warning(Format("The player-choice counters could not be read: {0}", failure.what()));
        }
    }
    // Tested after the wait, so a failed read is logged even without a manager.
    if (!choices)
        co_return;
    const int finished = choices->GetCompletedGameUserCount();
    for (const Ref<LocalizedEmaugBoolConfig>& flag : choices->GetDistinctEmaugs()) {
        if (!flag)
            continue;
        const int count = choices->GetEmaugCount(*flag);
        const float share = choices->GetPercentageOfTotal(*flag, false);
        std::optional<Color> color;
        // The share is a fraction: 0.75 is shown as 75.0% without a colour, 1.2 turns red, and 0
        // turns yellow.
        if (share > 1)
            color = kOverfull;
        else if (share <= 0)
            color = kNeverChosen;
        AddLabel(Format("{0}: {1:F1}%", flag->name(), share * 100), Format("{0} / {1} = {2}", count, finished, share),
                 color);
    }
}

} // namespace Tarn
