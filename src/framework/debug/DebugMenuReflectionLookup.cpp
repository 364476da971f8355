/*
 * Finds the members of a class that carry debug menu marks and keeps the result for later calls.
 * The three public functions share one cache keyed by the object's runtime type, so whichever is
 * called first for a class gathers buttons, labels and widget data together.
 */
#include "framework/debug/DebugMenuReflectionLookup.h"

#include "framework/core/ReflectionHelper.h"

#include <unordered_map>

namespace BrindleTools::DebugMenuReflectionLookup {
namespace {

using namespace ReflectionHelper;

template <class Record, class Mark>
std::vector<Record> Records(const Members& members) {
    std::vector<Record> records;
    // Fills each record by position, so a record type must declare the member first and its mark
    // second.
    for (const Member* member : members)
        records.push_back({member, GetAttribute<Mark>(*member)});
    return records;
}

struct Discovery {
    explicit Discovery(const Type& type)
        : buttons(Records<DebugMenuButtonData, MenuButton>(GetMethodsWithAttribute<MenuButton>(type))),
          labels(Records<DebugLabelData, MenuLabel>(GetMembersWithAttribute<MenuLabel>(type))) {
        widget.widgetAttribute = GetAttribute<WidgetAttribute>(type);
        // Collected whether or not the class has a widget mark, so callers must check
        // `widgetAttribute` before using these lists.
        widget.widgetLabelData =
            Records<DebugWidgetLabelData, WidgetLabelAttribute>(GetMembersWithAttribute<WidgetLabelAttribute>(type));
        widget.widgetUpdateData =
            Records<DebugWidgetUpdateData, WidgetUpdateMethod>(GetMethodsWithAttribute<WidgetUpdateMethod>(type));
    }

    std::vector<DebugMenuButtonData> buttons;
    std::vector<DebugLabelData> labels;
    DebugWidgetData widget;
};

const Discovery& Discover(const Object& object) {
    static std::unordered_map<const Type*, Discovery> discoveries;
    // Builds a Discovery only when the type is new. References to elements of an unordered_map
    // survive rehashing, so results handed out earlier stay valid as more classes are added.
    return discoveries.try_emplace(&object.runtimeType(), object.runtimeType()).first->second;
}

} // namespace

const std::vector<DebugMenuButtonData>& GetDebugButtonData(const Object& object) {
    return Discover(object).buttons;
}

const std::vector<DebugLabelData>& GetDebugLabelData(const Object& object) {
    return Discover(object).labels;
}

const DebugWidgetData& GetDebugWidgetData(const Object& object) {
    return Discover(object).widget;
}

} // namespace BrindleTools::DebugMenuReflectionLookup
