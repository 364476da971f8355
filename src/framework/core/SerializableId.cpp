/*
 * Converts a GUID to text for storage and back after reading, and makes new ids. A default-made
 * SerializableId has a GUID at once, but no text until OnBeforeSerialize runs.
 */
#include "framework/core/SerializableId.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace BrindleTools {

DESCRIBE(SerializableId) {
    type.Field("_id", &SerializableId::_id);
}

void SerializableId::OnBeforeSerialize() {
    _id = _guid.IsEmpty() ? std::string() : _guid.ToString();
}

void SerializableId::OnAfterDeserialize() {
    const std::optional<Guid> parsed = Guid::TryParse(_id);
    _guid = parsed.value_or(Guid::empty);
    // Empty text is how an empty GUID is stored, so it gives no error.
    if (!parsed && !_id.empty())
        Log::Error(Format("{0} Cannot parse {1} into a Guid.", debugHeader, _id));
}

std::string UniqueIdHelper::GenerateUniqueStringId() {
    return Guid::New().ToString();
}

int UniqueIdHelper::GenerateUniqueIntId() {
    // The upper bound is exclusive, so results run from -2147483647 to 2147483646.
    return Random::Range(Math::MinInt + 1, Math::MaxInt);
}

} // namespace BrindleTools
