/*
 * Keeps the handlers of a named event in a list and calls them in the order they were added, with
 * the event as sender and the same arguments for each.
 */
#include "framework/scene/GameEvent.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"

namespace BrindleTools {

DESCRIBE(GameEvent) {
    type.Field("_name", &GameEvent::_name).Formerly("_eventName");
    type.Field("_id", &GameEvent::_id).Field("_description", &GameEvent::_description);
}

GameEventArgs::GameEventArgs(GameEvent& gameEvent, GameEventData eventData)
    : _gameEvent(gameEvent), _eventData(std::move(eventData)) {}

const std::string& GameEventArgs::id() const {
    return _gameEvent->id();
}

const std::string& GameEventArgs::name() const {
    return _gameEvent->name();
}

GameEvent::GameEvent(std::string eventName) : _name(std::move(eventName)), _id(Guid::New().ToString()) {}

void GameEvent::StartListening(GameEventHandler handler) {
    // Handlers that have become empty are dropped whenever another is added, so they don't pile
    // up.
    std::erase_if(_events, std::logical_not());
    _events.push_back(std::move(handler));
}

void GameEvent::StopListening(const GameEventHandler& handler) {
    // Removes one match only, so a handler added twice stays on once; an unknown one is ignored.
    if (const auto found = std::ranges::find(_events, handler); found != _events.end())
        _events.erase(found);
}

void GameEvent::FireEvent(GameEventData eventData) {
    const GameEventArgs args(*this, std::move(eventData));
    // Iterates over a copy, since a handler that adds or removes listeners would invalidate the
    // loop.
    for (const GameEventHandler& handler : std::vector(_events))
        Guarded(handler.owner().object(), [&] { handler(this, args); });
}

} // namespace BrindleTools
