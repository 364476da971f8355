#pragma once

#include "framework/scene/Condition.h"
#include "game/world/structures/WorldStructure.h"

namespace BrindleTools {
class BrindleScriptPlayer;
}

namespace Tarn {

class InfoDeskCanvas;
class InfoDeskHintObject;

struct InfoDeskEntry {
    REFLECTED(InfoDeskEntry);

    /// Without one it is never offered.
    Shared<Condition> condition;
    Ref<InfoDeskHintObject> data;
    Ref<BrindleScriptPlayer> script;
};

/// A desk that opens a panel of the hints which fit the story just now.
class InfoDeskStructure final : public WorldStructure {
    REFLECTED(InfoDeskStructure, WorldStructure);

public:
    /// The panel calls these as it opens and closes.
    void FocusInfoDesk();
    void UnfocusInfoDesk();

    void SetPaused(bool doPause) override;
    void OnTap(const RaycastHit& hit) override;
    bool CanTap() override { return true; }
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;

private:
    std::vector<Ref<InfoDeskHintObject>> GetTopHints() const;
    void ButtonPressed(Ref<InfoDeskHintObject> hint);
    Routine IEFocusInfoDesk();
    Routine IEUnfocusInfoDesk();

    /// The most important first.
    std::vector<InfoDeskEntry> _entries;
    Ref<SceneObject> _alertIcon;

    Ref<InfoDeskCanvas> _canvas;
    bool _wasActiveOnPause = false;
};

} // namespace Tarn
