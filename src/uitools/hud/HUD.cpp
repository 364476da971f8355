/*
 * Switches a canvas as a whole and looks up nested HUDs by name. Enable, GetChildHUD and Awake all
 * go through Initialize, so the first two also work on an object that has not woken yet.
 */
#include "uitools/hud/HUD.h"

#include "engine/ui/Canvas.h"

namespace BT::Packages::UITools {

DESCRIBE(HUD) {
    type.Attribute(RequiresComponent{&TypeOf<Canvas>()})
        .Field("_hudName", &HUD::_hudName)
        .Field("_childHuds", &HUD::_childHuds)
        .Method("Enable", &HUD::Enable, "enabled");
}

void HUD::Enable(bool enabled) {
    Initialize();
    _canvas->setEnabled(enabled);
}

Ref<HUD> HUD::GetChildHUD(const std::string& childHudName) {
    Initialize();
    return _childHudLookup.GetOr(childHudName);
}

void HUD::Initialize() {
    if (std::exchange(_init, true))
        return;
    _canvas = GetComponent<Canvas>();
    if (_canvas->mode() == CanvasMode::World)
        Log::Warning(Format("World-space HUDs should be handled outside of the HUDManager. (Object: {0})", name()),
                     this);
    for (const Ref<HUD>& child : _childHuds) {
        // Empty entries are skipped. On a duplicate name emplace inserts nothing, so the first
        // child keeps the name and the later one is only reported.
        if (child && !_childHudLookup.emplace(child->hudName(), child).second)
            Log::Error(Format("{0} has more than one child HUD named \"{1}\".", name(), child->hudName()), this);
    }
}

} // namespace BT::Packages::UITools
