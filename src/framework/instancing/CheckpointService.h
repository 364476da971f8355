#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/instancing/Service.h"

namespace BrindleTools {

class Checkpoint;
class CheckpointBehaviour;
class GameData;

/// Keeps the last checkpoints that the running game has reached, and the behaviours that stand for them in scenes.
class ICheckpointService : public virtual IService {
public:
    /// Reads the path from the instance's save data, or starts a new one. Throws for a list of something else.
    virtual void LoadCheckpointData(IGameInstance& gameInstance) = 0;
    /// Makes it the current one and gathers its data. An empty one is ignored.
    virtual void SetCheckpoint(Ref<Checkpoint> checkpoint) = 0;

    /// A checkpoint has at most one behaviour.
    virtual void RegisterCheckpointBehaviour(CheckpointBehaviour& behaviour) = 0;
    virtual void UnregisterCheckpointBehaviour(CheckpointBehaviour& behaviour) = 0;
    /// Null when it has none.
    virtual CheckpointBehaviour* TryGetCheckpointBehaviour(const Checkpoint& checkpoint) const = 0;

    /// Each is empty outside a game.
    virtual Ref<Checkpoint> GetCurrentCheckpoint() const = 0;
    virtual Ref<CheckpointBehaviour> GetCurrentCheckpointBehaviour() const = 0;
    virtual Shared<GameData> GetCurrentCheckpointData() const = 0;
    virtual Shared<GameData> GetCurrentCheckpointAdditionalData() const = 0;

    /// Answers when the checkpoint's behaviour has resumed, or at once, with a warning, when there is none.
    virtual void ResumeCheckpoint(Checkpoint& checkpoint, Action<> onComplete) = 0;
    virtual bool hasResumedFirstCheckpoint() const = 0;
};

class CheckpointService : public Service, public ICheckpointService {
    REFLECTED(CheckpointService, Service, ICheckpointService);

public:
    /// One entry of the path, as it is saved. It is held in a `Shared`.
    class CheckpointData final : public Object {
        REFLECTED(CheckpointData, Object);

    public:
        CheckpointData() = default;
        CheckpointData(std::string checkpointId, const Shared<GameData>& checkpointData,
                       const Shared<GameData>& additionalData);

        /// An empty tree leaves the previous one in place.
        CheckpointData& Initialize(std::string checkpointId, const Shared<GameData>& checkpointData,
                                   const Shared<GameData>& additionalData);
        /// Finds the checkpoint, and reads the trees that it does not have yet.
        CheckpointData& Setup();

        /// Empty when no checkpoint has its id.
        Ref<Checkpoint> checkpoint() const { return _checkpoint; }
        const Shared<GameData>& checkpointData() const { return _checkpointData; }
        /// What the checkpoint's behaviour gathered.
        const Shared<GameData>& additionalData() const { return _additionalData; }

    private:
        std::string _checkpointId;
        std::string _checkpointDataJson;
        std::string _additionalDataJson;
        Ref<Checkpoint> _checkpoint;
        Shared<GameData> _checkpointData;
        Shared<GameData> _additionalData;
    };

    static constexpr std::string_view debugHeader = "[CheckpointService]";

    void LoadCheckpointData(IGameInstance& gameInstance) override;
    void SetCheckpoint(Ref<Checkpoint> checkpoint) override;
    void RegisterCheckpointBehaviour(CheckpointBehaviour& behaviour) override;
    void UnregisterCheckpointBehaviour(CheckpointBehaviour& behaviour) override;
    CheckpointBehaviour* TryGetCheckpointBehaviour(const Checkpoint& checkpoint) const override;
    Ref<Checkpoint> GetCurrentCheckpoint() const override;
    Ref<CheckpointBehaviour> GetCurrentCheckpointBehaviour() const override;
    Shared<GameData> GetCurrentCheckpointData() const override;
    Shared<GameData> GetCurrentCheckpointAdditionalData() const override;
    void ResumeCheckpoint(Checkpoint& checkpoint, Action<> onComplete) override;
    bool hasResumedFirstCheckpoint() const override { return _hasResumedFirstCheckpoint; }

    /// Starts a path that holds only the new game's checkpoint.
    void SetupForNewGame();

protected:
    /// An entry that is set up. This one takes the first checkpoint from the game instance's configuration.
    virtual Shared<CheckpointData> CreateNewGameCheckpointData();

    void OnCollectSaveDataInternal(IGameInstance& gameInstance) override;
    void OnShutdownGameInstanceInternal(IGameInstance& gameInstance) override;

    /// For a game that keeps track of it; cleared when a game instance shuts down.
    bool _hasResumedFirstCheckpoint = false;

private:
    static constexpr const char* _kCheckpointDataCategory = "checkpoints";
    static constexpr const char* _kCheckpointDataPath = "checkpoint_path_data";
    static constexpr std::size_t _kMaxPathLength = 5;

    /// Warns when it has none.
    bool HasCheckpoint(const CheckpointBehaviour& behaviour) const;

    /// By their checkpoints' ids.
    OrderedMap<std::string, Ref<CheckpointBehaviour>> _checkpointBehaviours;
    /// Whether the path has changed since it was written into the save data.
    bool _isDirty = false;
    /// The last is the current one.
    std::vector<Shared<CheckpointData>> _checkpointPath;
};

} // namespace BrindleTools
