#pragma once

#include "framework/instancing/Service.h"

namespace BrindleTools {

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

    // TODO(#29): `_assetBundleManagers` and their set-up: `InitializeAssetBundleManagers` with its routine, and the
    // hooks `RegisterAdditionalAssetBundleManagers`, `DispatchAssetBundleManager` and `DispatchManifest`.

protected:
    void InitializeInternal(Action<bool> onComplete) override;
};

} // namespace BrindleTools
