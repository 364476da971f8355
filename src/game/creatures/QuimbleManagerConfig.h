#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/ZoneReference.h"
#include "game/world/utility/Dictionaries.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarn {

/// How many creatures one zone holds, how far they look, and of which kind they are.
struct QuimbleZoneSpecificConfig {
    REFLECTED(QuimbleZoneSpecificConfig);

    ZoneReference zone;
    int maxActiveQuimbles = 512;
    /// In steps. A creature that looks fewer than five believes that it is trapped.
    int quimbleActivitySearchRange = 20;
    /// The range once there are more creatures than `quimbleLargePopCount`.
    int quimbleActivityLargePopSearchRange = 5;
    int quimbleLargePopCount = 200;
    Ref<SceneObject> defaultQuimbleTemplate;
};

/// The kinds of creature, their names, and the variables that count them.
class QuimbleManagerConfig final : public Asset {
    REFLECTED(QuimbleManagerConfig, Asset);

public:
    using Templates = std::vector<Ref<SceneObject>>;

    /// The counts at which the second and the third layer of creatures in space show.
    int spacedQuimblesThreshold1 = 30;
    int spacedQuimblesThreshold2 = 100;
    std::int64_t maxQuimbryCounterNumber = 99'999'999'999'999;

    SharedIntReference quimbleCurrentCountVariable;
    SharedIntReference quimbleLifetimeCountVariable;
    SharedIntReference quimblesKilledCountVariable;
    SharedIntReference quimblesSpacedCountVariable;
    QuimbleCauseOfDeathSharedIntDictionary quimbleCauseOfDeathVariables;

    /// For a zone that has no kind of its own.
    Ref<SceneObject> quimbleTemplateFallback;
    Templates additionalDebugQuimbleTemplates;

    const std::vector<QuimbleZoneSpecificConfig>& allZoneConfigs() const { return _perZoneConfig; }
    /// Null, with a warning, when the zone has none.
    const QuimbleZoneSpecificConfig* GetZoneConfig(const Zone& zone) const;
    /// Every kind, once.
    const Templates& GetQuimbleTemplateOptions();

    /// Two name parts at random; empty when there are none.
    std::string GenerateQuimbleName();
    /// Whether there is any part.
    bool TryParseQuimbleNameAssets();
    void PurgeNameCache() { _quimbleNamePartsParsed.reset(); }

private:
    /// Separated by commas and line ends.
    Ref<TextAsset> _quimbleNameParts;
    std::vector<QuimbleZoneSpecificConfig> _perZoneConfig;
    std::optional<Templates> _cachedTemplateOptionsList;
    std::optional<std::vector<std::string>> _quimbleNamePartsParsed;
};

} // namespace Tarn
