/*
 * Loads asset bundles by name, keeps them with a count of holds, and loads assets and scenes
 * through them. A request enters at LoadAssetBundle and becomes a loading record made by the
 * subclass, from a file or over HTTP, with further records for its dependencies. Update has to be
 * called repeatedly: it turns finished records into loaded bundles, tells their listeners, and
 * advances the operations those listeners queued. Initialize comes first, because loads other than
 * the manifest's are refused until the manifest is there. The manifest is static and so shared
 * between managers.
 */
#include "framework/instancing/AssetBundleManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

#include <filesystem>

namespace BrindleTools {

DESCRIBE(AssetBundleManager) {}
DESCRIBE(LoadFromFileAssetBundleManager) {}
DESCRIBE(WebRequestAssetBundleManager) {}

namespace {

// Adds a slash only where one is missing: "data" and "data/" both give "data/ui" for "ui". An
// empty base leaves the name alone, without a leading slash.
std::string Joined(const std::string& base, const std::string& name) {
    if (base.empty())
        return name;
    return base.ends_with('/') ? base + name : base + '/' + name;
}

/// An absolute `path` stands for itself.
std::string InFolder(const std::string& folder, const std::string& path) {
    return (std::filesystem::path(folder) / path).string();
}

constexpr std::string_view kAssetEnding = ".asset";

} // namespace

// The records.

void LoadingAssetBundle::SubscribeForLoad(Action<LoadedAssetBundle*> callback) {
    if (callback)
        _onLoaded.push_back(std::move(callback));
}

void LoadingAssetBundle::RaiseOnLoad(LoadedAssetBundle* loadedAssetBundle) const {
    // Walks a copy, because a callback may subscribe another one to the same record, which could
    // move the list. One added this way is not called in this round.
    for (const auto callbacks = _onLoaded; const Action<LoadedAssetBundle*>& callback : callbacks)
        ActionHelper::FireAction(callback, loadedAssetBundle);
}

// The request reads the path and the name while it is being initialized, so its member has to be
// declared after `_path`. Members are initialized in the order of declaration, not in the order
// written here.
LoadFromFileLoadingAssetBundle::LoadFromFileLoadingAssetBundle(std::string assetBundleName, std::string path,
                                                               std::uint32_t crc)
    : LoadingAssetBundle(std::move(assetBundleName)),
      _crc(crc),
      _path(std::move(path)),
      _request(AssetBundle::LoadFromFileAsync(Joined(_path, this->assetBundleName()), _crc)) {}

bool LoadFromFileLoadingAssetBundle::failed() const {
    // A request that is done without a bundle is the only sign of failure. While it is still
    // running this is false.
    return _request->isDone() && !_request->assetBundle();
}

bool LoadFromFileLoadingAssetBundle::isDone() const {
    return _request->isDone();
}

std::string LoadFromFileLoadingAssetBundle::error() const {
    return "Could not load asset bundle " + assetBundleName() + " from " + _path + ".";
}

Shared<AssetBundle> LoadFromFileLoadingAssetBundle::assetBundle() const {
    return _request->sharedAssetBundle();
}

WWWLoadingAssetBundle::WWWLoadingAssetBundle(std::string assetBundleName, Task<Http::Response> request)
    : LoadingAssetBundle(std::move(assetBundleName)), _request(std::move(request)) {
    // The callback holds the shared state and not the record, because the record may be destroyed
    // before the answer comes. A disposed state ignores the answer, so no bundle is read that
    // nobody waits for.
    _request.ThenOnMainThread([state = _state](const Task<Http::Response>& task) {
        if (state->isDisposed)
            return;
        const Http::Response& response = task.Get();
        // There are three outcomes: no answer at all keeps the transport's error, an answer such
        // as status 404 becomes "HTTP/1.1 404", and a success starts reading the bundle from the
        // body.
        if (!response.isAnswered())
            state->error = response.error;
        else if (!response.isSuccess())
            state->error = Format("HTTP/1.1 {0}", response.status);
        else
            state->reading = AssetBundle::LoadFromMemoryAsync(response.body);
        // Set for failures too. It marks the end of the download only; after a success the bundle
        // may still be reading.
        state->isDownloaded = true;
    });
}

bool WWWLoadingAssetBundle::failed() const {
    // Covers the download only. A body that cannot be read as a bundle leaves the error empty, and
    // Complete reports it when it finds no bundle.
    return !_state->error.empty();
}

bool WWWLoadingAssetBundle::isDone() const {
    // Without a reading step, as after an error, the end of the download is the end of the record.
    return _state->isDownloaded && (!_state->reading || _state->reading->isDone());
}

std::string WWWLoadingAssetBundle::error() const {
    return _state->error;
}

Shared<AssetBundle> WWWLoadingAssetBundle::assetBundle() const {
    return _state->reading && _state->reading->isDone() ? _state->reading->sharedAssetBundle() : nullptr;
}

void WWWLoadingAssetBundle::Dispose() {
    LoadingAssetBundle::Dispose();
    _state->isDisposed = true;
}

// The name is copied and not moved into the base, since the request in the next argument needs it
// too and the order of evaluation is not fixed.
WebRequestLoadingAssetBundle::WebRequestLoadingAssetBundle(std::string assetBundleName, const std::string& baseUrl)
    : WWWLoadingAssetBundle(
          assetBundleName,
          Http::Send({.method = "GET", .url = Joined(baseUrl, assetBundleName), .timeoutSeconds = 60})) {}

// The operations.

void LoadOperation::SubscribeForComplete(Action<> callback) {
    if (callback)
        _onComplete.push_back(std::move(callback));
}

void LoadOperation::RaiseOnComplete() const {
    // A copy is walked for the same reason as in RaiseOnLoad: a callback may add to the list.
    for (const auto callbacks = _onComplete; const Action<>& callback : callbacks)
        ActionHelper::FireAction(callback);
}

// Takes its own share of the bundle, so the object stays in memory if the manager erases its entry
// meanwhile. Only the address of `type` is kept, so the type has to outlive the operation. A null
// bundle is accepted and leads to a null asset.
LoadAssetOperation::LoadAssetOperation(AssetBundleManager& manager, LoadedAssetBundle* loadedAssetBundle,
                                       std::string assetBundleName, std::string assetName, const Type& type)
    : LoadAssetOperationBase(manager, loadedAssetBundle),
      _assetBundleName(std::move(assetBundleName)),
      _assetName(std::move(assetName)),
      _type(&type),
      _assetBundle(loadedAssetBundle ? Shared<AssetBundle>(loadedAssetBundle->assetBundle()) : nullptr) {}

// True means that the manager has to call again. The first call makes the request, the second
// starts waiting for it, and later calls look at the flag. Without a name or a bundle there is no
// request, and the first call sets the flag at once.
bool LoadAssetOperation::Update() {
    if (!_request && !_assetName.empty() && _assetBundle) {
        _request = _assetBundle->LoadAssetAsync(_assetName, *_type);
        return true;
    }
    if (!_hasStartedLoadRequest) {
        _hasStartedLoadRequest = true;
        if (!_request) {
            *_hasFinishedLoadRequest = true; // there is nothing to wait for
        } else {
            // The callback shares the flag and does not capture `this`, so it remains valid if the
            // operation is destroyed before the request ends.
            AsyncHelper::StartBWCoroutine(Yield(Shared<CustomWait>(_request)), CoroutineType::Core,
                                          [finished = _hasFinishedLoadRequest](bool) { *finished = true; });
        }
        return true;
    }
    // It ends once the asset has come and nothing that the bundle needs is still loading.
    return !*_hasFinishedLoadRequest || !assetBundleManager().AreDependenciesLoadedForAssetBundle(_assetBundleName);
}

// Null until the request has finished, and also null if the asset that came is not of the type
// asked for. A listener called by RaiseOnComplete is past the wait.
Object* LoadAssetOperation::GetAsset(const Type& type) const {
    if (!_request || !*_hasFinishedLoadRequest || !_request->asset())
        return nullptr;
    return Instance(*_request->asset()).As(type) ? _request->asset() : nullptr;
}

LoadSceneOperation::LoadSceneOperation(AssetBundleManager& manager, LoadedAssetBundle* loadedAssetBundle,
                                       std::string sceneName, bool isAdditive)
    : LoadSceneOperationBase(manager, loadedAssetBundle), _sceneName(std::move(sceneName)), _isAdditive(isAdditive) {}

bool LoadSceneOperation::Update() {
    if (!_hasStartedLoadingScene) {
        _hasStartedLoadingScene = true;
        const Ref<ISceneLoadingService> scenes = ISceneLoadingService::current();
        // Without a scene service the operation counts as finished, so that its listeners are
        // still called and it does not stay in the queue.
        if (!scenes) {
            *_hasFinishedLoadingScene = true;
            return true;
        }
        // As with assets, the callback shares only the flag, and may come after the operation is
        // gone.
        scenes->LoadSceneAsync(_sceneName, _isAdditive ? LoadSceneMode::Additive : LoadSceneMode::Single, false,
                               [finished = _hasFinishedLoadingScene] { *finished = true; });
        return true;
    }
    return !*_hasFinishedLoadingScene;
}

// The helper.

std::string AssetBundleHelper::GetPlatformName() {
    return GetPlatformForAssetBundles(Platform::current());
}

// Initialize without a name uses this result as the name of the manifest bundle, so changing a
// string here changes which bundle is asked for. A platform that is not listed gives
// "UnknownPlatform" and no error.
std::string AssetBundleHelper::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IOS: return "iOS";
    case RuntimePlatform::TvOS: return "tvOS";
    case RuntimePlatform::MacPlayer: return "OSX";
    case RuntimePlatform::WindowsPlayer: return "Windows";
    case RuntimePlatform::LinuxPlayer: return "Linux";
    case RuntimePlatform::WebGL: return "WebGL";
    case RuntimePlatform::PS4: return "PS4";
    case RuntimePlatform::PS5: return "PS5";
    case RuntimePlatform::XboxOne: return "XboxOne";
    case RuntimePlatform::GameCoreXboxOne: return "GameCoreXboxOne";
    case RuntimePlatform::GameCoreXboxSeries: return "GameCoreXboxSeries";
    case RuntimePlatform::Switch: return "Switch";
    default: return "UnknownPlatform";
    }
}

