#include "sdk/common/Journal.h"
#include "sdk/local/LocalServices.h"

namespace Vantle::Local {
namespace {

ForeignValue RecordEvent(const ForeignArguments& arguments) {
    const std::string& payload = arguments.at(1).AsString();
    Journal::Append(PathOf("telemetry.jsonl"),
                    {{"name", arguments[0].AsString()}, {"event", Json::TryParse(payload).value_or(payload)}});
    return nullptr;
}

} // namespace

Operations ReportingOperations() {
    using enum Operation::Kind;
    using Java::Returning;
    return {
        {"sendCLEvent", OneWay, RecordEvent},
        {"logToEventSink", OneWay, RecordEvent},
        // Nothing leaves the machine: there is no push service, no account and no traffic. Attribution is allowed, as
        // the game's own client on the desktop only logs what it would send.
        {"shouldEnablePlayerAttribution", Query, Returning(true)},
        {"registerMessagingToken", OneWay, Returning(nullptr)},
        {"notifyMessagingEvent", OneWay, Returning(nullptr)},
        {"handleDeepLink", OneWay, Returning(nullptr)},
        {"doTestLogin", Request, Returning(false)},
        {"getHttpLog", Immediate, Returning("[]")},
        {"getTestParams", Immediate, Returning(R"({"environment":"local"})")},
        {"getVtgSdkVersion", Immediate, Returning("local")},
        {"getVtgSymbolicationId", Immediate, Returning("none")},
    };
}

} // namespace Vantle::Local
