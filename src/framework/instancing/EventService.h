#pragma once

#include "framework/instancing/Service.h"
#include "framework/scene/GameEvent.h"

namespace BrindleTools {

class EventRegistry;
class GlobalEventRegistry;

/// Knows the game events of the global registry and of the enabled local ones by their ids.
class IEventService : public virtual IService {
public:
    /// A listener for an id that no registry has provided yet waits for one that does.
    virtual void StartListening(std::string_view id, GameEventHandler handler) = 0;
    virtual void StopListening(std::string_view id, const GameEventHandler& handler) = 0;
    /// An unknown id is ignored.
    virtual void FireEvent(std::string_view id, const GameEventData& eventData) = 0;
    /// Null for an unknown id.
    virtual GameEvent* GetGameEvent(std::string_view id) const = 0;

    /// An event whose id is known already is skipped, with an error.
    virtual void AddLocalEventRegistry(const EventRegistry& registry) = 0;
    /// Its events keep their listeners, who hear them again when it is added again.
    virtual void RemoveLocalEventRegistry(const EventRegistry& registry) = 0;
};

class EventService : public Service, public IEventService {
    REFLECTED(EventService, Service, IEventService);

public:
    EventService();

    void StartListening(std::string_view id, GameEventHandler handler) override;
    void StopListening(std::string_view id, const GameEventHandler& handler) override;
    void FireEvent(std::string_view id, const GameEventData& eventData) override;
    GameEvent* GetGameEvent(std::string_view id) const override;
    void AddLocalEventRegistry(const EventRegistry& registry) override;
    void RemoveLocalEventRegistry(const EventRegistry& registry) override;

protected:
    void InitializeInternal(Action<bool> onComplete) override;

private:
    /// False when it had to skip one.
    bool MapEventsOf(const EventRegistry& registry);
    /// Also hands the event the listeners that wait for it.
    void Map(GameEvent& gameEvent);

    Ref<GlobalEventRegistry> _globalEventRegistry;
    OrderedMap<std::string, Ref<GameEvent>> _eventIdMapping;
    OrderedMap<std::string, std::vector<GameEventHandler>> _pendingEventSubscriptions;
};

} // namespace BrindleTools
