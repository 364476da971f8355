/*
 * Runs telemetry trigger actions and checks both the line each one logs and the event it sends
 * through the foreign library. The fixture listens to the calls made on `library` and keeps the
 * arguments of "sendCLEvent" in `_sent`; `Send` fills an action from JSON, executes it and hands
 * back what arrived. The last test runs an action from a list that names it by type instead.
 */
#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "sdk/adapter/TelemetryTriggerActions.h"
#include "support/TestLog.h"
#include "support/sdk/TestSdk.h"

namespace Vantle {
namespace {

using namespace Testing;

class TelemetryTriggerActions : public SdkTest {
protected:
    TelemetryTriggerActions() {
        // Event name and payload are joined by a space, so one comparison covers both. A second
        // call overwrites the first: `_sent` holds only the latest.
        library.onCall.Add([this](const std::string& method, const ForeignArguments& values) {
            if (method == "sendCLEvent")
                _sent = Strings::Join(values, " ");
        });
    }

    /// What the action sent, after it logged its line.
    template <class T>
    std::string Send(std::string_view line, std::string_view fields = "{}") {
        Own<T> action = Make<T>();
        Serialization::FromJson(Json::Parse(fields), Instance::Of(*action));
        action->Execute();
        // Taking the line also removes it from the log, so the next `Send` in the same test counts
        // only its own.
        EXPECT_EQ(TakeLogged(LogLevel::Log, line).size(), 1U) << line;
        // Leaves `_sent` empty, so an action that sends nothing yields "" and not the event before
        // it.
        return std::exchange(_sent, {});
    }

    std::string _sent;
};

TEST_F(TelemetryTriggerActions, EachSendsItsStandardEvent) {
    EXPECT_EQ(Send<NewGameStartTriggerAction>("Telemetry/New Game Start"), "game.inGame.NewGameStart {}");
    EXPECT_EQ(Send<FirstTimeUserExperienceStartTriggerAction>("Telemetry/FTUE Start"), "game.inGame.FTUEStart {}");
    EXPECT_EQ(Send<FirstTimeUserExperienceCompleteTriggerAction>("Telemetry/FTUE Complete"),
              "game.inGame.FTUEComplete {}");
    EXPECT_EQ(Send<GameCompleteTriggerAction>("Telemetry/Game Complete"), "game.inGame.GameComplete {}");
    // The payload keys drop the underscore of the field names, and the whole number 2 is sent as
    // 2.0.
    EXPECT_EQ(Send<ProgressCheckpointCompleteTriggerAction>(
                  "Telemetry/Progress Checkpoint Complete",
                  R"({"_checkpointNumber": 2, "_checkpointName": "bridge", "_checkpointType": "build",
                      "_checkpointDesc": "first"})"),
              R"(game.inGame.ProgressCheckpointComplete {"checkpointNumber":2.0,"checkpointName":"bridge",)"
              R"("checkpointType":"build","checkpointDesc":"first"})");
}

TEST_F(TelemetryTriggerActions, AStepIsSentWithAnEmptyDescription) {
    // The action is given the description "typed", yet "stepDesc" must arrive empty.
    EXPECT_EQ(Send<FirstTimeUserExperienceStepCompleteTriggerAction>(
                  "Telemetry/FTUE Step Complete", R"({"_stepNumber": 3, "_stepName": "feed", "_stepDesc": "typed"})"),
              R"(game.inGame.FTUEStepComplete {"stepNumber":3.0,"stepName":"feed","stepDesc":""})");
}

TEST_F(TelemetryTriggerActions, DesignersPlaceThemByName) {
    BrindleTools::TriggerActions actions;
    Serialization::FromJson(Json::Parse(R"([{"type": "GameCompleteTriggerAction"}])"), Instance::Of(actions));
    BrindleTools::TriggerActionExtensions::Trigger(actions);
    EXPECT_EQ(std::exchange(_sent, {}), "game.inGame.GameComplete {}");
    EXPECT_EQ(TakeLogged(LogLevel::Log, "Telemetry/Game Complete").size(), 1U);
}

} // namespace
} // namespace Vantle
