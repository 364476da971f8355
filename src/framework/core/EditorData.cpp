/*
 * Registers the sidebar's templates for serialization and defines the two preference objects that
 * the header declares, each with its key and a value.
 */
#include "framework/core/EditorData.h"

namespace BT::CreateSidebar {

DESCRIBE(CreateableData) {
    type.PublicField("gameObject", &CreateableData::gameObject);
}

DESCRIBE(CreateSidebarConfig) {
    type.Field("_creatables", &CreateSidebarConfig::_creatables);
}

BrindleTools::BWPref<int> SideBarUserPrefs::iconSize("SideBarConfig_iconSize", 46);
BrindleTools::BWPref<bool> SideBarUserPrefs::horizontalLayout("SideBarConfig_horizontal", false);

} // namespace BT::CreateSidebar
