#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// The objects that a system visits in every frame, in the order in which they joined. They may join, leave and be
/// destroyed during a visit.
template <class T>
class Roster {
public:
    /// One that is there already keeps its place.
    void Add(const Ref<T>& member) {
        if (std::ranges::find(_members, member) == _members.end())
            _members.push_back(member);
    }

    void Remove(const Ref<T>& member) { std::ranges::replace(_members, member, Ref<T>()); }

    /// Each call is guarded. Those that join meanwhile wait for the next round. Rounds do not nest.
    void ForEach(const auto& visit) {
        std::erase_if(_members, [](const Ref<T>& member) { return !member; });
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i].Get())
                Guarded(member, [&] { visit(*member); });
        }
    }

private:
    std::vector<Ref<T>> _members;
};

} // namespace Engine
