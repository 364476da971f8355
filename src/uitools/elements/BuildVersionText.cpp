/*
 * Writes the game's version into the text on the same object each time the component is enabled,
 * in the form set for debug or release builds, or hides the object.
 */
#include "uitools/elements/BuildVersionText.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "framework/core/BuildManager.h"

namespace BT::Packages::UITools {

DESCRIBE_ENUM(VersionBehavior, DontShow, ShowSimplified, ShowFull);

DESCRIBE(BuildVersionText) {
    type.Field("_debugBehavior", &BuildVersionText::_debugBehavior)
        .Field("_releaseBehavior", &BuildVersionText::_releaseBehavior);
}

std::string BuildVersionText::GetVersionText() const {
    // Without a manager or a current build the answer is empty, and BWOnEnable then blanks the
    // text.
    const BuildManager* build = BuildManager::instance();
    if (!build || !build->hasCurrent())
        return {};
    // DontShow takes the simplified branch too, so a caller still gets a version for a hidden
    // object.
    return behavior() == VersionBehavior::ShowFull ? build->fullVersionName()
                                                   : build->buildData()->publicVersionString();
}

void BuildVersionText::BWOnEnable() {
    if (behavior() == VersionBehavior::DontShow)
        SetActive(false);
    if (Text* text = GetComponent<Text>())
        text->setText(GetVersionText());
}

VersionBehavior BuildVersionText::behavior() const {
    return Platform::isDebugBuild() ? _debugBehavior : _releaseBehavior;
}

} // namespace BT::Packages::UITools
