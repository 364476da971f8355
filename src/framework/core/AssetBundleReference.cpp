/*
 * Loads an asset, or a component of a loaded object, by bundle and asset name, and hands it to a
 * callback. The work is done by the asset bundle service of the running game, which all references
 * share through one cached `Ref`. When the service or the asset is missing, an error is logged and
 * the callback gets null.
 */
#include "framework/core/AssetBundleReference.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "framework/instancing/AssetBundleService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE_ENUM(AssetBundleReferenceType, Direct, Variant);

DESCRIBE(AssetBundleReference) {
    type.Field("_assetBundleReferenceType", &AssetBundleReference::_assetBundleReferenceType);
    type.Field("_assetBundleName", &AssetBundleReference::_assetBundleName);
    type.Field("_assetName", &AssetBundleReference::_assetName);
}

namespace {

Ref<Object>& CachedService() {
    static Ref<Object> service;
    return service;
}

} // namespace

IAssetBundleService* AssetBundleReference::assetBundleService() {
    Ref<Object>& cached = CachedService();
    // A service that has gone with its game is looked up again.
    if (!cached) {
        // The cache holds an `Object`, so the interface is cast across to it and back again below.
        // A service that is no `Object` leaves the cache empty and counts as missing.
        if (const Ref<ServiceLocator> services = RunningGame::services())
            cached = Ref<Object>(dynamic_cast<Object*>(services->GetAssetBundleService().Get()));
    }
    return dynamic_cast<IAssetBundleService*>(cached.Get());
}

void AssetBundleReference::LoadAsset(const Type& type, Action<Object*> onLoadedCallback) const {
    // Outside play the callback is not called at all, not even with null.
    if (!Platform::isPlaying())
        return;
    IAssetBundleService* service = assetBundleService();
    if (!service) {
        Log::Error(Format("{0} Asset {1} in asset bundle {2} cannot be loaded without the asset bundle service.",
                          debugHeader, _assetName, _assetBundleName));
        ActionHelper::FireAction(onLoadedCallback, nullptr);
        return;
    }
    // The names are copied, so the answer does not depend on this reference still being there.
    // `type` is only referred to, and has to outlive the load.
    service->LoadAssetAsync(
        _assetBundleName, _assetName, type,
        [assetName = _assetName, bundleName = _assetBundleName, &type, onLoadedCallback](Object* asset) {
            if (!asset)
                Log::Error(Format("{0} Asset {1} in asset bundle {2} either doesn't exist or is "
                                  "not of type {3}.",
                                  debugHeader, assetName, bundleName, type.name()));
            ActionHelper::FireAction(onLoadedCallback, asset);
        });
}

void AssetBundleReference::LoadGameObject(Action<SceneObject*> onLoadedCallback) const {
    // For this type the answer is the object itself, so the cast merely restores its type, and
    // null stays null.
    LoadGameObject(TypeOf<SceneObject>(),
                   [onLoadedCallback](Object* object) { onLoadedCallback(dynamic_cast<SceneObject*>(object)); });
}

void AssetBundleReference::LoadGameObject(const Type& type, Action<Object*> onLoadedCallback) const {
    IAssetBundleService* service = assetBundleService();
    // Used for a missing service as well as for the service's answer, so both end in the same log
    // and callback.
    auto arrived = [assetName = _assetName, bundleName = _assetBundleName, &type, onLoadedCallback](Object* loaded) {
        auto* object = dynamic_cast<SceneObject*>(loaded);
        Object* answer = object;
        if (!object) {
            Log::Error(Format("{0} Asset {1} in asset bundle {2} either doesn't exist or is not a GameObject.",
                              debugHeader, assetName, bundleName));
        } else if (type != TypeOf<SceneObject>()) {
            // The object has loaded, yet the answer is still null if it lacks the component.
            answer = object->GetComponent(type);
            if (!answer)
                Log::Error(Format("{0} Asset {1} in asset bundle {2} exists, but does not have a component of type "
                                  "{3}.",
                                  debugHeader, assetName, bundleName, type.name()));
        }
        ActionHelper::FireAction(onLoadedCallback, answer);
    };
    if (!service) {
        arrived(nullptr);
        return;
    }
    // The bundle is asked for the whole object, and `type` is looked for on it only once it has
    // arrived.
    service->LoadAssetAsync(_assetBundleName, _assetName, TypeOf<SceneObject>(), arrived);
}

void AssetBundleReference::UnloadAssetBundle() const {
    if (IAssetBundleService* service = assetBundleService())
        service->UnloadAssetBundle(_assetBundleName);
}

} // namespace BrindleTools
