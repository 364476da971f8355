#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Describe.h"

#include <string_view>
#include <vector>

namespace Engine {

/// An asynchronous load of one asset or of a label's. It never ends inside the call that starts it.
class AssetLoad final : public AsyncOperation {
    REFLECTED(AssetLoad, AsyncOperation);

public:
    /// Null until it has succeeded.
    template <class T>
    T* asset() const {
        return _assets.empty() ? nullptr : _assets.front().As<T>();
    }

    template <class T>
    std::vector<Ref<T>> assets() const {
        std::vector<Ref<T>> assets;
        for (const Ref<Object>& asset : _assets)
            assets.emplace_back(asset.As<T>());
        return assets;
    }

    /// Ends it now, on this thread.
    void Finish();

private:
    friend class Catalogue;

    /// The key, address or label that was asked for.
    std::string _subject;
    const Type* _type = nullptr;
    /// Empty once it has run.
    std::function<std::vector<Ref<Object>>()> _gather;
    std::vector<Ref<Object>> _assets;
};

/// The catalogue of content. Main thread only.
///
/// A key is a file's path under the content folder without a final ".json", and "KEY#NAME" something inside that
/// file. Its bare name is an address and its key without endings a resource path; it may give itself
/// further ones, and labels. A template loads as its root `SceneObject`, or as a component of that root when a
/// component class is asked for.
namespace Assets {

/// Adds a folder's files, which hide earlier ones with the same key. False when there is no such folder.
bool Mount(const std::string& folder);
/// The folders mounted, in order.
const std::vector<std::string>& folders();

/// Every key, in order.
std::vector<std::string> keys();
bool Exists(std::string_view keyOrAddress);
/// Whether the key is that of a scene file.
bool IsScene(std::string_view key);
/// The file behind a key, for assets that read or stream it themselves. Empty for an unknown key.
std::string PathOf(std::string_view key);

/// Null, without a message, when there is none or it is no `type`. A bad file logs its one error.
Object* Load(std::string_view keyOrAddress, const Type& type);
/// The error of the first bad file of that key or address, as it was logged; empty when none has failed to load.
std::string FaultOf(std::string_view keyOrAddress);
Object* LoadResource(std::string_view resourcePath, const Type& type);
/// The keys of the assets of `type` that have the label, in order.
std::vector<std::string> Locate(std::string_view label, const Type& type);
/// Every asset of `type` that is loaded or was made by `Create` or `Copy`.
std::vector<Ref<Object>> Loaded(const Type& type);

Shared<AssetLoad> LoadAsync(std::string_view keyOrAddress, const Type& type);
Shared<AssetLoad> LoadResourceAsync(std::string_view resourcePath, const Type& type);
/// Fails when nothing of `type` has the label.
Shared<AssetLoad> LoadAllAsync(std::string_view label, const Type& type);

/// Releases an asset's data. `Ref`s to it stay good.
void Release(const Ref<const Object>& asset);
/// Releases the data of every asset that has not marked itself as used since the last time.
Shared<AsyncOperation> UnloadUnused();

/// A default-made asset that lives until it is destroyed, or until shutdown.
Asset& Create(const Type& type);
/// The same, with the stored fields of `original`.
Asset& Copy(const Asset& original);

template <class T>
T* Load(std::string_view keyOrAddress) {
    return dynamic_cast<T*>(Load(keyOrAddress, TypeOf<T>()));
}

template <class T>
T* LoadResource(std::string_view resourcePath) {
    return dynamic_cast<T*>(LoadResource(resourcePath, TypeOf<T>()));
}

template <class T>
Shared<AssetLoad> LoadAsync(std::string_view keyOrAddress) {
    return LoadAsync(keyOrAddress, TypeOf<T>());
}

template <std::derived_from<Asset> T>
T& Create() {
    return static_cast<T&>(Create(TypeOf<T>()));
}

template <std::derived_from<Asset> T>
T& Copy(const T& original) {
    return static_cast<T&>(Copy(static_cast<const Asset&>(original)));
}

/// Destroys every asset. `Frame::Shutdown` calls it.
void Shutdown();

} // namespace Assets
} // namespace Engine
