#include "framework/core/UniqueNameTracker.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace BrindleTools {
namespace {

/// The category's objects, once the destroyed ones are dropped; null when there is no such category.
std::vector<Ref<Object>>* FindCategory(std::string_view categoryKey) {
    UniqueNameTracker* tracker = UniqueNameTracker::main();
    if (!tracker)
        return nullptr;
    const auto found = std::ranges::find(tracker->trackers, categoryKey, &NameTrackerCategory::categoryID);
    if (found == tracker->trackers.end())
        return nullptr;
    std::erase_if(found->objectList, [](const Ref<Object>& object) { return !object; });
    return &found->objectList;
}

std::string UniqueNameOf(const Ref<Object>& object) {
    const auto* named = object.As<IUniquelyNamedObject>();
    return named ? named->uniqueName() : std::string();
}

} // namespace

DESCRIBE(NameTrackerCategory) {
    type.PublicField("categoryID", &NameTrackerCategory::categoryID);
    type.PublicField("objectList", &NameTrackerCategory::objectList);
}

DESCRIBE(UniqueNameTracker) {
    type.PublicField("trackers", &UniqueNameTracker::trackers);
}

UniqueNameTracker* UniqueNameTracker::main() {
    static Ref<UniqueNameTracker> slot;
    return getMain(slot);
}

Object* UniqueNameTracker::FindObject(std::string_view categoryKey, std::string_view objectName) {
    const std::vector<Ref<Object>>* objects = FindCategory(categoryKey);
    if (!objects) {
        Log::Info(Format("No category for {0}", categoryKey));
        return nullptr;
    }
    const auto found = std::ranges::find(*objects, objectName, UniqueNameOf);
    return found == objects->end() ? nullptr : found->Get();
}

bool UniqueNameTracker::IsRegistered(std::string_view categoryKey, const Object& object) {
    const std::vector<Ref<Object>>* objects = FindCategory(categoryKey);
    return objects && std::ranges::count(*objects, object.handle(), &RefBase::handle) > 0;
}

bool UniqueNameTracker::IsNameDuplicated(std::string_view categoryKey, const IUniquelyNamedObject& object) {
    return std::ranges::count(GetNamesInCategory(categoryKey), object.uniqueName()) > 1;
}

std::vector<std::string> UniqueNameTracker::GetNamesInCategory(std::string_view categoryKey) {
    std::vector<std::string> names;
    if (const std::vector<Ref<Object>>* objects = FindCategory(categoryKey))
        std::ranges::transform(*objects, std::back_inserter(names), UniqueNameOf);
    return names;
}

void UniqueNameTracker::UpdateCategory(std::string_view categoryKey, const Type& type) {
    if (!main())
        return;
    std::vector<Ref<Object>> objects = Assets::Loaded(type);
    for (const Ref<Component>& component : FindAllInScenes<Component>(Inactive::Include)) {
        if (Instance(*component).As(type))
            objects.emplace_back(component);
    }
    if (std::vector<Ref<Object>>* category = FindCategory(categoryKey))
        *category = std::move(objects);
    else
        main()->trackers.push_back({std::string(categoryKey), std::move(objects)});
}

} // namespace BrindleTools
