#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {
namespace {

/// Removes the dead actions and those of `owner`. Dropping a lambda may end what it captured, which may in turn change
/// the event, so the caller drops them once it is done with the list.
std::vector<ActionBase> TakeOut(std::vector<ActionBase>& actions, Handle owner = {}) {
    std::vector<ActionBase> taken;
    for (ActionBase& action : actions) {
        if (!action || (owner.IsSet() && action.owner() == owner))
            taken.push_back(std::move(action));
    }
    std::erase_if(actions, [](const ActionBase& action) { return !action; });
    return taken;
}

} // namespace

EventBase::Firing::~Firing() {
    if (--listeners.firings > 0)
        return;
    if (listeners.isAbandoned)
        delete &listeners;
    else if (std::exchange(listeners.hasDead, false))
        TakeOut(listeners.actions);
}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
    Listeners* taken = std::exchange(other._listeners, nullptr);
    Clear();
    _listeners = taken;
    return *this;
}

int EventBase::listenerCount() const {
    if (!_listeners)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(_listeners->actions, [](const ActionBase& action) { return static_cast<bool>(action); }));
}

void EventBase::RemoveAll(const Ref<const Object>& owner) {
    if (_listeners && owner.IsSet())
        TakeOut(Edit(), owner.handle());
}

void EventBase::Clear() {
    Listeners* listeners = std::exchange(_listeners, nullptr);
    if (listeners && listeners->firings > 0)
        listeners->isAbandoned = true;
    else
        delete listeners;
}

void EventBase::Append(ActionBase action) {
    if (!action)
        return;
    std::vector<ActionBase>& actions = Edit();
    actions.push_back(std::move(action));
    // Else an event that is never fired would keep every listener that it ever had.
    if (actions.size() == actions.capacity())
        TakeOut(actions);
}

void EventBase::RemoveLast(const ActionBase& action) {
    if (!Has(action))
        return;
    std::vector<ActionBase>& actions = Edit();
    actions.erase(std::find(actions.rbegin(), actions.rend(), action).base() - 1);
}

bool EventBase::Has(const ActionBase& action) const {
    return _listeners && std::ranges::find(_listeners->actions, action) != _listeners->actions.end();
}

std::vector<ActionBase>& EventBase::Edit() {
    if (!_listeners) {
        _listeners = new Listeners;
    } else if (_listeners->firings > 0) {
        auto* copy = new Listeners{_listeners->actions};
        Clear();
        _listeners = copy;
    }
    return _listeners->actions;
}

} // namespace Engine
