#pragma once

#include "game/world/items/WorldObject.h"

namespace Tarn {

/// What a dead creature leaves. Its look tells how it died.
class WorldObjectCorpse final : public BaseWorldObject<WorldInteractableCorpseState> {
    REFLECTED(WorldObjectCorpse, BaseWorldObject<WorldInteractableCorpseState>);

public:
    static bool ShowBloodSplat(QuimbleCauseOfDeath cause);

    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    /// `Unknown` changes nothing.
    void SetCauseOfDeath(QuimbleCauseOfDeath cause);

private:
    void OnDestroy();

    Ref<SceneObject> _bloodSplat;
    Ref<SpriteMaterialHelper> _corpseSprite;

    Ref<SceneObject> _spawnedBlood;
};

} // namespace Tarn
