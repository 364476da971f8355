/*
 * Lists by name the fields of the game's configuration classes and supplies the little behaviour
 * they have. The controller configuration holds the scenes, texts and videos that the game
 * controller reads, and also creates that controller. The transition data names checkpoints as its
 * allowed type. The lookups at the end start from a Game and give its configurations as the game's
 * own types.
 */
#include "game/flow/TarnConfiguration.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Describe.h"
#include "engine/render/Volume.h"
#include "framework/social/Achievement.h"
#include "framework/state/Checkpoint.h"
#include "game/flow/SystemDialogs.h"
#include "game/flow/TarnGameController.h"
#include "game/flow/TarnGameInstance.h"
#include "game/flow/video/VideoData.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "uitools/screens/UIUtilityScreen.h"

namespace Tarn {

DESCRIBE(TarnControllerConfiguration) {
    using Self = TarnControllerConfiguration;
    // Needed belongs to the field named just before it, _systemText, so the order of this chain
    // matters.
    type.Field("_loadingScene", &Self::_loadingScene)
        .Field("_splashScreensScene", &Self::_splashScreensScene)
        .Field("_gameIntroScene", &Self::_gameIntroScene)
        .Field("_systemText", &Self::_systemText)
        .With(Needed{})
        .Field("_utilityScreenPrefab", &Self::_utilityScreenPrefab)
        .Field("_crtOverrideProfile", &Self::_crtOverrideProfile)
        .Field("_videoData", &Self::_videoData)
        .Field("_achievementData", &Self::_achievementData);
}

Own<IGameController> TarnControllerConfiguration::CreateGameController() {
    return Make<TarnGameController>();
}

DESCRIBE(TarnGameSettingConfiguration) {}
DESCRIBE(TarnBootstrapAssetProvider) {}
DESCRIBE(TarnGameStartBootstrapHandler) {}

// Calls back one frame after it starts, so whoever does run it is not left waiting.
Routine TarnGameStartBootstrapHandler::GameStartBootstrap(Action<> onComplete) {
    co_yield NextFrame{};
    ActionHelper::FireAction(onComplete);
}

DESCRIBE(TarnChapterTransitionData) {
    using Self = TarnChapterTransitionData;
    type.Field("_showChapterTitle", &Self::_showChapterTitle)
        .Field("_chapterTitleReference", &Self::_chapterTitleReference)
        .Field("_previousChpEmaugDatas", &Self::_previousChpEmaugDatas)
        .Field("_fadeToBlackTime", &Self::_fadeToBlackTime)
        .Field("_holdOnBlackTime", &Self::_holdOnBlackTime);
}

const Type& TarnChapterTransitionData::allowedType() const {
    return TypeOf<Checkpoint>();
}

// The configuration is read through the running instance, so that is tested first; without one the
// answer is empty, and callers must check it before use.
Ref<TarnGameInstanceConfiguration> GameExtentions::GameInstanceConfig(const Game& game) {
    const Ref<IGameInstance> instance = game.gameInstance();
    return instance ? instance->configuration().As<TarnGameInstanceConfiguration>() : nullptr;
}

Ref<TarnControllerConfiguration> GameExtentions::GameControllerConfig(const Game& game) {
    return game.GetControllerConfig<TarnControllerConfiguration>();
}

} // namespace Tarn
