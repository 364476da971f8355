/*
 * Checks what telemetry and crash reporting hand to the library and what ends up in their journals
 * on disk. A journal holds one JSON record per line, and ReadJournal turns it back into values
 * that the tests can compare. The telemetry tests catch the exact text of an event on its way to
 * the library; the crash tests write a report and read back the last one stored. Journals are read
 * straight after the call, so a record has to be on disk before the reporting call returns.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "sdk/api/ICrashReportingApi.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"
#include "sdk/common/Journal.h"
#include "support/sdk/TestSdk.h"

namespace Vantle {
namespace {

using namespace Testing;
using namespace ProjectTarn;

std::vector<Json> ReadJournal(const std::string& path) {
    std::vector<Json> records;
    // Empty parts are skipped because the text after a final line break would otherwise be parsed
    // as a record.
    for (const std::string& line : Strings::Split(Files::Read(path), '\n', Strings::EmptyParts::Skip))
        records.push_back(Json::Parse(line));
    return records;
}

using Telemetry = SdkTest;

TEST_F(Telemetry, EventsAreSentWithTheirExactJson) {
    std::string sent;
    // Each library call overwrites `sent`, so `send` returns the arguments of the latest call.
    // That works only because LogEvent calls the library before it returns.
    library.onCall.Add([&](const std::string&, const ForeignArguments& values) { sent = Strings::Join(values, " "); });
    const auto send = [&](const InGameEvent& event) {
        sdk().telemetryApi().LogEvent(event);
        return sent;
    };
    FirstTimeUserExperienceStepComplete step;
    step.stepNumber = 3;
    step.stepDesc = "";
    VideoWatched watched(true);
    watched.videoId = "in\"tro";
    PersonalityProfileResult personality(1, 2, 3, 4, 5, 6);
    personality.personalityName = "kind";

    EXPECT_EQ(send(NewGameStart()), "game.inGame.NewGameStart {}");
    EXPECT_EQ(send(Custom("odd", "not json")), "odd not json");
    // A whole number in a float field keeps its ".0", and a text that was set to "" is written,
    // not left out.
    EXPECT_EQ(send(step), R"(game.inGame.FTUEStepComplete {"stepNumber":3.0,"stepDesc":""})");
    EXPECT_EQ(send(QuimbleDied()), R"(game.inGame.ProjectTarn.QuimbleDied {"version":2,"environment":"PROD"})");
    EXPECT_EQ(send(watched), R"(game.inGame.ProjectTarn.VideoWatched {"version":1,"environment":"PROD",)"
                             R"("videoId":"in\"tro","videoFirstWatch":true})");
    // This event is only converted and never sent, so it doesn't count among the five records
    // below. The name is set last but written before the values: the order of the fields is fixed
    // by the type.
    EXPECT_EQ(personality.ToJson(), R"({"version":2,"environment":"PROD","personalityName":"kind","volatileValue":1,)"
                                    R"("efficientValue":2,"caringValue":3,"inquiringValue":4,"protectiveValue":5,)"
                                    R"("creativeValue":6})");

    const std::vector<Json> records = ReadJournal(Local::PathOf("telemetry.jsonl"));
    ASSERT_EQ(records.size(), 5U);
    // A payload that isn't JSON is stored as a plain string, while a valid one, like the record
    // after it, is stored as an object.
    EXPECT_EQ(records[1]["event"].AsString(), "not json");
    EXPECT_EQ(records[2]["event"].ToString(), step.ToJson());
}

TEST_F(Telemetry, TheJournalIsBoundedAndItsFailuresAreOnlyWarnings) {
    // With its quotes and the rest of the record, each line is a little longer than a quarter of
    // the limit, so four lines fill a journal. Thirteen events are 4 + 4 + 4 + 1: the older file
    // is replaced twice, and the last event leaves a current file for the deletion below to find.
    const Custom large("large", Json(std::string(Journal::kFullBytes / 4, 'x')).ToString());
    for (int i = 0; i < 13; ++i)
        sdk().telemetryApi().LogEvent(large);
    EXPECT_EQ(Files::List(Local::PathOf("")).size(), 2U);
    EXPECT_EQ(ReadJournal(Local::PathOf("telemetry.jsonl.old")).size(), 4U);

    ASSERT_TRUE(Files::Delete(Local::PathOf("telemetry.jsonl")));
    // A folder under the journal's name makes the next write fail, which must cost no more than a
    // warning.
    Files::CreateFolder(Local::PathOf("telemetry.jsonl"));
    sdk().telemetryApi().LogEvent(GameComplete());
    ExpectWarning("sendCLEvent failed.");
}

TEST_F(Telemetry, AttributionIsAskedInTwoWays) {
    EXPECT_TRUE(sdk().telemetryApi().ShouldEnablePlayerAttribution());
    EXPECT_TRUE(sdk().telemetryApi().ShouldEnablePlayerAttributionAsync().Get().data());
    library.AnswerNext("shouldEnablePlayerAttribution", Java::Success(false));
    EXPECT_FALSE(sdk().telemetryApi().ShouldEnablePlayerAttributionAsync().Get().data());
}

class CrashReports : public SdkTest {
protected:
    static std::vector<Json> Stored() { return ReadJournal(Platform::dataFolder() + "/crash-reports/reports.jsonl"); }

    Json Report() {
        // The report just written is the last line of the journal, which is why `back` finds it; a
        // report that was held back would give an older one or none.
        api.LogHandledException(Exception("Test Handled Exception"));
        return Stored().back();
    }

    // The SdkTest base is constructed before this member, so the SDK already runs when the feature
    // is fetched.
    ICrashReportingApi& api = sdk().crashReportingApi();
};

TEST_F(CrashReports, CarryAttributesAndBreadcrumbs) {
    api.AddAttribute("chapter", "1");
    api.AddAttribute("chapter", "2");
    api.LeaveBreadcrumb("fed");
    // The first flag says whether the application is in the foreground, the second whether
    // attachments are enabled.
    library.PushCrashReporterConfig(false, true);

    const Json report = Report();
    EXPECT_EQ(report["message"].AsString(), "Test Handled Exception");
    EXPECT_EQ(report["breadcrumbs"].ToString(), R"(["fed"])");
    // The second "chapter" replaces the first, so it counts once; the other nine attributes are
    // the reporter's own.
    EXPECT_EQ(report["attributes"].size(), 10U);
    EXPECT_EQ(report["attributes"]["chapter"].AsString(), "2");
    EXPECT_EQ(report["attributes"]["vantle.application.foreground"].AsString(), "False");
    ExpectInfo(R"(Crash Reporter AddAttribute: { "chapter" : "2" })");
}

TEST_F(CrashReports, AttachExistingFilesOnceWhileThatIsEnabled) {
    const std::string file = TemporaryFolder() + "/notes.txt";
    WriteFile(file, "");
    // The same file twice gives one attachment; the missing file and the blank path give an error
    // each and nothing to attach.
    for (const std::string& path : {file, file, file + ".missing", std::string(" ")})
        api.AddAttachment(path);
    ExpectError("File does not exist at path");
    ExpectError("Path cannot be null or empty");

    // While attachments are disabled, adding and removing are both ignored. The file attached
    // earlier therefore survives the removal and still appears in the report.
    library.PushCrashReporterConfig(true, false);
    api.AddAttachment("");
    api.RemoveAllAttachments();
    EXPECT_EQ(Report()["attachments"].size(), 1U);

    library.PushCrashReporterConfig(true, true);
    api.RemoveAllAttachments();
    EXPECT_EQ(Report()["attachments"].size(), 0U);
}

// The two exceptions alternate, so comparing each with the one just before it wouldn't recognise
// the repeats. All six reach the log, but only two reports are stored.
TEST_F(CrashReports, ExceptionsThatKeepReachingTheLogAreReportedOnceEach) {
    for (int frame = 0; frame < 3; ++frame) {
        Log::Exception(Exception("Every frame, first"));
        Log::Exception(Exception("Every frame, second"));
        Step();
    }
    ExpectError("Every frame", 6);
    ASSERT_EQ(Stored().size(), 2U);
    EXPECT_FALSE(Stored()[0]["isHandled"].AsBool());
}

TEST_F(CrashReports, TheConfigMayChangeWhileTheMainThreadReports) {
    Tasks::SetLockStep(false);
    for (int i = 0; i < 300; ++i) {
        // Both flags always have the same value, so the two attributes of a report must agree. A
        // report that mixed one configuration with the next would show one True and one False.
        library.PushCrashReporterConfig(i % 2 == 0, i % 2 == 0);
        api.AddAttribute(ToText(i % 20), "x");
        api.LogHandledException(Exception("Again"));
    }
    for (const Json& report : Stored()) {
        const Json& attributes = report["attributes"];
        EXPECT_EQ(attributes["vantle.application.foreground"].AsString(),
                  attributes["vantle.is_attachment_enabled"].AsString());
    }
}

} // namespace
} // namespace Vantle
