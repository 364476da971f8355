#pragma once

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedSet.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools {

/// A named preference of the authoring tools. The game never stores one.
template <class T>
class BWPref {
public:
    /// Called with the new value after every change.
    Action<const T&> onChanged;

    /// Logs an error when another preference of this type has the key.
    BWPref(std::string key, T defaultValue) : _key(std::move(key)), _value(defaultValue), _default(defaultValue) {
        static OrderedSet<std::string> keyRegistry;
        if (!keyRegistry.insert(_key).second)
            Log::Error(Format("Duplicate Preference Key {0}", _key));
    }

    const std::string& key() const { return _key; }
    const T& defaultValue() const { return _default; }
    const T& value() const { return _value; }
    void setValue(T value) { Set(std::move(value), false); }

    /// With `force`, an equal value counts as a change.
    void Set(T value, bool force) {
        if (!force && value == _value)
            return;
        _value = std::move(value);
        onChanged(_value);
    }

    /// Outside the authoring tools every switch is off, whatever it holds.
    explicit operator bool() const { return false; }

private:
    std::string _key;
    T _value;
    T _default;
};

} // namespace BrindleTools
