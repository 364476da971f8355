#pragma once

#include "framework/core/SingletonAsset.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/GameEvent.h"

namespace BrindleTools {

class IEventService;
class LocalEventRegistry;

/// A named list of game events. Content writes it as `{ "name": "Story", "events": ["door_opened"] }`, which gives
/// that event the id "Story.door_opened".
class EventRegistry final : public Object {
    REFLECTED(EventRegistry, Object);

public:
    /// The component that owns it, once that has started.
    Ref<LocalEventRegistry> localEventRegistry;

    explicit EventRegistry(std::string eventRegistryName = {}) : _name(std::move(eventRegistryName)) {}

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::vector<Own<GameEvent>>& events() const { return _events; }

    /// Renames the event if its name is taken.
    GameEvent& AddEvent(Own<GameEvent> gameEvent);
    bool HasEventWithName(std::string_view eventName) const;
    bool HasEventWithId(std::string_view id) const { return GetEventById(id) != nullptr; }
    /// The first with that id, or null.
    GameEvent* GetEventById(std::string_view id) const;
    std::optional<std::string> GetGameEventName(std::string_view id) const;

    /// Each does nothing when it has no such event.
    void StartListening(std::string_view id, GameEventHandler handler) const;
    void StopListening(std::string_view id, const GameEventHandler& handler) const;
    void FireEvent(std::string_view id, GameEventData eventData = {}) const;

private:
    void OnAfterDeserialize();

    std::string _name;
    std::vector<Own<GameEvent>> _events;
};

/// The events that exist for as long as the game runs.
class GlobalEventRegistry final : public SingletonAsset {
    REFLECTED(GlobalEventRegistry, SingletonAsset);

public:
    /// An empty one when the content has none.
    static GlobalEventRegistry& instance();

    const std::vector<Own<EventRegistry>>& eventRegistries() const { return _eventRegistries; }
    void AddEventRegistry(Own<EventRegistry> eventRegistry) { _eventRegistries.push_back(std::move(eventRegistry)); }
    void RemoveEventRegistry(const EventRegistry& eventRegistry);

    /// The first of that name, or null.
    EventRegistry* GetEventRegistry(std::string_view eventRegistryName) const;
    bool HasEventRegistry(std::string_view name) const { return GetEventRegistry(name) != nullptr; }
    std::optional<std::string> GetGameEventName(std::string_view id) const;

private:
    void OnAfterDeserialize();

    static constinit inline Ref<GlobalEventRegistry> _instance;

    std::vector<Own<EventRegistry>> _eventRegistries;
};

/// Events of a scene, which exist while this component is enabled.
class LocalEventRegistry final : public BWBehaviour {
    REFLECTED(LocalEventRegistry, BWBehaviour);

public:
    LocalEventRegistry();

    bool requiresGameInstance() const override { return false; }

    EventRegistry& eventRegistry() const { return *_eventRegistry; }
    /// These two are for tools.
    const std::string& id() const { return _id; }
    bool allowCrossSceneReferences() const { return _allowCrossSceneReferences; }

private:
    void BWStart();
    void BWOnEnable();
    void BWOnDisable();

    Own<EventRegistry> _eventRegistry = Make<EventRegistry>();
    bool _allowCrossSceneReferences = false;
    std::string _id;
    Ref<IEventService> _eventService;
};

} // namespace BrindleTools
