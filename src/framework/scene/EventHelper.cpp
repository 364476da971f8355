/*
 * Answers lookups over two sources of events: the registries listed in the global registry, and
 * the local registry components found in the scenes. Nothing is cached here, so each lookup
 * searches the scenes again and sees what is loaded at that moment. Searches for a single local
 * registry share FindLocal, which takes a test, and both completion lists share ListEvents, which
 * takes a function that makes the text for an event.
 */
#include "framework/scene/EventHelper.h"

#include "framework/core/StringExtensions.h"

namespace BrindleTools::EventHelper {
namespace {

// Returns the first match in the order of the search, or null.
template <class Predicate>
LocalEventRegistry* FindLocal(Predicate isWanted) {
    for (const Ref<LocalEventRegistry>& local : GetLocalEventRegistriesInOpenScenes()) {
        if (isWanted(*local))
            return local.Get();
    }
    return nullptr;
}

/// Lists `describe(scope, registry, event)` for every event.
template <class Describe>
std::vector<std::string> ListEvents(Describe describe) {
    std::vector<std::string> texts;
    const auto add = [&](std::string_view scope, const EventRegistry& registry) {
        for (const Own<GameEvent>& gameEvent : registry.events())
            texts.push_back(describe(scope, registry, *gameEvent));
    };
    for (const Own<EventRegistry>& registry : GlobalEventRegistry::instance().eventRegistries())
        add("Global", *registry);
    for (const Ref<LocalEventRegistry>& local : GetLocalEventRegistriesInOpenScenes())
        add("Local", local->eventRegistry());
    return texts;
}

} // namespace

bool VerifyEventName(std::string_view name) {
    return StringExtensions::IsAlphaNumeric(name, " -_");
}

std::vector<Ref<LocalEventRegistry>> GetLocalEventRegistriesInOpenScenes() {
    std::vector<Ref<LocalEventRegistry>> registries = FindAllInScenes<LocalEventRegistry>();
    std::erase_if(registries, [](const auto& local) { return !local->sceneObject().scene().isLoaded(); });
    return registries;
}

std::optional<FoundEvent> TryFindGameEvent(std::string_view referenceId) {
    // A local hit decides, so an id present in both a local and a global registry is reported with
    // the local owner. The second lookup can't come back null, as HasEventWithId has just found
    // the id by the same search.
    if (LocalEventRegistry* local = TryFindLocalRegistry(referenceId))
        return FoundEvent{local->eventRegistry().GetEventById(referenceId), local->eventRegistry(), local};
    GlobalEventRegistry& global = GlobalEventRegistry::instance();
    for (const Own<EventRegistry>& registry : global.eventRegistries()) {
        if (GameEvent* gameEvent = registry->GetEventById(referenceId))
            return FoundEvent{gameEvent, registry, global};
    }
    return std::nullopt;
}

Object* TryFindOwner(const EventRegistry& eventRegistry) {
    // Compares addresses, not names or contents, so a copy of a listed registry has no owner.
    if (Object* local = FindLocal([&](const auto& candidate) { return &candidate.eventRegistry() == &eventRegistry; }))
        return local;
    GlobalEventRegistry& global = GlobalEventRegistry::instance();
    const auto isIt = [&](const Own<EventRegistry>& listed) { return listed == &eventRegistry; };
    return std::ranges::any_of(global.eventRegistries(), isIt) ? &global : nullptr;
}

// Matches the id of an event inside the registry, whereas GetRegistry matches the id of the
// component itself.
LocalEventRegistry* TryFindLocalRegistry(std::string_view eventId) {
    return FindLocal([eventId](const auto& local) { return local.eventRegistry().HasEventWithId(eventId); });
}

LocalEventRegistry* GetRegistry(std::string_view registryID) {
    return FindLocal([registryID](const auto& local) { return local.id() == registryID; });
}

// Duplicates stay in, so an id that occurs in two registries is listed twice.
std::vector<std::string> GetEventIdCompletions() {
    return ListEvents([](std::string_view, const EventRegistry&, const GameEvent& event) { return event.id(); });
}

std::vector<std::string> GetEventDisplayNameCompletions() {
    return ListEvents([](std::string_view scope, const EventRegistry& registry, const GameEvent& event) {
        return Format("{0}/{1}/{2}", scope, registry.name(), event.name());
    });
}

} // namespace BrindleTools::EventHelper
