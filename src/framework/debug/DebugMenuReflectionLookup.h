#pragma once

#include "framework/debug/DebugAttributes.h"

#include <vector>

namespace BrindleTools {

struct DebugMenuButtonData {
    const Member* methodInfo = nullptr;
    const MenuButton* menuButtonAttribute = nullptr;
};

struct DebugLabelData {
    const Member* memberInfo = nullptr;
    const MenuLabel* menuLabelAttribute = nullptr;
};

struct DebugWidgetLabelData {
    const Member* memberInfo = nullptr;
    const WidgetLabelAttribute* widgetLabelAttribute = nullptr;
};

struct DebugWidgetUpdateData {
    const Member* methodInfo = nullptr;
    const WidgetUpdateMethod* widgetUpdateMethodAttribute = nullptr;
};

struct DebugWidgetData {
    /// Null for a class without a widget.
    const WidgetAttribute* widgetAttribute = nullptr;
    std::vector<DebugWidgetLabelData> widgetLabelData;
    std::vector<DebugWidgetUpdateData> widgetUpdateData;
};

/// The marked members of an object's class, inherited ones included. Each class is searched once, and the answers stay
/// good for ever. Main thread only.
namespace DebugMenuReflectionLookup {

const std::vector<DebugMenuButtonData>& GetDebugButtonData(const Object& object);
const std::vector<DebugLabelData>& GetDebugLabelData(const Object& object);
const DebugWidgetData& GetDebugWidgetData(const Object& object);

} // namespace DebugMenuReflectionLookup
} // namespace BrindleTools
