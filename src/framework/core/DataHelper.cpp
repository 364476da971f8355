/*
 * Reads loosely typed JSON data into a shared map and answers typed questions about it. Text goes
 * through `Json` and `DictionaryCodec::Read`, and the constructors then keep the result only if it
 * is a map.
 */
#include "framework/core/DataHelper.h"

#include "engine/core/Log.h"

namespace BrindleTools {

// Text that does not parse becomes a null value, which the other constructor reports. A list such
// as `[1]` parses but ends the same way.
DataHelper::DataHelper(std::string_view json)
    : DataHelper(DictionaryCodec::Read(Json::TryParse(json).value_or(nullptr))) {}

DataHelper::DataHelper(const Value& data) {
    if (std::optional<Map> map = Map::Of(data))
        _dict = *std::move(map);
    else
        Log::Error("'data' input was null!");
}

// A float of 2 is written as `2` and comes back as an `int`, so integers must be accepted here. A
// stored 64-bit integer gives the fallback.
float DataHelper::GetFloat(std::string_view key, float fallback) const {
    const Value value = Find(key);
    if (const int* integer = value.As<int>())
        return static_cast<float>(*integer);
    if (const double* real = value.As<double>())
        return static_cast<float>(*real);
    return value.TryGet<float>().value_or(fallback);
}

void DataHelper::AddToList(std::string_view key, Value value) {
    if (!HasKey(key))
        SetList(key, List());
    // The push reaches the stored list because boxes share their contents. Without the check, a
    // key of another type would give an unstored empty list, and the value would be lost.
    if (HasList(key))
        GetList(key)->push_back(std::move(value));
    else
        Log::Error(Format("Cannot add to list! Data already has a key for '{0}'.", key));
}

void DataHelper::WarnOfIncompleteList(std::string_view key) {
    Log::Warning(Format("GetList<T> returned incomplete. Key: '{0}'", key));
}

} // namespace BrindleTools
