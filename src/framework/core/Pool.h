#pragma once

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Prelude.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace BrindleTools {

/// Reuses plain objects, such as requests. It owns them whether they are idle or claimed, and hands them out as their
/// last user left them. Main thread only.
template <class T, class Hash = std::hash<Ref<T>>, class Equal = std::equal_to<Ref<T>>>
class Pool {
public:
    static constexpr std::string_view debugHeader = "[Pool]:";

    /// One that is not of a fixed size doubles when it runs out, and if it can shrink halves below a quarter in use.
    explicit Pool(int initialCapacity, bool isFixedSize = false, bool canShrink = false)
        : _isFixedSize(isFixedSize), _canShrink(canShrink) {
        const int count = std::max(initialCapacity, 1);
        _unused.reserve(static_cast<std::size_t>(count));
        _used.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            _unused.push_back(Make<T>());
    }

    int capacity() const { return static_cast<int>(_unused.size()) + used(); }
    int used() const { return static_cast<int>(_used.size()); }

    /// Null, with an error, only when a pool of a fixed size has run out.
    T* Claim() {
        if (_unused.empty() && !_isFixedSize)
            Resize(capacity() * 2);
        if (_unused.empty()) {
            Log::Error(Format("{0} Could not claim pooled object because there are not enough unused objects. Consider "
                              "increasing the initial pool size, or set the isFixedSize value to false.",
                              debugHeader));
            return nullptr;
        }
        const Ref<T> claimed = _unused.back();
        _used.emplace(claimed, std::move(_unused.back()));
        _unused.pop_back();
        return claimed.Get();
    }

    /// Ignores an object that is not claimed from this pool.
    void Return(const Ref<T>& object) {
        auto returned = _used.extract(object);
        if (!returned)
            return;
        _unused.push_back(std::move(returned.mapped()));
        if (used() < capacity() / 4 && !_isFixedSize && _canShrink)
            Resize(capacity() / 2);
    }

private:
    /// Stops, with a warning, where it cannot go on: a pool of a fixed size keeps its size, and one shrinks no further
    /// than its idle objects allow.
    void Resize(int newCapacity) {
        if (_isFixedSize) {
            Log::Warning(Format("{0} Cannot resize the pool because it is set to a fixed capacity of {1}.", debugHeader,
                                capacity()));
            return;
        }
        while (capacity() < newCapacity)
            _unused.push_back(Make<T>());
        while (capacity() > newCapacity) {
            if (!DestroyUnusedPooledObject()) {
                Log::Warning(Format("{0} Could not set pool size to {1} because there are not enough unused objects.",
                                    debugHeader, newCapacity));
                return;
            }
        }
    }

    /// Drops the last idle object. False when none is idle.
    bool DestroyUnusedPooledObject() {
        if (_unused.empty())
            return false;
        _unused.pop_back();
        return true;
    }

    std::vector<Own<T>> _unused;
    std::unordered_map<Ref<T>, Own<T>, Hash, Equal> _used;
    bool _isFixedSize;
    bool _canShrink;
};

} // namespace BrindleTools
