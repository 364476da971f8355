#pragma once

#include "engine/core/Event.h"
#include "engine/core/Value.h"

#include <span>
#include <vector>

namespace Engine {

/// A call that content binds to an event: `{ "target": "./Door", "method": "SetActive", "argument": true }`.
struct DesignerCall {
    REFLECTED(DesignerCall);

    Ref<Object> target;
    /// A registered method, or a field or property to write.
    std::string method;
    /// Without one, a method that has parameters gets the event's own arguments.
    Value argument;
};

/// What every `DesignerEvent` stores. Content writes it as the list of its calls.
class DesignerEventBase {
    REFLECTED(DesignerEventBase);

public:
    std::vector<DesignerCall> calls;

protected:
    /// Skips targets that are gone. Safe against the event being changed or destroyed by a call.
    void MakeCalls(std::span<const Value> arguments) const;
};

/// An event that content can bind calls to. They run before the listeners that code has added, which are not cloned.
template <class... Args>
class DesignerEvent : public DesignerEventBase, public Event<Args...> {
    REFLECTED_TEMPLATE(DesignerEvent, DesignerEventBase) {}

public:
    void Fire(Args... args) const {
        if (calls.empty())
            return Event<Args...>::Fire(args...);

        // A call may change or destroy this event.
        const Event<Args...> listeners = CopyListeners();
        MakeCalls(std::array<Value, sizeof...(Args)>{Value(args)...});
        listeners.Fire(args...);
    }

private:
    Event<Args...> CopyListeners() const {
        DesignerEvent copy;
        if (this->_listeners) {
            for (const ActionBase& listener : this->_listeners->actions)
                copy.Append(listener);
        }
        return copy;
    }
};

} // namespace Engine
