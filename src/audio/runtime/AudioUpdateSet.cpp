/*
 * Keeps an ordered list of behaviours to call, and beside it a map that stops duplicates and holds
 * the shares. Register and Deregister only note what is wanted, and ApplyPending, which Run calls
 * before its loop, carries it out.
 */
#include "audio/runtime/AudioUpdateSet.h"

#include "engine/core/Describe.h"

namespace Murmel {

DESCRIBE_ENUM(AudioUpdateType, Update, FixedUpdate, LateUpdate, SlowUpdate);

void AudioUpdateSet::Register(IAudioBehaviour& behaviour) {
    const Ref member(behaviour);
    _toAdd.try_emplace(member, member.handle());
    // Leaving and joining again before the next ApplyPending cancels the removal, so the member
    // keeps its place in the order.
    _toRemove.erase(member);
}

void AudioUpdateSet::Deregister(IAudioBehaviour& behaviour) {
    const Ref member(behaviour);
    _toRemove.insert(member);
    _toAdd.erase(member);
}

void AudioUpdateSet::ApplyPending() {
    if (!_toRemove.empty()) {
        std::erase_if(_order, [this](const Ref<IAudioBehaviour>& member) { return _toRemove.contains(member); });
        for (const Ref<IAudioBehaviour>& member : _toRemove)
            _members.erase(member);
        _toRemove.clear();
    }
    for (const auto& [member, hold] : _toAdd) {
        if (_members.try_emplace(member, hold).second)
            _order.push_back(member);
    }
    _toAdd.clear();
}

void AudioUpdateSet::Run(void (IAudioBehaviour::*update)(float), float deltaTime) {
    ApplyPending();
    for (int i = 0; i < count(); ++i) {
        if (IAudioBehaviour* member = (*this)[i])
            (member->*update)(deltaTime);
    }
}

} // namespace Murmel
