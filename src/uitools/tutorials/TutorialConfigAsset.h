#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/DatabaseAsset.h"
#include "framework/core/InputType.h"
#include "uitools/Prelude.h"

namespace BT::Packages::UITools::Tutorials {

class TutorialBehaviour;

/// The template of the hint for one exact input type.
struct TutorialControlConfigurationOverride {
    InputType overrideControlType = InputType::Unknown;
    Ref<TutorialBehaviour> overrideTutorial;
};

/// The templates of the hints for one family of input types.
struct TutorialControlConfiguration {
    InputType superControlType = InputType::Unknown;
    Ref<TutorialBehaviour> defaultTutorial;
    std::vector<TutorialControlConfigurationOverride> controlConfigOverrides;
};

/// The templates of one tutorial's hints. Any of them may be empty.
struct TutorialConfiguration {
    Ref<TutorialBehaviour> defaultTutorial;
    std::vector<TutorialControlConfiguration> controlConfigs;

    /// That of the exact type, else that of its family, else the default.
    bool TryGetTutorialTemplate(InputType inputType, Ref<TutorialBehaviour>& hintTemplate) const;
};

/// One tutorial, by which scripts show and hide it.
class TutorialConfigAsset final : public Asset {
    REFLECTED(TutorialConfigAsset, Asset);

public:
    const TutorialConfiguration& configuration() const { return _tutorialConfig; }

    bool TryGetTutorialTemplate(InputType inputType, Ref<TutorialBehaviour>& hintTemplate) const {
        return _tutorialConfig.TryGetTutorialTemplate(inputType, hintTemplate);
    }

private:
    TutorialConfiguration _tutorialConfig;
};

class TutorialEntry final : public DatabaseEntry {
    REFLECTED(TutorialEntry, DatabaseEntry);

public:
    Ref<TutorialConfigAsset> tutorialConfigAsset() const { return _tutorialConfigAsset; }

private:
    Ref<TutorialConfigAsset> _tutorialConfigAsset;
};

using TutorialDatabase = Database<TutorialEntry>;

/// The tutorials whose hints are made as a game starts. Others get theirs when they are first shown.
class TutorialManagerConfig final : public DatabaseAsset<TutorialDatabase, TutorialEntry> {
    REFLECTED(TutorialManagerConfig, DatabaseHolder);
};

} // namespace BT::Packages::UITools::Tutorials
