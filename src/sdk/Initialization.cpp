/*
 * Creates the SDK object at start-up, keeps it in a system, publishes it as the global instance
 * and connects it to the ticker's update and quit events. Initialization chooses the
 * implementation and hands it to InitializationBase, whose teardown undoes the publishing.
 */
#include "sdk/Initialization.h"

#include "engine/core/Describe.h"
#include "sdk/android/AndroidSdk.h"
#include "sdk/common/EngineMainThread.h"
#include "sdk/common/VantleGamesSdkTicker.h"
#include "sdk/common/VtLog.h"

namespace Vantle {

DESCRIBE(InitializationBase) {}

DESCRIBE(Initialization) {
    // Early, so that the game's own start-up methods find the SDK.
    type.Method("Initialize", &Initialization::Initialize).With(RunAtStart{.order = -100});
}

void InitializationBase::Initialize(Own<PlatformSdk> sdk) {
    // Taken before the move, which leaves `sdk` empty; the system owns the object from then on and
    // the rest only points to it.
    PlatformSdk* platform = sdk.Get();
    GetSystem<InitializationBase>()._sdk = std::move(sdk);
    VantleGamesSdk::_instance = platform;
    platform->SetupCrashReporter();
    VantleGamesSdkTicker::Create().onUpdate.Add(platform, &PlatformSdk::NotifyUpdate);
    VantleGamesSdkTicker::Create().onAppQuit.Add(platform, &PlatformSdk::NotifyAppQuit);
    VtLog::LogF("VantleGamesSdk initialized, version: {0}", platform->GetNativeSdkVersion());
}

void InitializationBase::TearDown() {
    // A write that the closing scenes asked for still has to reach the disk.
    Tasks::WaitUntilIdle();
    // Withdrawn before the object is destroyed, so that the global instance does not outlive it.
    VantleGamesSdk::_instance = nullptr;
    _sdk = nullptr;
}

void Initialization::Initialize() {
    EngineMainThread::EnsureInitialized();
    VtLog::Log("VantleGamesSdk BeforeSceneLoad Android Initialize");
    InitializationBase::Initialize(CreateSdk());
}

Own<PlatformSdk> Initialization::CreateSdk() {
    if (Foreign::isInstalled()) {
        VtLog::Log("VantleGamesSdk loading with Android APIs.");
        return Make<AndroidSdk>();
    }
    VtLog::Log("VantleGamesSdk loading with no-op APIs.");
    return Make<PlatformSdk>();
}

} // namespace Vantle
