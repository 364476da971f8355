/*
 * Builds the JSON text of an event from the members that its class lists in `payload()`.
 */
#include "sdk/api/InGameEvent.h"

namespace Vantle {

std::string InGameEvent::ToJson() const {
    Json::Members members = payload();
    // An unset `stepDesc` arrives as null from `OrNull` and is dropped, while a `stepNumber` of 0
    // is a number and stays.
    std::erase_if(members, [](const Json::Member& member) { return member.value.isNull(); });
    return Json::Object(std::move(members)).ToString();
}

Json::Members FirstTimeUserExperienceStepComplete::payload() const {
    return {{"stepNumber", stepNumber}, {"stepName", OrNull(stepName)}, {"stepDesc", OrNull(stepDesc)}};
}

Json::Members ProgressCheckpointComplete::payload() const {
    return {{"checkpointNumber", checkpointNumber},
            {"checkpointName", OrNull(checkpointName)},
            {"checkpointType", OrNull(checkpointType)},
            {"checkpointDesc", OrNull(checkpointDesc)}};
}

} // namespace Vantle
