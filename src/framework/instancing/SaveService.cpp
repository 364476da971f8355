/*
 * Routes save, load and delete requests to one of several providers, chosen from the file name
 * alone, so a file is always looked for where it was written. Initialization fills the provider
 * map, starts all providers and reports success once each has answered. The request methods share
 * one pattern: find the provider, hand everything over, or fail through the callback when there is
 * none.
 */
#include "framework/instancing/SaveService.h"

#include "engine/core/Describe.h"
#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/state/LocalSaveProviders.h"

#include <algorithm>

namespace BrindleTools {
namespace {

constexpr std::string_view kFileSystem = "file_system";
constexpr std::string_view kPlayerPrefs = "player_prefs";

} // namespace

DESCRIBE(SaveService) {}
DESCRIBE(StandaloneSaveService) {}

void SaveService::Save(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData,
                       SaveCallback callback) {
    // The provider is chosen before the name is moved away. The callback is moved only in this
    // branch, so the other one can still use it to report the failure.
    if (SaveProvider* provider = DispatchSaveProvider(saveFileName))
        provider->Save(std::move(user), std::move(saveFileName), std::move(saveData), std::move(callback));
    else
        ActionHelper::FireAction(callback, SaveOperationResult(SaveOperationResultType::UnknownFailure));
}

void SaveService::SaveSync(Shared<GameLocalUser> user, std::string saveFileName, Shared<GameData> saveData,
                           SaveCallback callback) {
    if (SaveProvider* provider = DispatchSaveProvider(saveFileName))
        provider->SaveSync(std::move(user), std::move(saveFileName), std::move(saveData), std::move(callback));
    else
        ActionHelper::FireAction(callback, SaveOperationResult(SaveOperationResultType::UnknownFailure));
}

void SaveService::Load(Shared<GameLocalUser> user, std::string saveFileName, LoadCallback callback) {
    if (SaveProvider* provider = DispatchSaveProvider(saveFileName))
        provider->Load(std::move(user), std::move(saveFileName), std::move(callback));
    else
        ActionHelper::FireAction(callback, LoadOperationResult(LoadOperationResultType::UnknownFailure));
}

void SaveService::Delete(Shared<GameLocalUser> user, std::string saveFileName, DeleteCallback callback) {
    if (SaveProvider* provider = DispatchSaveProvider(saveFileName))
        provider->Delete(std::move(user), std::move(saveFileName), std::move(callback));
    else
        ActionHelper::FireAction(callback, DeleteOperationResult(DeleteOperationResultType::UnknownFailure));
}

// One busy provider is enough, and without providers the answer is false.
bool SaveService::hasPendingWrites() const {
    return std::any_of(_saveProviders.begin(), _saveProviders.end(),
                       [](const auto& entry) { return entry.second->hasPendingWrites(); });
}

void SaveService::InitializeInternal(Action<bool> onComplete) {
    // Has to come first, since the coroutine goes through the map that this fills.
    RegisterSaveProviders();
    AsyncHelper::StartBWCoroutine(IEInitializeProviders(std::move(onComplete)), CoroutineType::Core);
}

void SaveService::OnSetupAllServicesInternal() {
    for (const auto& [name, provider] : _saveProviders)
        provider->SetSceneLoadingService(Game::instance()->services()->GetSceneLoadingService());
}

void SaveService::RegisterSaveProviders() {
    // An override that leaves out one of these two must also override `DispatchSaveProvider`, or
    // the names that go there will fail.
    _saveProviders[kFileSystem] = Make<FileSystemSaveProvider>(Game::instance()->services()->GetFileSystemService());
    _saveProviders[kPlayerPrefs] = Make<PlayerPrefsSaveProvider>();
}

SaveProvider* SaveService::DispatchSaveProvider(std::string_view saveFileName) const {
    // The text may stand anywhere in the name: "audio.settings" and "audio.settings.bak" both go
    // to the preferences, "slot1.sav" to the file system.
    return FindSaveProvider(Strings::Contains(saveFileName, ".settings") ? kPlayerPrefs : kFileSystem);
}

SaveProvider* SaveService::FindSaveProvider(std::string_view name) const {
    const Own<SaveProvider>* provider = _saveProviders.TryGet(name);
    // The map keeps ownership, so the pointer is good only while its entry stays in place.
    return provider ? provider->Get() : nullptr;
}

Routine SaveService::IEInitializeProviders(Action<bool> onComplete) {
    std::vector<Pending<bool>> answers;
    for (const auto& [name, provider] : _saveProviders) {
        // All providers are started before the first wait, so they can work side by side. The
        // callback keeps its own copies of the name and the answer, so it does not matter when the
        // vector grows.
        provider->Initialize([name, answer = answers.emplace_back()](bool success) {
            if (!success)
                Log::Error(Format("Could not initialize save provider {0}.", name));
            answer.Complete(success);
        });
    }
    bool success = true;
    for (const Pending<bool>& answer : answers) {
        co_yield answer;
        // A failure does not end the loop: with the answers false and true, the second is still
        // awaited and the result is false. An empty map gives true.
        success &= *answer;
    }
    ActionHelper::FireAction(onComplete, success);
}

} // namespace BrindleTools
