/*
 * Builds the Java library's engine object on first use and hands its bridge to every feature made
 * here. `vtgSdk` constructs the object, initialises it with the application context, stores it in
 * the static bridge and only then registers the callback. Events that Java pushes come in through
 * that proxy, pass to the social or profiles feature, and are worked on in its `Tick`, which is
 * hooked to `onUpdate`. The remaining methods are single calls on the same bridge.
 */
#include "sdk/android/AndroidSdk.h"

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/scene/Frame.h"
#include "sdk/android/AndroidBlobStore.h"
#include "sdk/android/AndroidCrashReporter.h"
#include "sdk/android/AndroidMessaging.h"
#include "sdk/android/AndroidProfilesApi.h"
#include "sdk/android/AndroidProgression.h"
#include "sdk/android/AndroidSocialApi.h"
#include "sdk/android/AndroidTelemetryApi.h"
#include "sdk/common/VtLog.h"

namespace Vantle {
namespace {

// The only keys that `GetTestParams` passes on. A new test parameter must be added here to reach
// the engine.
constexpr const char* kTestParameters[] = {"environment", "email", "profileId"};

} // namespace

DESCRIBE(AndroidSdk) {
    type.Method("StaticInit", &AndroidSdk::StaticInit).With(RunAtStart{.order = -200});
}

void AndroidSdk::StaticInit() {
    VtLog::Log("AndroidSdk StaticInit");
    // The bridge is static and can outlive an `AndroidSdk` object. Clearing it makes the next
    // `vtgSdk` call build a new one.
    _vtgSdkImpl = {};
}

AndroidSdk::AndroidSdk() {
    VtLog::Log("AndroidSdk constructor");
}

// Returns a reference to the static itself, which is emptied on tear-down. Features therefore
// store a bridge of their own.
const AndroidBridge& AndroidSdk::vtgSdk() {
    if (!_vtgSdkImpl.isNull())
        return _vtgSdkImpl;

    ForeignRuntime& java = Foreign::runtime();
    // Held in a local until `init` has returned. If a step up to then throws, the static stays
    // null and the next call starts afresh.
    const ForeignValue bridge = java.Construct("com.vantle.engine.api.VtEngineSdk", {});
    const ForeignValue activity = java.StaticField(Foreign::kPlayerClass, "currentActivity");
    // The application's context, unlike the activity's, lives as long as the process, so it suits
    // an object that is kept across screens.
    const ForeignValue context = activity.Call("getApplicationContext");
    VtLog::Log("SdkBridge calling init");
    bridge.Call("init", context);
    // The library may push an event at once, and the feature that it is for needs the bridge.
    _vtgSdkImpl = AndroidBridge(bridge);
    bridge.Call("registerVantleCallback", CreateAndroidCallback());
    VtLog::Log("SdkBridge init called");
    return _vtgSdkImpl;
}

// Each key must match the name of a method in the Java interface, since that is how a Java call
// finds its handler. The handlers are bound to this object.
ForeignValue AndroidSdk::CreateAndroidCallback() {
    using Handler = Action<const ForeignValue&>;
    return Foreign::MakeProxy("com.vantle.engine.api.VantlePluginCallback",
                              {{"onSocialEvent", Handler(this, &AndroidSdk::OnSocialEvent)},
                               {"onProfileEvent", Handler(this, &AndroidSdk::OnProfileEvent)}});
}

void AndroidSdk::OnSocialEvent(const ForeignValue& eventMessage) {
    VtLog::LogF("VantleAndroidCallback onSocialEvent {0}", eventMessage.AsString());
    // `AddSocialEvent` belongs to `SocialApi` and not to the public interface, hence the cast. If
    // the feature is of another type, the event is logged and dropped.
    if (auto* social = dynamic_cast<SocialApi*>(&socialApi()))
        social->AddSocialEvent(eventMessage.AsString());
    else
        VtLog::Log("onSocialEvent failed due to null social client");
}

// Follows the same path as a social event, but ends in `AddProfileEvent`. As this runs on a Java
// thread, the text is only handed over here.
void AndroidSdk::OnProfileEvent(const ForeignValue& eventMessage) {
    VtLog::LogF("VantleAndroidCallback onProfileEvent {0}", eventMessage.AsString());
    if (auto* profiles = dynamic_cast<ProfilesApi*>(&profilesApi()))
        profiles->AddProfileEvent(eventMessage.AsString());
    else
        VtLog::Log("profilesApi failed due to null Profile client");
}

void AndroidSdk::SetupCrashReporter() {
    VtLog::Log("AndroidSdk SetupCrashReporter");
    // Must run before `CreateCrashReportingApi`, which passes this same reporter on.
    _crashReporter = Make<AndroidCrashReporter>(vtgSdk());
    _crashReporter->Setup();
}

std::string AndroidSdk::GetNativeSdkVersion() {
    return vtgSdk().Call("getVtgSdkVersion").AsString();
}

OrderedMap<std::string, std::string> AndroidSdk::GetTestParams() {
    const std::string text = vtgSdk().Call("getTestParams").AsString();
    VtLog::LogF("GetTestParams() returned {0}", text);

    OrderedMap<std::string, std::string> parameters;
    // An empty answer skips the parser and leaves an empty record, so the result is an empty map.
    const Json record = text.empty() ? Json() : Json::Parse(text);
    for (const char* name : kTestParameters) {
        // Values that are not strings are left out, not converted. From
        // {"environment":"qa","email":null,"profileId":7} only `environment` is kept.
        if (const Json& value = record[name]; value.isString())
            parameters[name] = value.AsString();
    }
    return parameters;
}

Task<VantleResult<bool>> AndroidSdk::DoTestLogin(const std::string& email, const std::string& password) {
    VtLog::Log("AndroidSdk DoTestLogin");
    return vtgSdk().Request<bool>("doTestLogin", {email, password}, AndroidJavaConverter::IsTrue);
}

std::string AndroidSdk::GetHttpLog() {
    VtLog::Log("Capturing Android HTTP logs");
    std::string text = vtgSdk().Call("getHttpLog").AsString();
    VtLog::LogF("HttpLog{0}", text);
    return text;
}

void AndroidSdk::PublishToEventSink(const std::string& name, const std::string& data) {
    VtLog::LogF("LogToEventSink({0}, {1})", name, data);
    vtgSdk().Call("logToEventSink", name, data);
}

// Takes the reporter and not the bridge, so that the feature works with the one already set up.
Own<ICrashReportingApi> AndroidSdk::CreateCrashReportingApi() {
    return Make<AndroidCrashReportingApi>(_crashReporter);
}

Own<ITelemetryApi> AndroidSdk::CreateTelemetryApi() {
    return Make<AndroidTelemetryApi>(vtgSdk());
}

Own<IProfilesApi> AndroidSdk::CreateProfilesApi() {
    // Kept as `ProfilesApi` until `Tick` is hooked up, and turned into the interface type only on
    // return. Without the hook, pushed profile events would be added but not ticked.
    Own<ProfilesApi> api = Make<AndroidProfilesApi>(vtgSdk());
    onUpdate.Add(api.Get(), &ProfilesApi::Tick);
    return api;
}

Own<IAchievementsApi> AndroidSdk::CreateAchievementsApi() {
    return Make<AndroidAchievements>(vtgSdk());
}

Own<ILeaderboardsApi> AndroidSdk::CreateLeaderboardsApi() {
    return Make<AndroidLeaderboardsApi>(vtgSdk());
}

Own<IStatsApi> AndroidSdk::CreateStatsApi() {
    return Make<AndroidStatsApi>(vtgSdk());
}

Own<IBlobStoreApi> AndroidSdk::CreateBlobStoreApi() {
    return Make<AndroidBlobStore>(vtgSdk());
}

Own<INotificationsApi> AndroidSdk::CreateNotificationsApi() {
    return Make<AndroidNotificationsApi>(vtgSdk());
}

Own<IDeepLinksApi> AndroidSdk::CreateDeepLinksApi() {
    return Make<AndroidDeepLinksApi>(vtgSdk());
}

Own<ISocialApi> AndroidSdk::CreateSocialApi() {
    // Needs the same hook as the profiles, because social events are pushed too.
    Own<SocialApi> api = Make<AndroidSocialApi>(vtgSdk());
    onUpdate.Add(api.Get(), &SocialApi::Tick);
    return api;
}

} // namespace Vantle
