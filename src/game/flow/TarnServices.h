#pragma once

#include "framework/instancing/AssetService.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/SceneLoadingService.h"
#include "framework/instancing/ZoneService.h"
#include "framework/state/CheckpointBehaviour.h"
#include "game/Prelude.h"

namespace Tarn {

class TarnSceneLoadingService final : public SceneLoadingService {
    REFLECTED(TarnSceneLoadingService, SceneLoadingService);
};

class TarnAssetService final : public AssetService {
    REFLECTED(TarnAssetService, AssetService);
};

class TarnDebugService final : public DebugService {
    REFLECTED(TarnDebugService, DebugService);
};

/// Logs what it does.
class TarnZoneService final : public ZoneService {
    REFLECTED(TarnZoneService, ZoneService);

private:
    void InitializeInternal(Action<bool> onComplete) override;
};

/// Reports a configuration that names no first checkpoint.
class TarnCheckpointService final : public CheckpointService {
    REFLECTED(TarnCheckpointService, CheckpointService);

private:
    Shared<CheckpointData> CreateNewGameCheckpointData() override;
};

/// What stands for a checkpoint in the game's scenes.
class TarnCheckpointBehaviour final : public CheckpointBehaviour {
    REFLECTED(TarnCheckpointBehaviour, CheckpointBehaviour);
};

/// Has no backup speakers, and lets a line last for as long as its speaker says.
class TarnDialogueService final : public DialogueService {
    REFLECTED(TarnDialogueService, DialogueService);

public:
    bool NormalWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                            const DialogueLineReference& line, bool isLineFinishedPlaying) override;

private:
    Routine IEPlayDialogue(Shared<LoadedDialogueLine> line, bool playWhilePaused, float timingAdjustment) override;
    void OnBeginGameInstanceInternal(IGameInstance&) override {}
};

} // namespace Tarn
