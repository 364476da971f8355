/*
 * Declares a property-list page whose overrides tell the base class which type and object to read,
 * which properties to leave out and which to keep updated.
 */
#pragma once

#include "game/Prelude.h"
#include "uitools/debugsheet/DebugSheet.h"

#include <string>
#include <vector>

namespace Tarn {

/// Watches the creatures' decisions and searches, from the running game's performance numbers, and throttles them.
class TarnDebugAiPerformancePage : public BT::Packages::UITools::Debugging::PropertyListDebugPage {
    REFLECTED(TarnDebugAiPerformancePage, PropertyListDebugPage);

public:
    const std::vector<std::string> IgnoreTargetPropertyNames{"updateProfileMarker", "lateUpdateProfileMarker"};

    Routine Initialize() override;

protected:
    const Type& targetType() const override;
    Ref<Object> targetObject() override;
    std::vector<std::string> ignoredPropertyNames() const override { return IgnoreTargetPropertyNames; }
    std::vector<std::string> updatedPropertyNames() const override { return _updateTargets; }

private:
    // Empty until `targetObject` finds the manager, then kept for later calls.
    Ref<Object> _targetObject;
    // Filled by `Initialize`; before that `updatedPropertyNames` returns an empty list.
    std::vector<std::string> _updateTargets;
};

} // namespace Tarn
