#pragma once

#include "engine/core/Action.h"
#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "framework/Prelude.h"

#include <string>
#include <vector>

namespace BrindleTools {

class GameEvent;

/// What the firer of an event has to tell, by name.
using GameEventData = OrderedMap<std::string, Value>;

/// What the listeners of one firing get.
class GameEventArgs {
public:
    GameEventArgs(GameEvent& gameEvent, GameEventData eventData);

    /// Of the event.
    const std::string& id() const;
    const std::string& name() const;

    /// Null when the firer gave nothing of that name.
    const Value* TryGetEventData(std::string_view key) const { return _eventData.TryGet(key); }

private:
    Ref<GameEvent> _gameEvent;
    GameEventData _eventData;
};

/// A listener: `{this, &Door::OnOpened}`, with `void OnOpened(Object* sender, const GameEventArgs& args)`.
using GameEventHandler = Action<Object*, const GameEventArgs&>;

/// A named signal between things that do not know each other. A registry owns it, and all others go by its id.
class GameEvent final : public Object {
    REFLECTED(GameEvent, Object);

public:
    /// With a new id.
    explicit GameEvent(std::string eventName = "[CHANGE ME]");

    /// Unique in its registry.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }
    const std::string& description() const { return _description; }
    void setDescription(std::string description) { _description = std::move(description); }

    /// A handler that is added twice is called twice.
    void StartListening(GameEventHandler handler);
    void StopListening(const GameEventHandler& handler);
    /// Calls those who were listening when it began. One that throws is logged, and the others still run.
    void FireEvent(GameEventData eventData = {});

private:
    std::string _name;
    std::string _id;
    std::string _description;
    std::vector<GameEventHandler> _events;
};

} // namespace BrindleTools
