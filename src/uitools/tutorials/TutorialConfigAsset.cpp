#include "uitools/tutorials/TutorialConfigAsset.h"

#include "uitools/tutorials/TutorialBehaviour.h"

#include <algorithm>

namespace BT::Packages::UITools::Tutorials {

DESCRIBE_VALUE(TutorialControlConfigurationOverride) {
    type.Field("_overrideControlType", &TutorialControlConfigurationOverride::overrideControlType)
        .Field("_overrideTutorial", &TutorialControlConfigurationOverride::overrideTutorial);
}

DESCRIBE_VALUE(TutorialControlConfiguration) {
    type.Field("_superControlType", &TutorialControlConfiguration::superControlType)
        .Field("_defaultTutorial", &TutorialControlConfiguration::defaultTutorial)
        .Field("_controlConfigOverrides", &TutorialControlConfiguration::controlConfigOverrides);
}

DESCRIBE_VALUE(TutorialConfiguration) {
    type.Field("_defaultTutorial", &TutorialConfiguration::defaultTutorial)
        .Field("_controlConfigs", &TutorialConfiguration::controlConfigs);
}

bool TutorialConfiguration::TryGetTutorialTemplate(InputType inputType, Ref<TutorialBehaviour>& hintTemplate) const {
    hintTemplate = defaultTutorial;
    const auto family = std::ranges::find(controlConfigs, InputTypeMethods::GetSuperControlType(inputType),
                                          &TutorialControlConfiguration::superControlType);
    if (family != controlConfigs.end()) {
        const auto& overrides = family->controlConfigOverrides;
        const auto exact =
            std::ranges::find(overrides, inputType, &TutorialControlConfigurationOverride::overrideControlType);
        hintTemplate = exact != overrides.end() ? exact->overrideTutorial : family->defaultTutorial;
    }
    return static_cast<bool>(hintTemplate);
}

DESCRIBE(TutorialConfigAsset) {
    type.Field("_tutorialConfig", &TutorialConfigAsset::_tutorialConfig);
}

DESCRIBE(TutorialEntry) {
    type.Field("_tutorialConfigAsset", &TutorialEntry::_tutorialConfigAsset);
}

DESCRIBE(TutorialManagerConfig) {}

} // namespace BT::Packages::UITools::Tutorials
