#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "framework/Prelude.h"

#include <string>
#include <string_view>

namespace BrindleTools {

/// The typed envelope, `{"__type": ID, "__data": {FIELDS}}`, in which a text holds an object of any registered type.
namespace JsonUtilityExtension {

/// Takes an object, or `Instance::Of` a value.
std::string SerializeWithType(Instance value);

/// A new value or shared object. Null, with an error, when the envelope names no type that can be made. Throws
/// `ContentError` for data that does not fit the type.
Value DeserializeWithType(std::string_view json);

/// The same as a `T`, such as a `Shared`; a default `T` when it is none.
template <class T>
T DeserializeWithType(std::string_view json) {
    return DeserializeWithType(json).TryGet<T>().value_or(T{});
}

} // namespace JsonUtilityExtension

namespace JsonExtensions {

/// Whether it is null, or an array or object with nothing in it.
bool IsEmptyOrDefault(const Json& token);

/// A copy without the members and elements that are empty, or hold nothing but what is.
Json RemoveEmptyChildren(const Json& token);

} // namespace JsonExtensions
} // namespace BrindleTools
