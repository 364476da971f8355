#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"
#include "uitools/Prelude.h"

namespace BT::Packages::UITools {

/// Deactivates its row of options, once, as it wakes where that option does not belong.
class UIOptionConditions final : public Component {
    REFLECTED(UIOptionConditions, Component);

public:
    void Disable();

private:
    void Awake();
    bool FitsDebugMode() const;
    bool FitsPlatform() const;
    bool FitsSocialPlatform() const;
    bool FitsBuild() const;

    bool _debugOnly = false;
    bool _onlyShowOnPlatforms = false;
    std::vector<RuntimePlatform> _onPlatforms;
    /// A social type is the name of the social platform's class.
    bool _onlyShowWithSocialType = false;
    std::vector<std::string> _onSocialTypes;
    bool _dontShowOnPlatforms = false;
    std::vector<RuntimePlatform> _offPlatforms;
    bool _dontShowWithSocialType = false;
    std::vector<std::string> _offSocialTypes;
    /// The build must have all of these, and none of the next.
    bool _onlyShowWithBuildDefines = false;
    std::vector<std::string> _onBuildDefines;
    bool _dontShowWithBuildDefines = false;
    std::vector<std::string> _offBuildDefines;
};

} // namespace BT::Packages::UITools
