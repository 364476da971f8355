#pragma once

#include "framework/state/ProgressStateReference.h"
#include "framework/state/Saveable.h"

namespace BrindleTools {

class GameData;
class IProgressMapNode;

/// The states of one progress map that a game has visited, the current one last. It is held in a `Shared`. Content may
/// write one state or a list of them; the gaps are filled in when the path is applied.
class ProgressPath final : public Object, public ISaveableData {
    REFLECTED(ProgressPath, Object, ISaveableData);

public:
    using Nodes = std::vector<Ref<IProgressMapNode>>;

    /// The first way that a depth-first search finds, with both its ends; empty when there is none.
    static Nodes FindPathFromTo(IProgressMapNode& from, IProgressMapNode& to);

    ProgressPath() = default;
    /// At the map's entry.
    explicit ProgressPath(ProgressMap& map);
    ProgressPath(const ProgressPath& other) : Object(), _map(other._map), _path(other._path) {}

    /// The id of its map.
    std::string key() const override;
    const Type& injectionType() const override;

    /// Null when the asset service does not know it.
    ProgressMap* map() const;
    const std::vector<ProgressStateReference>& stateList() const { return _path; }
    /// Throws `InvalidOperation` without a map.
    ProgressStateReference currentProgressState() const;

    /// Moves on to a later state, by way of those in between. False for the current state and one out of reach.
    bool SetState(BTID progressState, bool supressErrors = false);
    /// Takes the other's states, if both have one map.
    bool SetPath(const ProgressPath& setPath);
    /// Walks its states anew, so that it fits a map that has changed since the path was saved.
    void EnsureConnectivity();

    /// Whether that state directly follows the current one.
    bool IsProgressionValid(BTID targetProgressState) const;
    bool IsInState(BTID stateId) const { return currentProgressState().progressStateId() == stateId; }
    bool HasBeenToState(BTID stateId) const;
    /// Also counts the references that are not linked.
    bool HasBeenToStateFast(BTID stateId) const;

    /// Whether each of its states exists.
    bool IsFullyLinked() const { return GetLinkError().empty(); }
    /// What is wrong with the first that does not; else empty.
    std::string GetLinkError() const;
    std::string GetFirstValidProgressMapName() const;

    Shared<GameData> ToGameData() const;
    void LoadFromGameData(const GameData& data);

private:
    ProgressMap& RequireMap() const;
    void RestartAtEntry(ProgressMap& progressMap);

    /// Filled in on first use, and never in a copy.
    mutable std::string _mapId;
    mutable Ref<ProgressMap> _map;
    std::vector<ProgressStateReference> _path;
};

} // namespace BrindleTools
