#pragma once

#include "engine/core/Action.h"
#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace BrindleTools {

class IAssetBundleService;

enum class AssetBundleReferenceType { Direct, Variant };

/// One asset in a bundle, by the bundle's name and its own. Every load calls back exactly once, with null when it
/// fails, and logs why.
class AssetBundleReference {
    REFLECTED(AssetBundleReference);

public:
    AssetBundleReference() = default;
    AssetBundleReference(std::string assetBundleName, std::string assetName)
        : _assetBundleName(std::move(assetBundleName)), _assetName(std::move(assetName)) {}
    /// Both names; the kind keeps its default.
    AssetBundleReference(const AssetBundleReference& other)
        : _assetBundleName(other._assetBundleName), _assetName(other._assetName) {}
    AssetBundleReference& operator=(const AssetBundleReference&) = default;

    AssetBundleReferenceType assetBundleReferenceType() const { return _assetBundleReferenceType; }
    const std::string& assetBundleName() const { return _assetBundleName; }
    const std::string& assetName() const { return _assetName; }
    bool isLinked() const { return !_assetBundleName.empty() && !_assetName.empty(); }

    /// The running game's, found once and then kept.
    static IAssetBundleService* assetBundleService();

    void LoadAsset(const Type& type, Action<Object*> onLoadedCallback) const;
    template <class T>
    void LoadAsset(Action<T*> onLoadedCallback) const {
        LoadAsset(TypeOf<T>(), [onLoadedCallback](Object* asset) { onLoadedCallback(dynamic_cast<T*>(asset)); });
    }
    void LoadGameObject(Action<SceneObject*> onLoadedCallback) const;
    /// The component `type` of the loaded object.
    void LoadGameObject(const Type& type, Action<Object*> onLoadedCallback) const;
    template <class T>
    void LoadGameObject(Action<T*> onLoadedCallback) const {
        LoadGameObject(TypeOf<T>(), [onLoadedCallback](Object* found) { onLoadedCallback(dynamic_cast<T*>(found)); });
    }
    void UnloadAssetBundle() const;

private:
    static constexpr std::string_view debugHeader = "[AssetBundleReference]:";

    AssetBundleReferenceType _assetBundleReferenceType = AssetBundleReferenceType::Direct;
    std::string _assetBundleName;
    std::string _assetName;
};

} // namespace BrindleTools
