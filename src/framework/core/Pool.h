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
        Resize(std::max(initialCapacity, 1));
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
    /// Never asked for fewer than are in use.
    void Resize(int newCapacity) {
        while (capacity() < newCapacity)
            _unused.push_back(Make<T>());
        while (capacity() > newCapacity)
            _unused.pop_back();
    }

    std::vector<Own<T>> _unused;
    std::unordered_map<Ref<T>, Own<T>, Hash, Equal> _used;
    bool _isFixedSize;
    bool _canShrink;
};

} // namespace BrindleTools
