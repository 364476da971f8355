#pragma once

#include <algorithm>
#include <cstddef>

namespace Engine {

/// The stretch of rows or vertices that has changed since the device last got them.
struct ChangedRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::size_t count() const { return end - begin; }

    void Include(std::size_t first, std::size_t length) {
        begin = count() == 0 ? first : std::min(begin, first);
        end = std::max(end, first + length);
    }
};

} // namespace Engine
