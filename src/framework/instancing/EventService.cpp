/*
 * Routes listening and firing by event id to the game events that registries provide.
 * Initialization maps the events of the global registries, and local registries join and leave the
 * same mapping later. A listener may come before its event: it then waits in a list under the id
 * until an event with that id is mapped and takes the list over.
 */
#include "framework/instancing/EventService.h"

#include "framework/runtime/ActionHelper.h"
#include "framework/scene/EventRegistry.h"

namespace BrindleTools {

DESCRIBE(EventService) {}

EventService::EventService() : _globalEventRegistry(GlobalEventRegistry::instance()) {}

void EventService::StartListening(std::string_view id, GameEventHandler handler) {
    if (GameEvent* gameEvent = GetGameEvent(id))
        return gameEvent->StartListening(std::move(handler));
    std::vector<GameEventHandler>& waiting = _pendingEventSubscriptions[id];
    // Empty handlers are dropped at each new wait for the id, so that they do not pile up until
    // the event is mapped.
    std::erase_if(waiting, std::logical_not());
    waiting.push_back(std::move(handler));
}

void EventService::StopListening(std::string_view id, const GameEventHandler& handler) {
    if (GameEvent* gameEvent = GetGameEvent(id))
        gameEvent->StopListening(handler);
    if (std::vector<GameEventHandler>* waiting = _pendingEventSubscriptions.TryGet(id)) {
        // One call removes one entry: a handler that waits twice under the id still waits once
        // afterwards.
        if (const auto found = std::ranges::find(*waiting, handler); found != waiting->end())
            waiting->erase(found);
    }
}

void EventService::FireEvent(std::string_view id, const GameEventData& eventData) {
    if (GameEvent* gameEvent = GetGameEvent(id))
        gameEvent->FireEvent(eventData);
}

GameEvent* EventService::GetGameEvent(std::string_view id) const {
    return id.empty() ? nullptr : _eventIdMapping.GetOr(id).Get();
}

void EventService::AddLocalEventRegistry(const EventRegistry& registry) {
    MapEventsOf(registry);
}

void EventService::RemoveLocalEventRegistry(const EventRegistry& registry) {
    for (const Own<GameEvent>& gameEvent : registry.events()) {
        // An event that was skipped as a duplicate must not take the original's id away.
        if (gameEvent && _eventIdMapping.GetOr(gameEvent->id()) == gameEvent)
            _eventIdMapping.erase(gameEvent->id());
    }
}

void EventService::InitializeInternal(Action<bool> onComplete) {
    bool areIdsUnique = true;
    // `&=` does not short-circuit, so the registries after a duplicate id are still mapped, and
    // only the final result tells of it.
    for (const Own<EventRegistry>& registry : _globalEventRegistry->eventRegistries())
        areIdsUnique &= MapEventsOf(*registry);
    ActionHelper::FireAction(onComplete, areIdsUnique);
}

bool EventService::MapEventsOf(const EventRegistry& registry) {
    bool mappedAll = true;
    for (const Own<GameEvent>& gameEvent : registry.events()) {
        if (!GetGameEvent(gameEvent->id())) {
            Map(*gameEvent);
            continue;
        }
        _log->LogError(Format("Event with id {0} has already been added from event registry {1}.", gameEvent->id(),
                              registry.name()),
                       registry.localEventRegistry.Get());
        mappedAll = false;
    }
    return mappedAll;
}

void EventService::Map(GameEvent& gameEvent) {
    _eventIdMapping[gameEvent.id()] = gameEvent;
    for (const GameEventHandler& handler : _pendingEventSubscriptions.GetOr(gameEvent.id()))
        gameEvent.StartListening(handler);
    // The event holds these listeners now. If the list stayed, removing and adding the event's
    // registry again would register them a second time.
    _pendingEventSubscriptions.erase(gameEvent.id());
}

} // namespace BrindleTools
