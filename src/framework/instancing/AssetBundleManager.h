#pragma once

#include "engine/core/Action.h"
#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "framework/Prelude.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class AssetBundle;
class AssetBundleAssetRequest;
class AssetBundleManifest;
class AssetBundleRequest;
} // namespace Engine

namespace BrindleTools {

class AssetBundleManager;

/// A bundle in memory, and how many loads hold it.
class LoadedAssetBundle {
public:
    explicit LoadedAssetBundle(Shared<AssetBundle> assetBundle) : _assetBundle(std::move(assetBundle)) {}

    AssetBundle* assetBundle() const { return _assetBundle.Get(); }
    int referenceCount() const { return _referenceCount; }
    void IncrementReferenceCount() { ++_referenceCount; }
    void DecrementReferenceCount() { --_referenceCount; }

private:
    Shared<AssetBundle> _assetBundle;
    int _referenceCount = 1;
};

/// A bundle on its way, and who waits for it.
class LoadingAssetBundle {
public:
    explicit LoadingAssetBundle(std::string assetBundleName) : _assetBundleName(std::move(assetBundleName)) {}
    virtual ~LoadingAssetBundle() = default;

    const std::string& assetBundleName() const { return _assetBundleName; }
    /// In order of subscription; an empty callback is ignored.
    void SubscribeForLoad(Action<LoadedAssetBundle*> callback);
    /// Each callback is guarded: one that throws is logged, and the others still hear.
    void RaiseOnLoad(LoadedAssetBundle* loadedAssetBundle) const;

    /// Drops the callbacks.
    virtual void Dispose() { _onLoaded.clear(); }
    virtual bool failed() const = 0;
    virtual bool isDone() const = 0;
    virtual std::string error() const = 0;
    virtual Shared<AssetBundle> assetBundle() const = 0;

private:
    std::string _assetBundleName;
    std::vector<Action<LoadedAssetBundle*>> _onLoaded;
};

/// Reads the file `path` joined with the name. A `crc` of 0 tests nothing.
class LoadFromFileLoadingAssetBundle final : public LoadingAssetBundle {
public:
    LoadFromFileLoadingAssetBundle(std::string assetBundleName, std::string path, std::uint32_t crc);

    bool failed() const override;
    bool isDone() const override;
    std::string error() const override;
    Shared<AssetBundle> assetBundle() const override;

private:
    std::uint32_t _crc;
    std::string _path;
    Shared<AssetBundleRequest> _request;
};

/// A download that it is handed, read as a bundle once it has come.
class WWWLoadingAssetBundle : public LoadingAssetBundle {
public:
    WWWLoadingAssetBundle(std::string assetBundleName, Task<Http::Response> request);

    bool failed() const override;
    bool isDone() const override;
    std::string error() const override;
    Shared<AssetBundle> assetBundle() const override;
    /// Stops listening to the download too.
    void Dispose() override;
    const Task<Http::Response>& www() const { return _request; }

private:
    /// Shared with the download's continuation, which may come after the record is gone.
    struct State {
        bool isDownloaded = false;
        std::string error;
        Shared<AssetBundleRequest> reading;
        bool isDisposed = false;
    };

    Task<Http::Response> _request;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Downloads `baseUrl` joined with the name.
class WebRequestLoadingAssetBundle final : public WWWLoadingAssetBundle {
public:
    WebRequestLoadingAssetBundle(std::string assetBundleName, const std::string& baseUrl);
};

/// An asset or a scene taken from a loaded bundle. It is updated by its manager until `Update` answers false.
class LoadOperation {
public:
    LoadOperation(AssetBundleManager& assetBundleManager, LoadedAssetBundle* loadedAssetBundle)
        : _assetBundleManager(&assetBundleManager), _loadedAssetBundle(loadedAssetBundle) {}
    virtual ~LoadOperation() = default;

