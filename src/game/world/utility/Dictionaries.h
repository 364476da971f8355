/*
 * Gives names to the dictionary types that hold serialized data, so that other code can share one
 * spelling of each. The keys are strings or enums, and the values range from plain numbers to
 * config records.
 */
#pragma once

#include "engine/math/Color.h"
#include "framework/core/SerializableDictionary.h"
#include "framework/state/SharedVariableReference.h"
#include "game/Prelude.h"
#include "game/creatures/QuimbleCauseOfDeath.h"

#include <string>

namespace Tarn {

// An enum class declared without a base has int beneath it, so it is complete enough to be a key
// here; its definition must not choose another type.
enum class ActivityRecordCategory;
enum class PersonalityQuality;
// Only declared, so code that uses ActivityRecordConfigDictionary needs the full definition as
// well.
struct ActivityRecordConfig;

inline namespace SerializableData {

/// A reference as the value of a dictionary. Content may write it as the variable's id.
struct SerializedIntReferenceWrapper {
    REFLECTED(SerializedIntReferenceWrapper);

    SharedIntReference sharedInt;
};

using StringIntDictionary = SerializableDictionary<std::string, int>;
using StringFloatDictionary = SerializableDictionary<std::string, float>;
using StringColorDictionary = SerializableDictionary<std::string, Color>;
using StringBoolDictionary = SerializableDictionary<std::string, bool>;
using StringStringDictionary = SerializableDictionary<std::string, std::string>;
using ActivityRecordFloatDictionary = SerializableDictionary<ActivityRecordCategory, float>;
using ActivityRecordIntDictionary = SerializableDictionary<ActivityRecordCategory, int>;
using ActivityRecordConfigDictionary = SerializableDictionary<ActivityRecordCategory, ActivityRecordConfig>;
using PersonalityQualityIntDictionary = SerializableDictionary<PersonalityQuality, int>;
using QuimbleCauseOfDeathSharedIntDictionary =
    SerializableDictionary<QuimbleCauseOfDeath, SerializedIntReferenceWrapper>;

} // namespace SerializableData

} // namespace Tarn
