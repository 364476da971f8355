#pragma once

#include "framework/core/SingletonAsset.h"

#include <string>
#include <vector>

namespace BrindleTools {

/// An object whose name should be the only one of its kind.
class IUniquelyNamedObject {
public:
    virtual ~IUniquelyNamedObject() = default;

    virtual std::string uniqueName() const = 0;
    virtual void Register() = 0;
};

struct NameTrackerCategory {
    REFLECTED(NameTrackerCategory);

    std::string categoryID;
    std::vector<Ref<Object>> objectList;
};

/// Groups objects by category, so that tools can test their names for uniqueness. Without its asset it has no
/// categories.
class UniqueNameTracker final : public SingletonAsset {
    REFLECTED(UniqueNameTracker, SingletonAsset);

public:
    std::vector<NameTrackerCategory> trackers;

    static UniqueNameTracker* main();

    /// The first object of that name, if it is a `T`.
    template <class T>
    static T* GetObjectWithName(std::string_view categoryKey, std::string_view objectName) {
        return dynamic_cast<T*>(FindObject(categoryKey, objectName));
    }

    static bool IsRegistered(std::string_view categoryKey, const Object& object);
    static bool IsNameDuplicated(std::string_view categoryKey, const IUniquelyNamedObject& object);
    static std::vector<std::string> GetNamesInCategory(std::string_view categoryKey);

    /// Makes the category hold every loaded asset and every component in the scenes that is a `T`.
    template <class T>
    static void UpdateCategoryWithAllAssetsOfType(std::string_view categoryKey) {
        UpdateCategory(categoryKey, TypeOf<T>());
    }

private:
    static Object* FindObject(std::string_view categoryKey, std::string_view objectName);
    static void UpdateCategory(std::string_view categoryKey, const Type& type);
};

} // namespace BrindleTools
