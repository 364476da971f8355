#pragma once

#include "game/Prelude.h"

namespace Tarn {

/// Takes `value` out of the set that `map` has for `key`, and drops a set that this leaves empty.
template <class Map, class Key, class Value>
void EraseFromSet(Map& map, const Key& key, const Value& value) {
    auto* set = map.TryGet(key);
    if (!set)
        return;
    set->erase(value);
    if (set->empty())
        map.erase(key);
}

} // namespace Tarn