std::string AssetBundleHelper::StreamingAssetsFolder() {
    // The first asset folder is used; with none set up, the working directory takes its place.
    const std::vector<std::string>& folders = Assets::folders();
    return folders.empty() ? std::filesystem::current_path().string() : folders.front();
}

// The manager.

Ref<AssetBundleManifest> AssetBundleManager::__manifest;
// Says that the attempt to load the manifest has ended, well or badly. Managers without the
// responsibility for it wait for this flag, so they have to check the manifest itself afterwards.
bool AssetBundleManager::__hasManifestBeenLoaded = false;

AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() = default;

AssetBundleManifest* AssetBundleManager::manifest() {
    return __manifest.Get();
}

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    _baseDirectory = InFolder(AssetBundleHelper::StreamingAssetsFolder(), relativePath);
}

void AssetBundleManager::Initialize(Action<bool> onComplete) {
    Initialize(AssetBundleHelper::GetPlatformName(), std::move(onComplete));
}

void AssetBundleManager::Initialize(const std::string& manifestName, Action<bool> onComplete) {
    // A repeated call starts nothing and is answered at once with the state of that moment, which
    // is false while the first load is still on its way.
    if (_hasInitializeBeenCalled) {
        ActionHelper::FireAction(onComplete, __manifest.Get() != nullptr);
        return;
    }
    // The callbacks below test this reference before they touch the manager, which may be gone by
    // the time a load ends.
    const Ref<AssetBundleManager> self(this);
    if (_hasManifestResponsibility) {
        LoadAssetBundle(manifestName, true, [self, manifestName, onComplete](LoadedAssetBundle* bundle) {
            if (!self)
                return;
            if (!bundle) {
                // Set on failure as well, or the managers that wait for the flag would wait
                // forever.
                __hasManifestBeenLoaded = true;
                Log::Error("Failed to load the asset bundle manifest " + manifestName + ".");
                ActionHelper::FireAction(onComplete, false);
                return;
            }
            auto operation = std::make_unique<LoadAssetOperation>(*self, bundle, manifestName, "AssetBundleManifest",
                                                                  TypeOf<AssetBundleManifest>());
            // The reference stays good when the owner moves into the queue, because moving a
            // unique_ptr does not move its object. Update keeps the operation alive until its
            // listeners have run.
            LoadAssetOperation& load = *operation;
            load.SubscribeForComplete([self, &load, onComplete] {
                __hasManifestBeenLoaded = true;
                __manifest = load.GetAsset<AssetBundleManifest>();
                // The lookups have to be ready before `onComplete` is told, since a listener may
                // ask for a bundle right away and its dependencies come from them.
                if (self && __manifest)
                    self->BuildLookups();
                ActionHelper::FireAction(onComplete, __manifest.Get() != nullptr);
            });
            self->_inProgressLoadOperations.push_back(std::move(operation));
        });
    } else {
        // Another manager loads the manifest. This one builds its own lookups from it once the
        // attempt has ended.
        AsyncHelper::StartBWCoroutine(Until([] { return __hasManifestBeenLoaded; }), CoroutineType::Core,
                                      [self, onComplete](bool) {
                                          if (self && __manifest)
                                              self->BuildLookups();
                                          ActionHelper::FireAction(onComplete, __manifest.Get() != nullptr);
                                      });
    }
    _hasInitializeBeenCalled = true;
}

