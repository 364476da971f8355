#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Scene.h"
#include "framework/core/BWScriptableObject.h"

namespace Engine {
class Sprite;
}

namespace BrindleTools {

class CheckpointBehaviour;
class GameData;
class SubZone;
class Zone;

/// A point of the story at which a game can be resumed.
class Checkpoint : public BWScriptableObject<> {
    REFLECTED(Checkpoint, BWScriptableObject<>);

public:
    /// What saves know it by: its key, unless its file gives one.
    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }
    void RegenerateID();

    const std::string& checkpointName() const { return name(); }
    const std::string& description() const { return _description; }
    Ref<Zone> zone() const { return _zone; }
    void setZone(Ref<Zone> zone) { _zone = zone; }
    Ref<Sprite> saveIcon() const { return _saveIcon; }
    bool isDebug() const { return _isDebug; }
    const std::vector<Ref<SubZone>>& subZoneToBeginOnResume() const { return _subZonesToBeginOnResume; }

    /// Makes it the current one. Without a game instance it does nothing.
    void SetCheckpoint();
    /// Answers once the behaviour that stands for it in its scene has resumed.
    void Resume(Action<> onComplete);
    void ResumeOnBeginScene() { ResumeOnBeginSceneInternal(); }
    /// What is saved with it; asked for each time that it is set.
    Shared<GameData> GatherCheckpointData() { return GatherCheckpointDataInternal(); }
    /// Null when it has none, and without a game instance.
    CheckpointBehaviour* TryGetCheckpointBehaviour() const;

    /// Its zone's own, then those of its sub-zones.
    std::vector<Scene> GetScenesToBeginOnResume() const;
    std::vector<std::string> GetScenePathsToBeginOnResume() const;
    /// This one says so of every zone but its own.
    virtual bool ShouldUnloadZoneDuringResume(const Zone& zone) const;

protected:
    void OnEnable() override;

    virtual Shared<GameData> GatherCheckpointDataInternal();
    virtual void ResumeOnBeginSceneInternal() {}
    virtual void OnBeforeResumeInternal() {}
    virtual void OnAfterResumeInternal() {}

private:
    std::string _description;
    std::string _id;
    Ref<Zone> _zone;
    Ref<Sprite> _saveIcon;
    bool _isDebug = false;
    std::vector<Ref<SubZone>> _subZonesToBeginOnResume;
};

} // namespace BrindleTools
