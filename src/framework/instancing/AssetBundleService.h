#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/Pool.h"
#include "framework/instancing/Service.h"

namespace BrindleTools {

class AssetBundleManager;

/// Loads assets and scenes that are packed in bundles.
class IAssetBundleService : public virtual IService {
public:
    /// Answers null when the bundle has no such asset.
    virtual void LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName, const Type& type,
                                Action<Object*> onLoadCompleteCallback) = 0;
    template <class T>
    void LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                        Action<T*> onLoadCompleteCallback) {
        LoadAssetAsync(assetBundleName, assetName, TypeOf<T>(),
                       [onLoadCompleteCallback](Object* asset) { onLoadCompleteCallback(dynamic_cast<T*>(asset)); });
    }

    virtual void LoadSceneAsync(const std::string& assetBundleName, const std::string& sceneName, bool isAdditive,
                                Action<> onLoadCompleteCallback) = 0;
    virtual void UnloadAssetBundle(const std::string& assetBundleName) = 0;
    virtual void SetVariantEnabled(const std::string& variantName, bool enabled) = 0;
    virtual bool isLoadingAsset() const = 0;
};

/// The service of a project without bundles: every operation says so, and completes at once with nothing.
class AssetBundleService : public Service, public IAssetBundleService {
    REFLECTED(AssetBundleService, Service, IAssetBundleService);

public:
    /// In seconds.
    static constexpr float assetBundleUnloadTimeout = 5;

    using IAssetBundleService::LoadAssetAsync;
    void LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName, const Type& type,
                        Action<Object*> onLoadCompleteCallback) override;
    void LoadSceneAsync(const std::string& assetBundleName, const std::string& sceneName, bool isAdditive,
                        Action<> onLoadCompleteCallback) override;
    void UnloadAssetBundle(const std::string& assetBundleName) override;
    void SetVariantEnabled(const std::string& variantName, bool enabled) override;
    bool isLoadingAsset() const override { return false; }
    /// Drives the managers, once they are set up.
    void Update(float deltaTime) override;

    /// A bundle and how long it has waited to be unloaded.
    class AssetBundleInfo final : public Object {
        REFLECTED(AssetBundleInfo, Object);

    public:
        std::string assetBundleName;
        float unloadTimer = 0;

        AssetBundleInfo& Initialize(std::string name);
    };

    AssetBundleService();
    ~AssetBundleService() override;

protected:
    void InitializeInternal(Action<bool> onComplete) override;

    /// Where a derived service adds managers of its own.
    virtual void RegisterAdditionalAssetBundleManagers() {}
    /// The manager that loads the bundle; the standard one by default.
    virtual AssetBundleManager* DispatchAssetBundleManager(const std::string& assetBundleName);
    /// The manager that loads the manifest.
    virtual AssetBundleManager* DispatchManifest();

    /// Makes the standard manager, lets a derived service add its own, and initializes them all. It reports success
    /// once every manager has answered, when none failed. A project without bundles never calls it.
    void InitializeAssetBundleManagers(Action<bool> onComplete);
    Routine IEInitializeAllAssetBundleManagers(Action<bool> onComplete);

    static constexpr const char* kDefaultManager = "default";

    OrderedMap<std::string, Own<AssetBundleManager>> _assetBundleManagers;
    Pool<AssetBundleInfo> _assetBundleInfoPool{20};
    OrderedMap<std::string, Ref<AssetBundleInfo>> _assetBundleInfoLookup;
    std::vector<std::string> _assetBundleUnloadWaitlist;
};

} // namespace BrindleTools