void AssetBundleManager::BuildLookups() {
    for (const std::string& name : __manifest->GetAllAssetBundles()) {
        if (!_dependencyLookup.TryGet(name))
            _dependencyLookup.emplace(name, __manifest->GetAllDependencies(name));
    }
    // Splits at the first dot: "ui.hd" and "ui.sd" become the variants "hd" and "sd" under "ui".
    // UnloadAssetBundle puts the names together again.
    for (const std::string& name : __manifest->GetAllAssetBundlesWithVariant()) {
        const size_t dot = name.find('.');
        _variantLookup[name.substr(0, dot)].push_back(name.substr(dot + 1));
    }
}

// Returns a reference to a static empty list for an unknown name, so callers can loop without a
// check. The manifest bundle itself is loaded before the lookup is filled and so has no entries
// then.
const std::vector<std::string>& AssetBundleManager::DependenciesOf(const std::string& name) const {
    static const std::vector<std::string> none;
    const std::vector<std::string>* dependencies = _dependencyLookup.TryGet(name);
    return dependencies ? *dependencies : none;
}

void AssetBundleManager::LoadAssetBundle(const std::string& name, bool isManifest,
                                         Action<LoadedAssetBundle*> onLoaded) {
    // The manifest skips the check below, since it is what the check asks for, and no dependencies
    // are loaded for it.
    if (isManifest) {
        LoadAssetBundleInternal(name, true, std::move(onLoaded));
        return;
    }
    if (!__manifest) {
        Log::Error("Cannot load asset bundle " + name + " because the manifest is not loaded.");
        ActionHelper::FireAction(onLoaded, nullptr);
        return;
    }
    // Read before the call below, whose true result means either loaded or loading. Only for a
    // bundle that was already loaded are more holds taken on its dependencies here.
    const bool wasLoaded = _loadedAssetBundles.TryGet(name) != nullptr;
    if (!LoadAssetBundleInternal(name, false, std::move(onLoaded)))
        LoadDependencies(name);
    else if (wasLoaded)
        ReferenceDependencies(name); // each hold on a bundle holds what it needs, released with it
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool isManifest,
                                                 Action<LoadedAssetBundle*> onLoaded) {
    if (const std::unique_ptr<LoadedAssetBundle>* loaded = _loadedAssetBundles.TryGet(name)) {
        (*loaded)->IncrementReferenceCount();
        // The callback runs inside this call when the bundle is already there, so callers have to
        // be ready for an answer before LoadAssetBundle returns. Nothing reads `loaded` after it,
        // as the callback may change the table.
        ActionHelper::FireAction(onLoaded, loaded->get());
        return true;
    }
    // Has to be asked before the next line, because the index operator adds an empty record for a
    // name that is missing.
    const bool isLoading = _loadingAssetBundles.TryGet(name) != nullptr;
    std::unique_ptr<LoadingAssetBundle>& record = _loadingAssetBundles[name];
    if (!isLoading)
        record = CreateLoadingAssetBundle(name, isManifest);
    // A request for a bundle that is already loading only adds its callback here, and no second
    // record is made.
    record->SubscribeForLoad(std::move(onLoaded));
    return isLoading;
}

