#pragma once

#include "game/story/chatter/QuimbleSpeaker.h"

namespace Tarn {

/// Runs the chorus of a stage island: creatures that only act, of which the first speaks for a character.
class PipIslandHelperScript final : public BWBehaviour {
    REFLECTED(PipIslandHelperScript, BWBehaviour);

public:
    const CharacterReference& speakingQuimble() const { return _speakingQuimble; }
    /// What a camera tracks to film this island.
    Ref<Transform> pipIslandCameraTracker() const { return _pipIslandCameraTracker; }

    /// In place of the present one.
    void CreateNewQuimbleChorus(int count);
    void DeleteQuimbleChorus();
    /// The creatures join in `offsetTime` seconds apart. It stops a move.
    void PlayQuimbleAnimationOnChorus(std::string newAnimation, float offsetTime);
    /// Walks the first creature there, at `speed` units a second. Empty, with a warning, when there is none.
    RoutineHandle Move(Vector3 position, float speed);

    /// That creature's marker; with a warning, its own transform when there are too few.
    Transform& GetIslandTransform(int index) const;

private:
    void BWStart();
    void BWOnDestroy() { DeleteQuimbleChorus(); }

    void GiveVoiceTo(SceneObject& quimble) const;
    Routine DoAnimations(std::string newAnimation, float offsetTime);
    Routine IEMove(Ref<Transform> fakeQuimble, Vector3 position, float speed);

    std::vector<Ref<Transform>> _pipIslandMarkers;
    Ref<Transform> _pipIslandCameraTracker;
    CharacterReference _speakingQuimble;
    /// It has a sprite animation helper, a speaker and a character instance.
    Ref<SceneObject> _quimbleTemplate;
    CameraType _cameraType = CameraType::None;

    RoutineHandle _currentMoveRoutine;
    std::vector<Ref<SceneObject>> _spawnedQuimbles;
};

} // namespace Tarn