    AssetBundleManager& assetBundleManager() const { return *_assetBundleManager; }
    LoadedAssetBundle* loadedAssetBundle() const { return _loadedAssetBundle; }
    void SubscribeForComplete(Action<> callback);
    void RaiseOnComplete() const;
    /// True while it is still running.
    virtual bool Update() = 0;

private:
    AssetBundleManager* _assetBundleManager;
    LoadedAssetBundle* _loadedAssetBundle;
    std::vector<Action<>> _onComplete;
};

class LoadAssetOperationBase : public LoadOperation {
public:
    using LoadOperation::LoadOperation;
    /// Null until it has finished, and when the asset is missing or of another type.
    virtual Object* GetAsset(const Type& type) const = 0;
    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(GetAsset(TypeOf<T>()));
    }
};

class LoadSceneOperationBase : public LoadOperation {
public:
    using LoadOperation::LoadOperation;
};

class LoadAssetOperation final : public LoadAssetOperationBase {
public:
    LoadAssetOperation(AssetBundleManager& manager, LoadedAssetBundle* loadedAssetBundle, std::string assetBundleName,
                       std::string assetName, const Type& type);

    bool Update() override;
    using LoadAssetOperationBase::GetAsset;
    Object* GetAsset(const Type& type) const override;

private:
    bool _hasStartedLoadRequest = false;
    /// Shared with the request's listener.
    std::shared_ptr<bool> _hasFinishedLoadRequest = std::make_shared<bool>(false);
    std::string _assetBundleName;
    std::string _assetName;
    std::string _error;
    const Type* _type;
    /// Kept, as the bundle may be let go of while the asset is on its way.
    Shared<AssetBundle> _assetBundle;
    Shared<AssetBundleAssetRequest> _request;
};

class LoadSceneOperation final : public LoadSceneOperationBase {
public:
    LoadSceneOperation(AssetBundleManager& manager, LoadedAssetBundle* loadedAssetBundle, std::string sceneName,
                       bool isAdditive);

    bool Update() override;

private:
    bool _hasStartedLoadingScene = false;
    std::shared_ptr<bool> _hasFinishedLoadingScene = std::make_shared<bool>(false);
    std::string _sceneName;
    std::string _error;
    bool _isAdditive;
};

/// Where bundles come from, and what the running system is called among them.
namespace AssetBundleHelper {

inline constexpr const char* AssetBundlesOutputPath = "AssetBundles";
/// Bundles are always read for real here.
inline constexpr bool simulate = false;

std::string GetPlatformName();
std::string GetPlatformForAssetBundles(RuntimePlatform platform);
/// Where the game's own files lie: the first content folder.
std::string StreamingAssetsFolder();

} // namespace AssetBundleHelper

/// Loads bundles from a folder or an address, counts who holds each, loads what each needs by its manifest, and takes
/// assets and scenes out of them. Its owner calls `Update` once a frame. Main thread only.
class AssetBundleManager : public Object {
    REFLECTED(AssetBundleManager, Object);

public:
    AssetBundleManager();
    ~AssetBundleManager() override;

    /// With the running platform's manifest.
    void Initialize(Action<bool> onComplete);
    /// Once; it reports whether a manifest is available.
    void Initialize(const std::string& manifestName, Action<bool> onComplete);

    void setHasManifestResponsibility(bool value) { _hasManifestResponsibility = value; }
    static AssetBundleManifest* manifest();
    const std::string& baseDirectory() const { return _baseDirectory; }
    const std::string& baseUrl() const { return _baseUrl; }
    void SetSourceAssetBundleDirectory(const std::string& relativePath);
    void SetSourceAssetBundleURL(const std::string& url) { _baseUrl = url; }
    void EnableVariant(const std::string& variant) { _activeVariants.insert(variant); }
    void DisableVariant(const std::string& variant) { _activeVariants.erase(variant); }

