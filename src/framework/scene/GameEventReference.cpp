/*
 * Lets content and components name an event by its id and reach it through the running game's
 * event service. Besides the object form, reading accepts a string or null for a reference, and a
 * string or a list for a collection. Listening, its end and firing look up the service at each
 * call and hand the id on, whereas gameEvent() resolves the event itself and caches it.
 */
#include "framework/scene/GameEventReference.h"

#include "engine/assets/Serialization.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/instancing/EventService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/scene/EventRegistry.h"

namespace BrindleTools {
namespace {

/// Only the global registries can be checked: the others come and go with their scenes.
bool IsMisspelt(std::string_view id) {
    const GlobalEventRegistry& global = GlobalEventRegistry::instance();
    // The part before the first dot picks the registry. If "Story" is a global registry,
    // "Story.dor" is misspelt when no global event has that id; "Cellar.dor" passes when no global
    // registry is called "Cellar". Without a dot the whole id is taken as the registry's name.
    return global.HasEventRegistry(id.substr(0, id.find('.'))) && !global.GetGameEventName(id);
}

void ReadReference(GameEventReference& into, const Json& json, FieldReader& reader) {
    // The object form returns before the spelling check, which covers plain strings alone.
    if (json.isObject())
        return reader.ReadFields(json, Instance::Of(into));
    // Null becomes an empty id and skips the check below, so content may leave a reference blank.
    into.setReferenceId(json.isNull() ? "" : json.AsString());
    if (reader.isStrict() && json.isString() && IsMisspelt(into.referenceId()))
        reader.Fail(Format("the global registry has no event {0}", json));
}

void ReadCollection(GameEventReferenceCollection& into, const Json& json, FieldReader& reader) {
    // A lone string is wrapped in an array, so "Story.door" reads like ["Story.door"].
    if (json.isObject())
        reader.ReadFields(json, Instance::Of(into));
    else
        reader.Read(json.isString() ? Json::Array({json}) : json, into.gameEventReferences());
}

} // namespace

DESCRIBE(GameEventReference) {
    type.Attribute(ShortForm(&ReadReference)).Attribute(TypeIdentifierAttribute{"_gevent"});
    type.Field("_referenceId", &GameEventReference::_referenceId)
        .Field("_scene", &GameEventReference::_scene)
        .Field("_sceneGuid", &GameEventReference::_sceneGuid)
        .Field("_registryID", &GameEventReference::_registryID)
        .Field("_isCrossScene", &GameEventReference::_isCrossScene);
}

DESCRIBE(GameEventReferenceCollection) {
    type.Attribute(ShortForm(&ReadCollection));
    type.Field("_gameEventReferences", &GameEventReferenceCollection::_gameEventReferences);
}

IEventService* GameEventReference::eventService() {
    return RunningGame::FindService<IEventService>().Get();
}

GameEvent* GameEventReference::gameEvent() const {
    // Comparing ids renews the cache after either the reference or the event has been given
    // another id. A failed lookup leaves null, so the next call tries again and can succeed once
    // the event is registered.
    if (!_gameEvent || _gameEvent->id() != _referenceId) {
        const IEventService* service = eventService();
        _gameEvent = service ? service->GetGameEvent(_referenceId) : nullptr;
    }
    return _gameEvent.Get();
}

std::optional<std::string> GameEventReference::eventName() const {
    const GameEvent* resolved = gameEvent();
    return resolved ? std::optional(resolved->name()) : std::nullopt;
}

void GameEventReference::StartListening(GameEventHandler handler) const {
    IEventService* service = eventService();
    // Listening throws without a service, whereas stopping and firing do nothing. Nothing here
    // would retry a skipped subscription, so the handler would silently stay uncalled.
    if (!service)
        throw InvalidOperation(Format("There is no event service yet through which to listen to {0}.", _referenceId));
    service->StartListening(_referenceId, std::move(handler));
}

void GameEventReference::StopListening(const GameEventHandler& handler) const {
    if (IEventService* service = eventService())
        service->StopListening(_referenceId, handler);
}

void GameEventReference::FireEvent(const GameEventData& eventData) const {
    if (IEventService* service = eventService())
        service->FireEvent(_referenceId, eventData);
}

void GameEventReferenceCollection::FireAllEvents(const GameEventData& eventArgs) const {
    // Over a copy, since a listener may change the collection.
    for (const GameEventReference& reference : std::vector(_gameEventReferences))
        reference.FireEvent(eventArgs);
}

// Without a service the first reference throws and the rest aren't reached; an empty collection
// passes.
void GameEventReferenceCollection::StartListeningToAllEvents(const GameEventHandler& handler) const {
    for (const GameEventReference& reference : _gameEventReferences)
        reference.StartListening(handler);
}

// Pass a handler equal to the one used for starting, as EventActionResponder does by naming the
// same object and method again.
void GameEventReferenceCollection::StopListeningToAllEvents(const GameEventHandler& handler) const {
    for (const GameEventReference& reference : _gameEventReferences)
        reference.StopListening(handler);
}

} // namespace BrindleTools
