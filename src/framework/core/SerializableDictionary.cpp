/*
 * Turns a JSON object into matching lists of keys and values, so that one way of reading serves
 * both forms.
 */
#include "framework/core/SerializableDictionary.h"

namespace BrindleTools {

Json DictionaryForm::AsLists(const Json& json, const Type& keyType) {
    if (json.Contains("_keys") || json.Contains("m_keys"))
        return json;
    const bool hasNumericKeys = keyType.kind() == TypeKind::Integer || keyType.kind() == TypeKind::Float;
    Json keys = Json::Array();
    Json values = Json::Array();
    for (const Json::Member& member : json.AsObject()) {
        // Member names in JSON are text, so for numeric keys "7" is parsed into the number 7; for
        // other kinds it stays a string.
        keys.Add(hasNumericKeys ? Json::Parse(member.name) : Json(member.name));
        values.Add(member.value);
    }
    return Json::Object({{"_keys", std::move(keys)}, {"_values", std::move(values)}});
}

} // namespace BrindleTools
