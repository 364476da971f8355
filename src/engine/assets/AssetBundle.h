#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetBundleRequest;
class AssetBundleAssetRequest;

/// An archive of assets, read from a file or a download: a JSON document whose "assets" member holds each asset by
/// name, written as in content with its "$type", and whose "scenes" member lists the scenes that it brings. Main thread
/// only, but for the reading.
class AssetBundle final : public Object {
    REFLECTED(AssetBundle, Object);

public:
    /// Reads on a worker. A `crc` other than 0 must be the CRC-32 of the file's bytes. A file that cannot be read
    /// fails the request; one that is no bundle ends it without one.
    static Shared<AssetBundleRequest> LoadFromFileAsync(std::string path, std::uint32_t crc = 0);
    /// The same for bytes already at hand, such as a download.
    static Shared<AssetBundleRequest> LoadFromMemoryAsync(std::string bytes, std::uint32_t crc = 0);
    /// Null, with the reason, when the bytes are no bundle.
    static Shared<AssetBundle> Parse(std::string_view bytes, std::string& error);

    static std::uint32_t Crc32(std::string_view bytes);

    bool isUnloaded() const { return _isUnloaded; }
    std::vector<std::string> GetAllAssetNames() const;
    const std::vector<std::string>& GetAllScenePaths() const { return _scenes; }
    bool Contains(std::string_view assetName) const;

    /// Makes the asset in a later frame, once for each name; it fails when the bundle lacks it, it is no `type`, or
    /// the bundle has been unloaded.
    Shared<AssetBundleAssetRequest> LoadAssetAsync(std::string_view assetName, const Type& type);
    /// The same at once; null then.
    Object* LoadAsset(std::string_view assetName, const Type& type);

    /// Frees the archive. The assets already made stay unless `unloadAllLoadedObjects`, which destroys them.
    void Unload(bool unloadAllLoadedObjects);

private:
    static Shared<AssetBundleRequest> Start(std::function<std::string()> read, std::uint32_t crc);
    /// Null, with the reason, when the document is no bundle.
    static Shared<AssetBundle> Build(const Json& document, std::string& error);

    std::map<std::string, Json, std::less<>> _assets;
    std::vector<std::string> _scenes;
    std::map<std::string, Ref<Object>, std::less<>> _made;
    bool _isUnloaded = false;
};

/// The reading of a bundle.
class AssetBundleRequest final : public AsyncOperation {
    REFLECTED(AssetBundleRequest, AsyncOperation);

public:
    /// Null until it is done, and when what was read is no bundle.
    AssetBundle* assetBundle() const { return _bundle.Get(); }
    const Shared<AssetBundle>& sharedAssetBundle() const { return _bundle; }
    /// Why it is no bundle.
    const std::string& parseError() const { return _parseError; }

private:
    friend class AssetBundle;

    Shared<AssetBundle> _bundle;
    std::string _parseError;
};

/// The making of one asset of a bundle.
class AssetBundleAssetRequest final : public AsyncOperation {
    REFLECTED(AssetBundleAssetRequest, AsyncOperation);

public:
    /// Null until it has succeeded.
    Object* asset() const { return _asset.Get(); }

private:
    friend class AssetBundle;

    Ref<Object> _asset;
};

/// What bundles there are and what each needs: the asset "AssetBundleManifest" of the platform's own bundle.
class AssetBundleManifest final : public Asset {
    REFLECTED(AssetBundleManifest, Asset);

public:
    struct Entry {
        std::string name;
        /// Those that it needs itself.
        std::vector<std::string> dependencies;
    };

    /// In its order. A variant bundle's name is its base name, ".", and the variant.
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    std::vector<std::string> GetDirectDependencies(std::string_view assetBundleName) const;
    /// Direct and indirect, in the manifest's order.
    std::vector<std::string> GetAllDependencies(std::string_view assetBundleName) const;

    std::vector<Entry>& bundles() { return _bundles; }

private:
    std::vector<Entry> _bundles;
};

} // namespace Engine