// Each dependency ends up with a hold for `name`: at once if it is loaded, otherwise when its own
// record completes.
void AssetBundleManager::LoadDependencies(const std::string& name) {
    for (const std::string& dependency : DependenciesOf(name)) {
        if (const std::unique_ptr<LoadedAssetBundle>* loaded = _loadedAssetBundles.TryGet(dependency))
            (*loaded)->IncrementReferenceCount();
        else
            LoadDependency(name, dependency);
    }
}

// Records are kept per dependent. If "a" and "b" both need "c" while it is not loaded, each gets a
// record for it, and Complete gives "c" one hold for each.
void AssetBundleManager::LoadDependency(const std::string& name, const std::string& dependency) {
    Loading& table = _loadingAssetBundleDependencies[name];
    if (table.TryGet(dependency))
        return;
    table.emplace(dependency, CreateLoadingAssetBundle(dependency, false));
    Log::Info("Loading asset bundle " + dependency + " as a dependent asset bundle for " + name + ".");
}

// Called when a loaded bundle is requested again. A dependency that is still loading has no count
// to raise yet, so the hold is noted as pending and Complete adds it on arrival.
void AssetBundleManager::ReferenceDependencies(const std::string& name) {
    for (const std::string& dependency : DependenciesOf(name)) {
        if (const std::unique_ptr<LoadedAssetBundle>* loaded = _loadedAssetBundles.TryGet(dependency))
            (*loaded)->IncrementReferenceCount();
        else if (IsLoading(dependency))
            ++_pendingDependencyReferences[dependency];
        else
            LoadDependency(name, dependency); // it was let go meanwhile: load it again
    }
}

