/*
 * Describes the public fields of PanelSettings and UIDocument under the names of their members;
 * there is no other logic here, and a member that is renamed must be renamed in these lists too.
 */
#include "engine/ui/UIDocument.h"

#include "engine/core/Describe.h"

namespace Engine {

DESCRIBE(PanelSettings) {
    type.PublicField("scaleMode", &PanelSettings::scaleMode)
        .PublicField("scale", &PanelSettings::scale)
        .PublicField("referenceDpi", &PanelSettings::referenceDpi)
        .PublicField("referenceResolution", &PanelSettings::referenceResolution)
        .PublicField("screenMatchMode", &PanelSettings::screenMatchMode)
        .PublicField("match", &PanelSettings::match);
}

DESCRIBE(UIDocument) {
    type.PublicField("panelSettings", &UIDocument::panelSettings)
        .PublicField("isRootVisible", &UIDocument::isRootVisible);
}

} // namespace Engine
