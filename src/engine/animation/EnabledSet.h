#pragma once

#include "engine/core/Log.h"
#include "engine/core/OrderedSet.h"

#include <vector>

namespace Engine {

/// The enabled components of one class, in the order in which they were enabled.
template <class T>
class EnabledSet {
public:
    void Add(T& component) { _members.insert(component); }
    void Remove(T& component) { _members.erase(component); }

    /// Visits, guarded, those that are enabled both now and when their turn comes.
    template <class Visit>
    void ForEach(Visit visit) {
        _visiting.assign(_members.begin(), _members.end());
        for (const Ref<T>& component : _visiting) {
            if (component && component->isActiveAndEnabled())
                Guarded(&*component, [&] { visit(*component); });
        }
    }

private:
    OrderedSet<Ref<T>> _members;
    std::vector<Ref<T>> _visiting;
};

} // namespace Engine
