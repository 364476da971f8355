#pragma once

#include "engine/assets/Assets.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

/// An asset of which the game has one, at the resource path "SingletonAssets/" plus the name of its class. A subclass
/// keeps it in a static `Ref`, and has an accessor that hands that to `getMain`. Main thread only.
class SingletonAsset : public Asset {
    REFLECTED(SingletonAsset, Asset);

protected:
    /// Loads the asset unless `slot` has it. Null, without a message, when it is missing.
    template <class T>
    static T* getMain(Ref<T>& slot) {
        if (!slot)
            slot = Assets::LoadResource<T>(ResourcePathOf(TypeOf<T>()));
        return slot.Get();
    }

    /// Loads it over frames and hands it, or null, to `callback`. It fills no slot.
    template <class T>
    static Routine InitializeAsync(Action<T*> callback) {
        const Shared<AssetLoad> load = Assets::LoadResourceAsync(ResourcePathOf(TypeOf<T>()), TypeOf<T>());
        co_yield load;
        ActionHelper::FireAction(callback, load->asset<T>());
    }

private:
    static std::string ResourcePathOf(const Type& type) { return "SingletonAssets/" + type.name(); }
};

/// The same for an asset that only authoring tools use, under "SingletonAssets/Editor/".
class SingletonEditorAsset : public Asset {
    REFLECTED(SingletonEditorAsset, Asset);

protected:
    template <class T>
    static T* getMain(Ref<T>& slot) {
        if (!slot)
            slot = Assets::LoadResource<T>("SingletonAssets/Editor/" + TypeOf<T>().name());
        return slot.Get();
    }
};

} // namespace BrindleTools
