/*
 * Stores game events by registry and builds them from content. Short-form content passes through
 * ReadRegistry, which fills the plain fields first and then adds the named events one at a time;
 * lookups by id then serve listening and firing. A local registry component lends its registry to
 * the event service from enabling to disabling, while global registries sit in one shared asset
 * that instance() creates if there is none.
 */
#include "framework/scene/EventRegistry.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Guid.h"
#include "framework/instancing/EventService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/scene/EventHelper.h"

namespace BrindleTools {
namespace {

void AddNamedEvent(EventRegistry& registry, const std::string& name, FieldReader& reader) {
    if (!EventHelper::VerifyEventName(name))
        reader.Fail(Format(R"(an event's name has only letters, digits, spaces, "-" and "_", unlike "{0}")", name));
    // Checked before AddEvent, which would otherwise rename the newcomer and let the duplicate in
    // under a name that the content doesn't contain.
    if (registry.HasEventWithName(name))
        reader.Fail(Format("\"{0}\" is listed twice", name));
    // Replaces the random id from the constructor, so the same content gives the same id on each
    // load: registry "Quest" and event "gate shut" make "Quest.gate shut".
    registry.AddEvent(Make<GameEvent>(name)).setId(registry.name() + '.' + name);
}

void ReadRegistry(EventRegistry& into, const Json& json, FieldReader& reader) {
    // Without "events" the object is in the long form, with the field names of the type
    // description, and is read as it stands.
    if (!json.Contains("events"))
        return reader.ReadFields(json, into);
    if (!json.Contains("name"))
        reader.Fail(R"(expected a "name", with which the ids of the events begin)");

    // Works on a copy, so that the two short keys can be taken out and replaced by field names.
    // Other keys stay in and are read as ordinary fields.
    Json longForm = json;
    const Json shortForm = longForm.Take({"name", "events"});
    longForm.Set("_name", shortForm["name"]);
    // The short form lists names, not event objects, so the field gets an empty list and the loop
    // below fills it.
    longForm.Set("_events", Json::Array());
    // Must come before the loop, since AddNamedEvent builds each id from the registry's name.
    reader.ReadFields(longForm, into);
    reader.Within("events", [&] {
        for (const Json& name : shortForm["events"].AsArray())
            AddNamedEvent(into, name.AsString(), reader);
    });
}

} // namespace

DESCRIBE(EventRegistry) {
    type.Attribute(ShortForm(&ReadRegistry));
    type.Field("_name", &EventRegistry::_name).Formerly("_eventRegistryName");
    type.Field("_events", &EventRegistry::_events);
}

DESCRIBE(GlobalEventRegistry) {
    type.Field("_eventRegistries", &GlobalEventRegistry::_eventRegistries);
}

DESCRIBE(LocalEventRegistry) {
    type.Field("_eventRegistry", &LocalEventRegistry::_eventRegistry)
        .Field("_allowCrossSceneReferences", &LocalEventRegistry::_allowCrossSceneReferences)
        .Field("_id", &LocalEventRegistry::_id);
}

GameEvent& EventRegistry::AddEvent(Own<GameEvent> gameEvent) {
    // Only the newcomer is renamed, and its id stays as it was. The new Guid keeps a second
    // duplicate from clashing with the first one's replacement name.
    if (HasEventWithName(gameEvent->name()))
        gameEvent->setName(Format("{0} - RENAMED TO AVOID DUPLICATES. CHANGE ME {1}", gameEvent->name(), Guid::New()));
    return *_events.emplace_back(std::move(gameEvent));
}

bool EventRegistry::HasEventWithName(std::string_view eventName) const {
    return std::ranges::find(_events, eventName, &GameEvent::name) != _events.end();
}

GameEvent* EventRegistry::GetEventById(std::string_view id) const {
    const auto found = std::ranges::find(_events, id, &GameEvent::id);
    return found == _events.end() ? nullptr : found->Get();
}

std::optional<std::string> EventRegistry::GetGameEventName(std::string_view id) const {
    const GameEvent* gameEvent = GetEventById(id);
    return gameEvent ? std::optional(gameEvent->name()) : std::nullopt;
}

void EventRegistry::StartListening(std::string_view id, GameEventHandler handler) const {
    if (GameEvent* gameEvent = GetEventById(id))
        gameEvent->StartListening(std::move(handler));
}

void EventRegistry::StopListening(std::string_view id, const GameEventHandler& handler) const {
    if (GameEvent* gameEvent = GetEventById(id))
        gameEvent->StopListening(handler);
}

void EventRegistry::FireEvent(std::string_view id, GameEventData eventData) const {
    if (GameEvent* gameEvent = GetEventById(id))
        gameEvent->FireEvent(std::move(eventData));
}

void EventRegistry::OnAfterDeserialize() {
    // Drops null entries after reading, because the searches by name and id go through each entry
    // without checking for null.
    std::erase_if(_events, std::logical_not());
}

GlobalEventRegistry& GlobalEventRegistry::instance() {
    if (!getMain(_instance))
        _instance = Assets::Create<GlobalEventRegistry>();
    return *_instance;
}

void GlobalEventRegistry::RemoveEventRegistry(const EventRegistry& eventRegistry) {
    // Finds the entry by address, so a different registry of the same name stays. Erasing it gives
    // up ownership, so the caller shouldn't use its reference afterwards.
    std::erase_if(_eventRegistries, [&](const Own<EventRegistry>& listed) { return listed == &eventRegistry; });
}

EventRegistry* GlobalEventRegistry::GetEventRegistry(std::string_view eventRegistryName) const {
    const auto found = std::ranges::find(_eventRegistries, eventRegistryName, &EventRegistry::name);
    return found == _eventRegistries.end() ? nullptr : found->Get();
}

std::optional<std::string> GlobalEventRegistry::GetGameEventName(std::string_view id) const {
    for (const Own<EventRegistry>& registry : _eventRegistries) {
        // Tests the optional and not the string, so an event with an empty name still counts as
        // found.
        if (std::optional<std::string> name = registry->GetGameEventName(id))
            return name;
    }
    return std::nullopt;
}

void GlobalEventRegistry::OnAfterDeserialize() {
    std::erase_if(_eventRegistries, std::logical_not());
}

LocalEventRegistry::LocalEventRegistry() : _id(Guid::New().ToString()) {}

void LocalEventRegistry::BWStart() {
    _eventRegistry->localEventRegistry = this;
}

void LocalEventRegistry::BWOnEnable() {
    // Looked up anew on each enable and kept, so that disabling unregisters from the service that
    // was registered with.
    _eventService = RunningGame::FindService<IEventService>();
    _eventService->AddLocalEventRegistry(*_eventRegistry);
}

void LocalEventRegistry::BWOnDisable() {
    if (_eventService)
        _eventService->RemoveLocalEventRegistry(*_eventRegistry);
}

} // namespace BrindleTools
