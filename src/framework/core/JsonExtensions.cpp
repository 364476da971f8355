/*
 * Stores an object with its type's identifier so that it can be rebuilt without knowing the type
 * beforehand, and prunes empty parts from JSON trees. Writing and reading share the two envelope
 * keys and the `TypeIdentifiers` mapping, so both sides must change together.
 */
#include "framework/core/JsonExtensions.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "framework/core/DataHelper.h"
#include "framework/core/TypeIdentifiers.h"

namespace BrindleTools {
namespace {

constexpr std::string_view kTypeKey = "__type";
constexpr std::string_view kDataKey = "__data";

} // namespace

std::string JsonUtilityExtension::SerializeWithType(Instance value) {
    DataHelper envelope;
    envelope.SetValue(kTypeKey, TypeIdentifiers::GetStringForType(value.type()));
    envelope.SetSubData(kDataKey, DataHelper(DictionaryCodec::Read(Serialization::ToJson(value))));
    return envelope.ToJSON();
}

Value JsonUtilityExtension::DeserializeWithType(std::string_view json) {
    const DataHelper envelope(json);
    const auto typeString = envelope.GetValue<std::string>(kTypeKey, "");
    const Type* type = TypeIdentifiers::GetType(typeString);
    Value value = type ? Value::Create(*type) : Value();
    // Covers both an unknown identifier and a type that `Create` cannot make.
    if (value.IsNull()) {
        Log::Error(Format("Could not create object of type '{0}'", typeString));
        return {};
    }
    // Data that is not a nested object is read as a string of JSON text; without the key, `{}` is
    // parsed.
    const std::string data = envelope.HasSubData(kDataKey) ? envelope.GetSubDataHelper(kDataKey).ToJSON()
                                                           : envelope.GetValue<std::string>(kDataKey, "{}");
    Serialization::FromJson(Json::Parse(data), value.instance());
    return value;
}

bool JsonExtensions::IsEmptyOrDefault(const Json& token) {
    return token.isNull() || ((token.isArray() || token.isObject()) && token.size() == 0);
}

// Children are pruned before they are tested, so emptiness travels upward: `{"a": {"b": []}}`
// becomes `{}`. Numbers, false and empty strings stay, and elements after a removed one move down.
Json JsonExtensions::RemoveEmptyChildren(const Json& token) {
    if (token.isArray()) {
        Json::Elements elements;
        std::ranges::transform(token.AsArray(), std::back_inserter(elements), RemoveEmptyChildren);
        std::erase_if(elements, IsEmptyOrDefault);
        return Json::Array(std::move(elements));
    }
    if (!token.isObject())
        return token;
    Json::Members members;
    for (const Json::Member& member : token.AsObject()) {
        if (Json pruned = RemoveEmptyChildren(member.value); !IsEmptyOrDefault(pruned))
            members.push_back({member.name, std::move(pruned)});
    }
    return Json::Object(std::move(members));
}

} // namespace BrindleTools
