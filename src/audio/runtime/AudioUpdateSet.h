#pragma once

#include "audio/Prelude.h"
#include "audio/runtime/IAudioBehaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Ref.h"

namespace Murmel {

/// The members of one of the audio manager's passes. Joining and leaving wait for `ApplyPending`, so both are safe
/// during the pass. It holds a share of the members that are shared.
class AudioUpdateSet {
public:
    /// These three know nothing of what is pending. A destroyed member is null.
    int count() const { return static_cast<int>(_order.size()); }
    IAudioBehaviour* operator[](int index) const { return _order[index].Get(); }
    bool Contains(const IAudioBehaviour& behaviour) const { return _members.contains(behaviour); }

    /// The last call for a member counts.
    void Register(IAudioBehaviour& behaviour);
    void Deregister(IAudioBehaviour& behaviour);
    void ApplyPending();
    void Clear() { *this = {}; }

    /// Applies what is pending, then calls every member.
    void Run(void (IAudioBehaviour::*update)(float), float deltaTime);

private:
    OrderedMap<Ref<const IAudioBehaviour>, Hold> _members;
    std::vector<Ref<IAudioBehaviour>> _order;
    OrderedMap<Ref<IAudioBehaviour>, Hold> _toAdd;
    OrderedSet<Ref<IAudioBehaviour>> _toRemove;
};

} // namespace Murmel
