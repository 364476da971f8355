#pragma once

#include "framework/scene/EventRegistry.h"

/// What tools need to know of the events in the global registry and in the open scenes. The game goes through the
/// event service instead.
namespace BrindleTools::EventHelper {

/// Where an event was found.
struct FoundEvent {
    Ref<GameEvent> gameEvent;
    Ref<EventRegistry> eventRegistry;
    /// A `LocalEventRegistry`, or the `GlobalEventRegistry`.
    Ref<Object> owner;
};

/// Whether it is made of ASCII letters, digits, spaces, "-" and "_".
bool VerifyEventName(std::string_view name);

/// On active objects of the scenes that have finished loading.
std::vector<Ref<LocalEventRegistry>> GetLocalEventRegistriesInOpenScenes();

/// Searches the local registries first.
std::optional<FoundEvent> TryFindGameEvent(std::string_view referenceId);
/// Each of these is null when there is none.
Object* TryFindOwner(const EventRegistry& eventRegistry);
LocalEventRegistry* TryFindLocalRegistry(std::string_view eventId);
LocalEventRegistry* GetRegistry(std::string_view registryID);

/// Of every event, the global ones first. A display name is "Global/Story/door_opened".
std::vector<std::string> GetEventIdCompletions();
std::vector<std::string> GetEventDisplayNameCompletions();

} // namespace BrindleTools::EventHelper
