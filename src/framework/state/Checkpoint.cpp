/*
 * Connects a checkpoint to the game's checkpoint service and works out which scenes a resume
 * needs. Setting it and looking up its behaviour first ask whether a game instance exists, whereas
 * a resume goes to the service without that test. The scene list is built anew from the zone and
 * sub-zones at each call.
 */
#include "framework/state/Checkpoint.h"

#include "engine/assets/Serialization.h"
#include "engine/render/Sprite.h"
#include "framework/core/SerializableId.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Zone.h"
#include "framework/state/GameData.h"

namespace BrindleTools {
namespace {

ICheckpointService& Checkpoints() {
    return *Game::instance()->services()->GetCheckpointService();
}

bool IsGameRunning() {
    return static_cast<bool>(RunningGame::gameInstance());
}

} // namespace

DESCRIBE(Checkpoint) {
    type.Attribute(FileEnding{".checkpoint"});
    type.Field("_description", &Checkpoint::_description)
        .Field("_id", &Checkpoint::_id)
        .Field("_zone", &Checkpoint::_zone)
        .Field("_saveIcon", &Checkpoint::_saveIcon)
        .Field("_isDebug", &Checkpoint::_isDebug)
        .Field("_subZonesToBeginOnResume", &Checkpoint::_subZonesToBeginOnResume);
}

void Checkpoint::RegenerateID() {
    _id = UniqueIdHelper::GenerateUniqueStringId();
}

void Checkpoint::SetCheckpoint() {
    if (IsGameRunning())
        Checkpoints().SetCheckpoint(this);
}

void Checkpoint::Resume(Action<> onComplete) {
    OnBeforeResumeInternal();
    // The hooks frame the service's work: one runs before it is asked, the other once it has
    // answered. The caller's action comes last, after the second hook.
    Checkpoints().ResumeCheckpoint(*this, [self = Ref<Checkpoint>(this), onComplete] {
        ActionHelper::FireAction([&] { self->OnAfterResumeInternal(); });
        ActionHelper::FireAction(onComplete);
    });
}

CheckpointBehaviour* Checkpoint::TryGetCheckpointBehaviour() const {
    return IsGameRunning() ? Checkpoints().TryGetCheckpointBehaviour(*this) : nullptr;
}

std::vector<Scene> Checkpoint::GetScenesToBeginOnResume() const {
    std::vector<Scene> scenes;
    for (const std::string& path : GetScenePathsToBeginOnResume())
        scenes.push_back(SceneReference(path).scene());
    return scenes;
}

std::vector<std::string> Checkpoint::GetScenePathsToBeginOnResume() const {
    // Without a zone the list starts empty. Empty sub-zone slots are skipped and duplicates are
    // kept: a zone with A and B and a sub-zone with B and C give A, B, B, C.
    std::vector<std::string> paths = _zone ? _zone->scenes().ToList() : std::vector<std::string>();
    for (const Ref<SubZone>& subZone : _subZonesToBeginOnResume) {
        if (subZone)
            paths.insert(paths.end(), subZone->scenes().begin(), subZone->scenes().end());
    }
    return paths;
}

bool Checkpoint::ShouldUnloadZoneDuringResume(const Zone& zone) const {
    // Zones are compared by id, not by object. A checkpoint without a zone says yes to every one.
    return !_zone || zone.id() != _zone->id();
}

void Checkpoint::OnEnable() {
    // An id that is already there is kept, since saves refer to it. A generated one is the last
    // resort, for when the key is empty too.
    if (_id.empty())
        _id = key();
    if (_id.empty())
        RegenerateID();
}

Shared<GameData> Checkpoint::GatherCheckpointDataInternal() {
    return GameData::Claim();
}

} // namespace BrindleTools