// A bundle can be on its way as a request of its own or as a dependency of another, so both tables
// are searched.
bool AssetBundleManager::IsLoading(const std::string& name) const {
    if (_loadingAssetBundles.TryGet(name))
        return true;
    for (const auto& [dependent, table] : _loadingAssetBundleDependencies) {
        if (table.TryGet(name))
            return true;
    }
    return false;
}

// Asks only whether something is still loading. A dependency that failed no longer is, so it does
// not keep an operation waiting.
bool AssetBundleManager::AreDependenciesLoadedForAssetBundle(const std::string& assetBundleName) const {
    return std::ranges::none_of(DependenciesOf(assetBundleName),
                                [this](const std::string& dependency) { return IsLoading(dependency); });
}

// Null has two meanings: with `error` filled in, the load has failed; with `error` untouched, the
// bundle or one of its dependencies is not loaded. A recorded error is answered before the tables
// are looked at.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                            std::string& error) const {
    if (const std::string* recorded = _downloadingErrors.TryGet(assetBundleName)) {
        error = *recorded;
        return nullptr;
    }
    const std::unique_ptr<LoadedAssetBundle>* loaded = _loadedAssetBundles.TryGet(assetBundleName);
    if (!loaded)
        return nullptr;
    for (const std::string& dependency : DependenciesOf(assetBundleName)) {
        if (!_loadedAssetBundles.TryGet(dependency))
            return nullptr;
    }
    return loaded->get();
}

LoadedAssetBundle* AssetBundleManager::Complete(LoadingAssetBundle& record) {
    const std::string& name = record.assetBundleName();
    // Holds that requests took on it while it was on its way; one that never arrives is owed none.
    int owed = 0;
    // The number is copied before the erase, since the pointer leads into the table. It is cleared
    // for a failed load too, so that it does not carry over to a later one.
    if (const int* pending = _pendingDependencyReferences.TryGet(name)) {
        owed = *pending;
        _pendingDependencyReferences.erase(name);
    }
    if (record.failed()) {
        _downloadingErrors.insert_or_assign(name, "Failed downloading bundle " + name + ": " + record.error());
        return nullptr;
    }
    const Shared<AssetBundle> bundle = record.assetBundle();
    if (!bundle) {
        _downloadingErrors.insert_or_assign(name, name + " is not a valid asset bundle.");
        return nullptr;
    }
    // One hold is for this record and the rest are owed. A new entry brings the first with it:
    // with 2 owed, holds go from 3 to 2, two increments follow, and the count is 3. An entry that
    // exists gets an increment for every hold.
    int holds = 1 + owed;
    // A name loaded twice at once, as a request and as a need, is one bundle that both loads hold.
    std::unique_ptr<LoadedAssetBundle>& loaded = _loadedAssetBundles[name];
    if (loaded) {
        // The later copy is unloaded and the first stays in the table, so pointers that were
        // handed out before remain valid.
        bundle->Unload(false);
    } else {
        loaded = std::make_unique<LoadedAssetBundle>(bundle);
        --holds;
    }
    for (; holds > 0; --holds)
        loaded->IncrementReferenceCount();
    return loaded.get();
}