    /// `onComplete` gets the asset, or null.
    void LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName, const Type& type,
                        Action<Object*> onComplete);
    template <class T>
    void LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName, Action<T*> onComplete) {
        LoadAssetAsync(assetBundleName, assetName, TypeOf<T>(),
                       [onComplete](Object* asset) { onComplete(dynamic_cast<T*>(asset)); });
    }
    void LoadSceneAsync(const std::string& assetBundleName, const std::string& sceneName, bool isAdditive,
                        Action<> onComplete);
    /// Releases one hold on the bundle, or on each of its variants, and on what it needs.
    void UnloadAssetBundle(const std::string& assetBundleName);

    /// Whether none of what the bundle needs is still loading.
    bool AreDependenciesLoadedForAssetBundle(const std::string& assetBundleName) const;
    /// Null, with the bundle's error, when it failed; null when it or one of its needs is not loaded.
    LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error) const;
    bool isLoadingAsset() const { return !_loadingAssetBundles.empty(); }

    void Update();

protected:
    virtual std::unique_ptr<LoadingAssetBundle> CreateLoadingAssetBundle(const std::string& assetBundleName,
                                                                         bool isManifest) = 0;

private:
    using Loading = OrderedMap<std::string, std::unique_ptr<LoadingAssetBundle>>;

    /// Whether it was loaded or loading already.
    bool LoadAssetBundleInternal(const std::string& name, bool isManifest, Action<LoadedAssetBundle*> onLoaded);
    /// Names are used as they are: the active variants choose nothing.
    static const std::string& RemapVariantName(const std::string& assetBundleName) { return assetBundleName; }
    void LoadAssetBundle(const std::string& name, bool isManifest, Action<LoadedAssetBundle*> onLoaded);
    void LoadDependencies(const std::string& name);
    void LoadDependency(const std::string& name, const std::string& dependency);
    void ReferenceDependencies(const std::string& name);
    bool IsLoading(const std::string& name) const;
    /// What a finished record leaves: the loaded bundle, or null with its error recorded.
    LoadedAssetBundle* Complete(LoadingAssetBundle& record);
    void Release(const std::string& name);
    void UnloadWithDependencies(const std::string& name);
    void BuildLookups();
    const std::vector<std::string>& DependenciesOf(const std::string& name) const;

    static Ref<AssetBundleManifest> __manifest;
    static bool __hasManifestBeenLoaded;

    bool _hasManifestResponsibility = false;
    bool _hasInitializeBeenCalled = false;
    std::string _baseDirectory;
    std::string _baseUrl;
    std::set<std::string> _activeVariants;
    OrderedMap<std::string, std::unique_ptr<LoadedAssetBundle>> _loadedAssetBundles;
    Loading _loadingAssetBundles;
    OrderedMap<std::string, Loading> _loadingAssetBundleDependencies;
    OrderedMap<std::string, std::string> _downloadingErrors;
    std::vector<std::unique_ptr<LoadOperation>> _inProgressLoadOperations;
    OrderedMap<std::string, std::vector<std::string>> _variantLookup;
    OrderedMap<std::string, std::vector<std::string>> _dependencyLookup;
    /// Holds that requests took on needs that were still loading, given when they arrive.
    OrderedMap<std::string, int> _pendingDependencyReferences;
    std::vector<std::string> _keysToRemove;
    std::vector<std::pair<std::string, std::string>> _dependenciesToRemove;
};

class LoadFromFileAssetBundleManager final : public AssetBundleManager {
    REFLECTED(LoadFromFileAssetBundleManager, AssetBundleManager);

protected:
    std::unique_ptr<LoadingAssetBundle> CreateLoadingAssetBundle(const std::string& assetBundleName,
                                                                 bool isManifest) override;
};

class WebRequestAssetBundleManager final : public AssetBundleManager {
    REFLECTED(WebRequestAssetBundleManager, AssetBundleManager);

protected:
    std::unique_ptr<LoadingAssetBundle> CreateLoadingAssetBundle(const std::string& assetBundleName,
                                                                 bool isManifest) override;
};

} // namespace BrindleTools
