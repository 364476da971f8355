#pragma once

#include "engine/assets/Serialization.h"
#include "engine/core/OrderedMap.h"
#include "framework/Prelude.h"

#include <deque>

namespace BrindleTools {
namespace DictionaryForm {

/// A JSON object's members as the two lists that a dictionary with such keys stores. The long form stays as it is.
Json AsLists(const Json& json, const Type& keyType);

} // namespace DictionaryForm

/// A map that is stored as a list of keys and a list of values. Content may also write it as a plain JSON object, and
/// a save always does.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
    REFLECTED_TEMPLATE(SerializableDictionary, OrderedMap<TKey, TValue>) {
        type.Attribute(ShortForm(&Read));
        type.Field("_keys", &SerializableDictionary::_keys).Formerly("m_keys");
        type.Field("_values", &SerializableDictionary::_values).Formerly("m_values");
    }

public:
    using OrderedMap<TKey, TValue>::OrderedMap;

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : *this) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Of a repeated key the last value counts.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i)
            this->insert_or_assign(_keys[i], _values[i]);
    }

private:
    static void Read(SerializableDictionary& into, const Json& json, FieldReader& reader) {
        reader.ReadFields(DictionaryForm::AsLists(json, TypeOf<TKey>()), Instance::Of(into));
        if (into._values.size() < into._keys.size())
            reader.Fail("there are more keys than values");
        // References among the keys and values may be set only after the hook has run.
        reader.Later([&into] { into.OnAfterDeserialize(); });
    }

    std::deque<TKey> _keys;
    std::deque<TValue> _values;
};

} // namespace BrindleTools
