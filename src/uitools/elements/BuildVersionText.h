#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "uitools/Prelude.h"

namespace BT::Packages::UITools {

/// "1.4.2" is the simplified version; the full one has the build number too.
enum class VersionBehavior { DontShow, ShowSimplified, ShowFull };

/// Puts the game's version into the text on its object.
class BuildVersionText final : public BWBehaviour {
    REFLECTED(BuildVersionText, BWBehaviour);

public:
    /// Empty without build data.
    std::string GetVersionText() const;

    bool requiresGameInstance() const override { return false; }

private:
    void BWOnEnable();
    VersionBehavior behavior() const;

    VersionBehavior _debugBehavior = VersionBehavior::ShowFull;
    VersionBehavior _releaseBehavior = VersionBehavior::ShowSimplified;
};

} // namespace BT::Packages::UITools
