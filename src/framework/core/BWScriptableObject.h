#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "framework/Prelude.h"

#include <optional>
#include <vector>

namespace BrindleTools {

/// An optional piece of data that designers attach to an asset.
class BWScriptableData : public Object {
    REFLECTED(BWScriptableData, Object);

public:
    /// What it is found by: the name of its class, unless it answers otherwise.
    virtual std::string name() const { return runtimeType().name(); }
    /// The kind of asset that it may be attached to.
    virtual const Type& allowedType() const { return TypeOf<Asset>(); }
};

/// An asset with an open list of data items; most derive from `BWScriptableObject<>`. The look-ups go in the list's
/// order, ignore the case of names, and answer null or nothing when no item matches.
template <class T = BWScriptableData>
class BWScriptableObject : public Asset {
    REFLECTED_TEMPLATE(BWScriptableObject, Asset) { type.Field("_componentData", &BWScriptableObject::_componentData); }

public:
    using ItemName = std::optional<std::string_view>;

    template <class TData = T>
    TData* GetData(ItemName name = {}) const {
        return dynamic_cast<TData*>(First(TypeOf<TData>(), name));
    }
    T* GetData(const Type& type) const { return First(type, {}); }

    template <class TData = T>
    std::vector<Ref<TData>> GetAllData(ItemName name = {}) const {
        return All<TData>(TypeOf<TData>(), name);
    }
    std::vector<Ref<T>> GetAllData(const Type& type) const { return All<T>(type, {}); }

protected:
    std::vector<Own<T>> _componentData;

private:
    static bool Matches(const Ref<T>& item, const Type& type, ItemName name) {
        return item && Instance(*item).As(type) && (!name || Strings::EqualsIgnoreCase(item->name(), *name));
    }

    T* First(const Type& type, ItemName name) const {
        for (const Ref<T>& item : _componentData) {
            if (Matches(item, type, name))
                return item.Get();
        }
        return nullptr;
    }

    template <class TData>
    std::vector<Ref<TData>> All(const Type& type, ItemName name) const {
        std::vector<Ref<TData>> matches;
        for (const Ref<T>& item : _componentData) {
            if (Matches(item, type, name))
                matches.emplace_back(item.template As<TData>());
        }
        return matches;
    }
};

} // namespace BrindleTools