void AssetBundleManager::Update() {
    // Listeners may start loads, which add records; what is walked is what was there at the start.
    for (const std::string& name : _loadingAssetBundles.Keys()) {
        LoadingAssetBundle& record = *_loadingAssetBundles.at(name);
        // Failure is asked for separately, so that a record with an error is finished even if it
        // does not report itself as done.
        if (!record.failed() && !record.isDone())
            continue;
        // Entered before its listeners hear, so that one that asks for it again finds it loaded.
        record.RaiseOnLoad(Complete(record));
        // Removal waits until the loops are over. Until then the record still counts as loading
        // for a listener that asks.
        _keysToRemove.push_back(name);
    }
    for (const std::string& dependent : _loadingAssetBundleDependencies.Keys()) {
        for (const std::string& name : _loadingAssetBundleDependencies.at(dependent).Keys()) {
            // Looked up afresh for each name and not kept across listeners, which may add records
            // to these tables.
            LoadingAssetBundle& record = *_loadingAssetBundleDependencies.at(dependent).at(name);
            if (!record.failed() && !record.isDone())
                continue;
            record.RaiseOnLoad(Complete(record));
            _dependenciesToRemove.emplace_back(dependent, name);
        }
    }
    // Records are removed before the operations run below, so a dependency that arrived in this
    // pass no longer holds up an operation that waits for it.
    for (const std::string& name : _keysToRemove) {
        if (std::unique_ptr<LoadingAssetBundle>* record = _loadingAssetBundles.TryGet(name)) {
            (*record)->Dispose();
            _loadingAssetBundles.erase(name);
        }
    }
    _keysToRemove.clear();
    for (const auto& [dependent, name] : _dependenciesToRemove) {
        Log::Info("Finished loading asset bundle " + name + ", which was dependent for " + dependent + ".");
        Loading* table = _loadingAssetBundleDependencies.TryGet(dependent);
        if (!table)
            continue;
        if (std::unique_ptr<LoadingAssetBundle>* record = table->TryGet(name)) {
            (*record)->Dispose();
            table->erase(name);
        }
        // An empty table is dropped, so the outer table lists only dependents that still wait for
        // something.
        if (table->empty()) {
            _loadingAssetBundleDependencies.erase(dependent);
            Log::Info("Finished loading all dependent asset bundles for " + dependent + ".");
        }
    }
    _dependenciesToRemove.clear();
    // Goes by index because listeners may add operations, which can move the vector. After a
    // removal `i` stays, as the next operation has slid into its place.
    for (size_t i = 0; i < _inProgressLoadOperations.size();) {
        if (_inProgressLoadOperations[i]->Update()) {
            ++i;
            continue;
        }
        // Taken out of the queue before its listeners run, and owned here until they return,
        // because they read the asset from it by reference.
        const std::unique_ptr<LoadOperation> finished = std::move(_inProgressLoadOperations[i]);
        _inProgressLoadOperations.erase(_inProgressLoadOperations.begin() + static_cast<std::ptrdiff_t>(i));
        finished->RaiseOnComplete();
    }
}

void AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                                        const Type& type, Action<Object*> onComplete) {
    if constexpr (AssetBundleHelper::simulate)
        return;
    std::string name = assetName;
    // Assets are asked for without this ending: "icon.asset" becomes "icon". Other endings stay.
    if (name.ends_with(kAssetEnding))
        name.resize(name.size() - kAssetEnding.size());
    const Ref<AssetBundleManager> self(this);
    LoadAssetBundle(
        RemapVariantName(assetBundleName), false,
        [self, assetBundleName, name, &type, onComplete](LoadedAssetBundle* bundle) {
            // On failure the listener is still called, with null, so a caller does not wait in
            // vain.
            if (!bundle || !self) {
                Log::Error(Format("Could not load asset \"{0}\" from asset bundle \"{1}\".", name, assetBundleName));
                ActionHelper::FireAction(onComplete, nullptr);
                return;
            }
            auto operation = std::make_unique<LoadAssetOperation>(*self, bundle, assetBundleName, name, type);
            LoadAssetOperation& load = *operation;
            // The asset is read when the operation completes, not when the bundle arrives.
            // Capturing `load` is possible because Update owns the operation during this call.
            load.SubscribeForComplete(
                [&load, &type, onComplete] { ActionHelper::FireAction(onComplete, load.GetAsset(type)); });
            self->_inProgressLoadOperations.push_back(std::move(operation));
        });
}

void AssetBundleManager::LoadSceneAsync(const std::string& assetBundleName, const std::string& sceneName,
                                        bool isAdditive, Action<> onComplete) {
    const Ref<AssetBundleManager> self(this);
    LoadAssetBundle(RemapVariantName(assetBundleName), false,
                    [self, assetBundleName, sceneName, isAdditive, onComplete](LoadedAssetBundle* bundle) {
                        if (!bundle || !self) {
                            Log::Error(Format("Could not load scene \"{0}\" from asset bundle \"{1}\".", sceneName,
                                              assetBundleName));
                            // The callback carries no result, so it means that the attempt has
                            // ended and not that the scene is there. The log entry is what tells
                            // the two apart.
                            ActionHelper::FireAction(onComplete);
                            return;
                        }
                        auto operation = std::make_unique<LoadSceneOperation>(*self, bundle, sceneName, isAdditive);
                        operation->SubscribeForComplete(onComplete);
                        self->_inProgressLoadOperations.push_back(std::move(operation));
                    });
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    // A base name stands for all its variants: "ui" with "hd" and "sd" leads to "ui.hd" and
    // "ui.sd". A full name such as "ui.hd" has no entry here and is handled below.
    if (const std::vector<std::string>* variants = _variantLookup.TryGet(assetBundleName)) {
        for (const std::string& variant : std::vector(*variants))
            UnloadWithDependencies(assetBundleName + "." + variant);
        return;
    }
    UnloadWithDependencies(assetBundleName);
}

// The counterpart of LoadDependencies and ReferenceDependencies: it gives back one hold on the
// bundle and one on each dependency. A change to how holds are taken there has to be matched here.
void AssetBundleManager::UnloadWithDependencies(const std::string& name) {
    Release(name);
    for (const std::string& dependency : std::vector(DependenciesOf(name)))
        Release(dependency);
}

// Gives back one hold and does nothing for a name that is not loaded. The last hold unloads the
// bundle and destroys its entry, after which pointers from GetLoadedAssetBundle or a load callback
// must not be used.
void AssetBundleManager::Release(const std::string& name) {
    std::unique_ptr<LoadedAssetBundle>* loaded = _loadedAssetBundles.TryGet(name);
    if (!loaded)
        return;
    if ((*loaded)->referenceCount() > 1) {
        (*loaded)->DecrementReferenceCount();
        return;
    }
    (*loaded)->assetBundle()->Unload(false);
    _loadedAssetBundles.erase(name);
}

// The unnamed flag plays no part, since the manifest lies in the same folder as the other bundles
// and is read the same way.
std::unique_ptr<LoadingAssetBundle>
LoadFromFileAssetBundleManager::CreateLoadingAssetBundle(const std::string& assetBundleName, bool) {
    return std::make_unique<LoadFromFileLoadingAssetBundle>(assetBundleName, baseDirectory(), 0);
}

// The manifest is fetched from the same base address as the other bundles, so the flag is not used
// here either.
std::unique_ptr<LoadingAssetBundle>
WebRequestAssetBundleManager::CreateLoadingAssetBundle(const std::string& assetBundleName, bool) {
    return std::make_unique<WebRequestLoadingAssetBundle>(assetBundleName, baseUrl());
}

} // namespace BrindleTools
