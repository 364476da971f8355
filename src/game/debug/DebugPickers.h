#pragma once

#include "engine/core/Describe.h"
#include "game/Prelude.h"
#include "uitools/debugsheet/DebugSheet.h"

#include <cstdint>
#include <vector>

namespace Tarn {

/// Adds a picker of every value of a described enumeration, in declaration order, with `current` active; a confirmed
/// choice calls `onChanged` with its value.
int AddEnumPicker(BT::Packages::UITools::Debugging::DebugPage& page, std::string text, const Type& enumType,
                  std::int64_t current, Action<std::int64_t> onChanged);

template <class E>
int AddEnumPicker(BT::Packages::UITools::Debugging::DebugPage& page, std::string text, E current, Action<E> onChanged) {
    return AddEnumPicker(page, std::move(text), TypeOf<E>(), static_cast<std::int64_t>(current),
                         [onChanged](std::int64_t value) { onChanged(static_cast<E>(value)); });
}

} // namespace Tarn
