/*
 * Fills in the payloads of the game's own events. `InGameEvent::ToJson()` calls `payload()`, which
 * asks the concrete event for `details()` and puts the shared members before them; members left
 * null are then dropped from the JSON.
 */
#include "sdk/api/ProjectTarnEvents.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"

namespace Vantle::ProjectTarn {

// Written by hand, this list does not follow `ENVIRONMENT` when an enumerator is added there.
DESCRIBE_ENUM(ENVIRONMENT, LOCAL, PROD, TEST);

// The class name `MawFed` becomes the event name `game.inGame.ProjectTarn.MawFed`.
TarnEvent::TarnEvent(std::string_view className, int version)
    : InGameEvent(Format("game.inGame.ProjectTarn.{0}", className)), _version(version) {}

Json::Members TarnEvent::payload() const {
    Json::Members members = details();
    // Inserting at the front keeps the order fixed: a `MawFed` gives `version`, `environment`,
    // `itemName`.
    members.insert(members.begin(), {{"version", _version}, {"environment", ToText(environment)}});
    return members;
}

PersonalityProfileResult::PersonalityProfileResult(int volatileValue, int efficientValue, int caringValue,
                                                   int inquiringValue, int protectiveValue, int creativeValue)
    : TarnEvent("PersonalityProfileResult", 2),
      volatileValue(volatileValue),
      efficientValue(efficientValue),
      caringValue(caringValue),
      inquiringValue(inquiringValue),
      protectiveValue(protectiveValue),
      creativeValue(creativeValue) {}

Json::Members PersonalityProfileResult::details() const {
    return {{"personalityName", OrNull(personalityName)},
            {"volatileValue", volatileValue},
            {"efficientValue", efficientValue},
            {"caringValue", caringValue},
            {"inquiringValue", inquiringValue},
            {"protectiveValue", protectiveValue},
            {"creativeValue", creativeValue}};
}

Json::Members ConstructionProgress::details() const {
    return {{"constructionType", OrNull(constructionType)}, {"constructionMaterial", OrNull(constructionMaterial)}};
}

// Shared by the three viewing events, which differ only in name. `videoFirstWatch` is a plain
// bool, so it is sent even when false.
Json::Members VideoViewingEvent::details() const {
    return {{"videoId", OrNull(videoId)}, {"videoFirstWatch", videoFirstWatch}};
}

} // namespace Vantle::ProjectTarn
