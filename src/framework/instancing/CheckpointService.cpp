/*
 * Keeps a short path of reached checkpoints, whose last entry is the current one, and carries it
 * to and from the save data. Each entry holds an id and two data trees, once as JSON for saving
 * and once as live objects. Loading fills the strings and `Setup` derives the rest; reaching a
 * checkpoint fills both through `Initialize`. Changes set `_isDirty`, which decides whether the
 * next save collection writes the path. Behaviours are kept apart from it, in a map by checkpoint
 * id.
 */
#include "framework/instancing/CheckpointService.h"

#include "framework/instancing/AssetService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameInstanceConfiguration.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/CheckpointBehaviour.h"
#include "framework/state/GameData.h"

namespace BrindleTools {

DESCRIBE(CheckpointService::CheckpointData) {
    // Only the id and the two strings are described. The checkpoint and the trees are rebuilt from
    // them by `Setup`, so a loaded entry needs that call before its getters are of use.
    type.Field("_checkpointId", &CheckpointData::_checkpointId)
        .Field("_checkpointDataJson", &CheckpointData::_checkpointDataJson)
        .Field("_additionalDataJson", &CheckpointData::_additionalDataJson);
}

CheckpointService::CheckpointData::CheckpointData(std::string checkpointId, const Shared<GameData>& checkpointData,
                                                  const Shared<GameData>& additionalData) {
    Initialize(std::move(checkpointId), checkpointData, additionalData);
}

CheckpointService::CheckpointData&
CheckpointService::CheckpointData::Initialize(std::string checkpointId, const Shared<GameData>& checkpointData,
                                              const Shared<GameData>& additionalData) {
    // The id may change here while `_checkpoint` still refers to the earlier one, so `Setup` has
    // to follow.
    _checkpointId = std::move(checkpointId);
    if (checkpointData) {
        // String and tree are replaced together, so that what is saved matches what the getters
        // return.
        _checkpointDataJson = checkpointData->ToString();
        _checkpointData = checkpointData;
    }
    if (additionalData) {
        _additionalDataJson = additionalData->ToString();
        _additionalData = additionalData;
    }
    return *this;
}

CheckpointService::CheckpointData& CheckpointService::CheckpointData::Setup() {
    _checkpoint = IAssetService::current()->TryGetCheckpoint(_checkpointId);
    // An unknown id is logged and no more: the entry stays in the path with an empty checkpoint,
    // and its data can still be read.
    if (!_checkpoint)
        Log::Error("Could not locate checkpoint with id " + _checkpointId);
    // Parses only where there is no live tree. An entry that was just initialized keeps the
    // gathered one; a loaded entry gets its tree from the string.
    if (!_checkpointData)
        _checkpointData = GameData::Claim(_checkpointDataJson);
    if (!_additionalData)
        _additionalData = GameData::Claim(_additionalDataJson);
    return *this;
}

DESCRIBE(CheckpointService) {}

void CheckpointService::LoadCheckpointData(IGameInstance& gameInstance) {
    gameInstance.saveData()->TryGetArray(_checkpointPath, {_kCheckpointDataCategory, _kCheckpointDataPath});
    // Empty entries have to go before the loop below dereferences them, and before the test for an
    // empty path, so that a list of nothing but empty entries starts a new game.
    std::erase_if(_checkpointPath, [](const Ref<CheckpointData>& entry) { return !entry; });
    if (_checkpointPath.empty())
        return SetupForNewGame();
    for (const Ref<CheckpointData>& entry : _checkpointPath)
        entry->Setup();
}

void CheckpointService::SetCheckpoint(Ref<Checkpoint> checkpoint) {
    if (!checkpoint)
        return;
    CheckpointBehaviour* behaviour = TryGetCheckpointBehaviour(*checkpoint);
    const Shared<GameData> checkpointData = checkpoint->GatherCheckpointData();
    const Shared<GameData> additionalData = behaviour ? behaviour->GatherAdditionalData() : nullptr;

    // Reaching the current checkpoint again refreshes its entry. Only the last entry is compared,
    // so going A, B, A gives three entries. When no behaviour is registered, a refresh keeps the
    // additional data gathered before.
    if (checkpoint == GetCurrentCheckpoint())
        _checkpointPath.back()->Initialize(checkpoint->id(), checkpointData, additionalData);
    else
        _checkpointPath.push_back(MakeShared<CheckpointData>(checkpoint->id(), checkpointData, additionalData));
    // A new entry has no checkpoint until this call. Without it `GetCurrentCheckpoint` would be
    // empty, and the comparison above would add the same checkpoint twice.
    _checkpointPath.back()->Setup();
    // Drops the oldest first: a sixth entry pushes out the first and leaves the second to the
    // sixth. The current one is at the back and is never reached.
    while (_checkpointPath.size() > _kMaxPathLength)
        _checkpointPath.erase(_checkpointPath.begin());
    _isDirty = true;
}

void CheckpointService::RegisterCheckpointBehaviour(CheckpointBehaviour& behaviour) {
    // `emplace` does not overwrite, so the first behaviour for an id keeps its place and the later
    // one is reported below.
    if (!HasCheckpoint(behaviour) || _checkpointBehaviours.emplace(behaviour.checkpoint()->id(), behaviour).second)
        return;
    _log->LogFormat(LogLevel::Error, &behaviour,
                    "Checkpoint behaviour {0} cannot be registered because another behaviour references the same "
                    "checkpoint. Please fix to continue.",
                    behaviour.name());
}

void CheckpointService::UnregisterCheckpointBehaviour(CheckpointBehaviour& behaviour) {
    if (!HasCheckpoint(behaviour))
        return;
    const std::string& id = behaviour.checkpoint()->id();
    // A behaviour that was refused as a duplicate must not remove the one that holds the id.
    if (_checkpointBehaviours.GetOr(id) == &behaviour)
        _checkpointBehaviours.erase(id);
}

CheckpointBehaviour* CheckpointService::TryGetCheckpointBehaviour(const Checkpoint& checkpoint) const {
    return _checkpointBehaviours.GetOr(checkpoint.id()).Get();
}

Ref<Checkpoint> CheckpointService::GetCurrentCheckpoint() const {
    // Can be empty for a path with entries too, when the last entry's id was not found.
    return _checkpointPath.empty() ? nullptr : _checkpointPath.back()->checkpoint();
}

Ref<CheckpointBehaviour> CheckpointService::GetCurrentCheckpointBehaviour() const {
    const Ref<Checkpoint> checkpoint = GetCurrentCheckpoint();
    CheckpointBehaviour* behaviour = checkpoint ? TryGetCheckpointBehaviour(*checkpoint) : nullptr;
    if (!behaviour)
        Log::Warning(Format("{0}: No checkpoint behaviour registered for the current checkpoint.", debugHeader));
    return behaviour;
}

Shared<GameData> CheckpointService::GetCurrentCheckpointData() const {
    return _checkpointPath.empty() ? nullptr : _checkpointPath.back()->checkpointData();
}

Shared<GameData> CheckpointService::GetCurrentCheckpointAdditionalData() const {
    return _checkpointPath.empty() ? nullptr : _checkpointPath.back()->additionalData();
}

// `onComplete` fires on both ways out, so a caller that waits for it goes on without a behaviour
// as well. The coroutine's callback holds its own copy and ignores the result it is given.
void CheckpointService::ResumeCheckpoint(Checkpoint& checkpoint, Action<> onComplete) {
    CheckpointBehaviour* behaviour = TryGetCheckpointBehaviour(checkpoint);
    if (!behaviour) {
        _log->LogWarning("No CheckpointBehaviour found for Checkpoint " + checkpoint.name());
        return ActionHelper::FireAction(onComplete);
    }
    AsyncHelper::StartBWCoroutine(behaviour->Resume(), CoroutineType::Core,
                                  [onComplete](bool) { ActionHelper::FireAction(onComplete); });
}

void CheckpointService::SetupForNewGame() {
    // Replaces the whole path, whatever it held.
    _checkpointPath = {CreateNewGameCheckpointData()};
    _isDirty = true;
}

Shared<CheckpointService::CheckpointData> CheckpointService::CreateNewGameCheckpointData() {
    const Ref<IGameInstance> gameInstance = Game::instance()->gameInstance();
    const Ref<Checkpoint> first = gameInstance ? gameInstance->configuration()->newGameFirstCheckpoint() : nullptr;
    // Made even without a game instance or a first checkpoint, so the new path still gets its one
    // entry.
    const Shared<CheckpointData> entry = MakeShared<CheckpointData>(first ? first->id() : "", nullptr, nullptr);
    entry->Setup();
    return entry;
}

void CheckpointService::OnCollectSaveDataInternal(IGameInstance& gameInstance) {
    // A path that was loaded and not changed since is in the save data already and is not written
    // again.
    if (std::exchange(_isDirty, false))
        gameInstance.saveData()->AddArray(_checkpointPath, {_kCheckpointDataCategory, _kCheckpointDataPath});
}

void CheckpointService::OnShutdownGameInstanceInternal(IGameInstance&) {
    _checkpointPath.clear();
    // A behaviour that unregisters after this finds no entry under its id, and nothing happens.
    _checkpointBehaviours.clear();
    _hasResumedFirstCheckpoint = false;
}

// Guards the callers, which go on to read the id through `checkpoint()`.
bool CheckpointService::HasCheckpoint(const CheckpointBehaviour& behaviour) const {
    if (!behaviour.checkpoint()) {
        _log->LogFormat(LogLevel::Warning, &behaviour, "Checkpoint behaviour {0} does not have a checkpoint assigned.",
                        behaviour.name());
    }
    return static_cast<bool>(behaviour.checkpoint());
}

} // namespace BrindleTools
