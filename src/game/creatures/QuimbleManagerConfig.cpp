/*
 * Answers the creature manager's questions about settings: which entry belongs to a zone, which
 * creature templates exist, and what a new creature may be called. The template list and the name
 * parts are built on first use and then kept, so later changes to the fields behind them are not
 * picked up.
 */
#include "game/creatures/QuimbleManagerConfig.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "framework/scene/Zone.h"

#include <algorithm>

namespace Tarn {

DESCRIBE(QuimbleZoneSpecificConfig) {
    type.PublicField("zone", &QuimbleZoneSpecificConfig::zone)
        .PublicField("maxActiveQuimbles", &QuimbleZoneSpecificConfig::maxActiveQuimbles)
        .PublicField("quimbleActivitySearchRange", &QuimbleZoneSpecificConfig::quimbleActivitySearchRange)
        .PublicField("quimbleActivityLargePopSearchRange",
                     &QuimbleZoneSpecificConfig::quimbleActivityLargePopSearchRange)
        .PublicField("quimbleLargePopCount", &QuimbleZoneSpecificConfig::quimbleLargePopCount)
        .PublicField("defaultQuimbleTemplate", &QuimbleZoneSpecificConfig::defaultQuimbleTemplate);
}

DESCRIBE(QuimbleManagerConfig) {
    type.PublicField("spacedQuimblesThreshold1", &QuimbleManagerConfig::spacedQuimblesThreshold1)
        .PublicField("spacedQuimblesThreshold2", &QuimbleManagerConfig::spacedQuimblesThreshold2)
        .PublicField("maxQuimbryCounterNumber", &QuimbleManagerConfig::maxQuimbryCounterNumber)
        .PublicField("quimbleCurrentCountVariable", &QuimbleManagerConfig::quimbleCurrentCountVariable)
        .PublicField("quimbleLifetimeCountVariable", &QuimbleManagerConfig::quimbleLifetimeCountVariable)
        .PublicField("quimblesKilledCountVariable", &QuimbleManagerConfig::quimblesKilledCountVariable)
        .PublicField("quimblesSpacedCountVariable", &QuimbleManagerConfig::quimblesSpacedCountVariable)
        .PublicField("quimbleCauseOfDeathVariables", &QuimbleManagerConfig::quimbleCauseOfDeathVariables)
        .PublicField("quimbleTemplateFallback", &QuimbleManagerConfig::quimbleTemplateFallback)
        .PublicField("additionalDebugQuimbleTemplates", &QuimbleManagerConfig::additionalDebugQuimbleTemplates)
        .Field("_quimbleNameParts", &QuimbleManagerConfig::_quimbleNameParts)
        .Field("_perZoneConfig", &QuimbleManagerConfig::_perZoneConfig);
}

// Returns a pointer into the list of entries, good only while that list is not changed. The first
// entry with the zone's id wins.
const QuimbleZoneSpecificConfig* QuimbleManagerConfig::GetZoneConfig(const Zone& zone) const {
    for (const QuimbleZoneSpecificConfig& entry : _perZoneConfig) {
        if (entry.zone.zoneId() == zone.id())
            return &entry;
    }
    Log::Warning("no config defined for " + zone.name(), this);
    return nullptr;
}

const QuimbleManagerConfig::Templates& QuimbleManagerConfig::GetQuimbleTemplateOptions() {
    if (_cachedTemplateOptionsList)
        return *_cachedTemplateOptionsList;

    Templates& options = _cachedTemplateOptionsList.emplace();
    // Skips empty slots and templates already listed, so a template shared by several zones
    // appears once. Zone defaults come first, then the fallback, then the debug extras, and a
    // search by name id meets them in that order.
    const auto add = [&options](const Ref<SceneObject>& original) {
        if (original && std::ranges::find(options, original) == options.end())
            options.push_back(original);
    };
    for (const QuimbleZoneSpecificConfig& entry : _perZoneConfig)
        add(entry.defaultQuimbleTemplate);
    add(quimbleTemplateFallback);
    std::ranges::for_each(additionalDebugQuimbleTemplates, add);
    return options;
}

std::string QuimbleManagerConfig::GenerateQuimbleName() {
    if (!TryParseQuimbleNameAssets())
        return {};
    const std::vector<std::string>& parts = *_quimbleNamePartsParsed;
    const auto draw = [&parts] { return parts[Random::Range(0, static_cast<int>(parts.size()))]; };
    // The first draw has its own statement because C++ does not fix which operand of + is
    // evaluated first. Both draws use the full list, so parts Bo and Lu can give BoLu but also
    // LuLu.
    const std::string first = draw();
    return first + draw();
}

bool QuimbleManagerConfig::TryParseQuimbleNameAssets() {
    // A parsed list is final even when it is empty: later calls return false without reading the
    // text again.
    if (_quimbleNamePartsParsed)
        return !_quimbleNamePartsParsed->empty();
    // Nothing is cached here, so each attempt logs the error again and a later call can still
    // succeed once the asset is set.
    if (!_quimbleNameParts) {
        Log::Error("name asset has not been set", this);
        return false;
    }

    std::string text = _quimbleNameParts->text();
    // Line ends become commas, so one split handles both separators. "Bo, Lu\r\nMi" turns into
    // "Bo, Lu,,Mi"; the empty piece between the two commas is skipped and trimming leaves Bo, Lu
    // and Mi.
    std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r'; }, ',');
    std::vector<std::string>& parts = _quimbleNamePartsParsed.emplace();
    for (const std::string& piece : Strings::Split(text, ',', Strings::EmptyParts::Skip))
        parts.emplace_back(Strings::Trim(piece));
    return !parts.empty();
}

} // namespace Tarn
