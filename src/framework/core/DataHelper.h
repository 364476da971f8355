#pragma once

#include "framework/core/Boxed.h"
#include "framework/core/DictionaryCodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace BrindleTools {

/// Typed access to one JSON object, whose keys keep their order. Copies share it. A read of the wrong type never
/// fails: it answers the caller's default, or an empty map or list that is not stored.
class DataHelper {
public:
    using Map = Boxed<DictionaryCodec::Map>;
    using List = Boxed<DictionaryCodec::List>;

    DataHelper() = default;
    explicit DataHelper(Map data) : _dict(std::move(data)) {}
    /// Each logs an error and starts empty unless it is given a JSON object or a map.
    explicit DataHelper(std::string_view json);
    explicit DataHelper(const Value& data);

    const Map& data() const { return _dict; }
    std::string ToJSON() const { return DictionaryCodec::Write(_dict.value()); }

    bool HasKey(std::string_view key) const { return _dict->contains(key); }
    template <class T>
    bool HasKeyOfType(std::string_view key) const {
        return Find(key).Is<T>();
    }

    /// No number is converted: a stored integer is not a float. As a `Value`, whatever is stored.
    template <class T>
    T GetValue(std::string_view key, T fallback) const {
        return HasKey(key) ? Find(key).TryGet<T>().value_or(fallback) : fallback;
    }
    /// From a stored `int`, `float` or `double`.
    float GetFloat(std::string_view key, float fallback) const;

    template <class T>
    void SetValue(std::string_view key, T value) {
        (*_dict)[key] = Value(std::move(value));
    }

    bool HasSubData(std::string_view key) const { return HasKeyOfType<DictionaryCodec::Map>(key); }
    Map GetSubData(std::string_view key) const { return Map::Of(Find(key)).value_or(Map()); }
    DataHelper GetSubDataHelper(std::string_view key) const { return DataHelper(GetSubData(key)); }
    void SetSubData(std::string_view key, const Map& data) { SetValue(key, data.value()); }
    void SetSubData(std::string_view key, const DataHelper& data) { SetSubData(key, data._dict); }

    bool HasList(std::string_view key) const { return HasKeyOfType<DictionaryCodec::List>(key); }
    List GetList(std::string_view key) const { return List::Of(Find(key)).value_or(List()); }
    /// A copy of the elements that are `T`s, with one warning if there are others.
    template <class T>
    std::vector<T> GetList(std::string_view key) const;

    void SetList(std::string_view key, const List& list) { SetValue(key, list.value()); }
    template <class T>
    void SetList(std::string_view key, const std::vector<T>& list) {
        SetValue(key, DictionaryCodec::List(list.begin(), list.end()));
    }

    /// Starts the list if need be. Logs an error when the key holds something else.
    void AddToList(std::string_view key, Value value);
    void AddToList(std::string_view key, const DataHelper& value) { AddToList(key, value._dict.value()); }

private:
    Value Find(std::string_view key) const { return _dict->GetOr(key); }
    static void WarnOfIncompleteList(std::string_view key);

    Map _dict;
};

template <class T>
std::vector<T> DataHelper::GetList(std::string_view key) const {
    const List stored = GetList(key);
    std::vector<T> items;
    for (const Value& element : *stored) {
        if (const std::optional<T> item = element.TryGet<T>(); item && !element.IsNull())
            items.push_back(*item);
    }
    if (items.size() < stored->size())
        WarnOfIncompleteList(key);
    return items;
}

} // namespace BrindleTools
