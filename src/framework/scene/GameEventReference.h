#pragma once

#include "framework/scene/GameEvent.h"

namespace BrindleTools {

class IEventService;

/// Names a game event by its id, which is how content writes it: "Story.door_opened". The event need not exist yet:
/// listeners wait for it, and firing it does nothing.
class GameEventReference {
    REFLECTED(GameEventReference);

public:
    /// Null before the game has services, and once they are gone.
    static IEventService* eventService();

    GameEventReference() = default;
    explicit GameEventReference(std::string referenceId) : _referenceId(std::move(referenceId)) {}
    explicit GameEventReference(const GameEvent& gameEvent) : _referenceId(gameEvent.id()) {}
    /// A copy has the id and nothing else.
    GameEventReference(const GameEventReference& other) : _referenceId(other._referenceId) {}
    GameEventReference(GameEventReference&&) noexcept = default;
    GameEventReference& operator=(const GameEventReference& other) { return *this = GameEventReference(other); }
    GameEventReference& operator=(GameEventReference&&) noexcept = default;

    const std::string& referenceId() const { return _referenceId; }
    void setReferenceId(std::string referenceId) { _referenceId = std::move(referenceId); }

    /// Null while no registry has provided it.
    GameEvent* gameEvent() const;
    std::optional<std::string> eventName() const;

    void StartListening(GameEventHandler handler) const;
    void StopListening(const GameEventHandler& handler) const;
    void FireEvent(const GameEventData& eventData = {}) const;

    bool operator==(const GameEventReference& other) const { return _referenceId == other._referenceId; }

private:
    std::string _referenceId;
    // Where a tool last saw the event. The game does not read these four.
    std::string _scene;
    std::string _sceneGuid;
    std::string _registryID;
    bool _isCrossScene = false;
    mutable Ref<GameEvent> _gameEvent;
};

/// Several events as one. Content writes it as an array of ids, or as a single id.
class GameEventReferenceCollection {
    REFLECTED(GameEventReferenceCollection);

public:
    std::vector<GameEventReference>& gameEventReferences() { return _gameEventReferences; }
    const std::vector<GameEventReference>& gameEventReferences() const { return _gameEventReferences; }

    void FireAllEvents(const GameEventData& eventArgs = {}) const;
    void StartListeningToAllEvents(const GameEventHandler& handler) const;
    void StopListeningToAllEvents(const GameEventHandler& handler) const;

private:
    std::vector<GameEventReference> _gameEventReferences;
};

} // namespace BrindleTools
