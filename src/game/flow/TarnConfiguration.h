#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "framework/instancing/BTBootstrapAssetProvider.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/GameSettingCollection.h"
#include "game/Prelude.h"

namespace Engine {
class VolumeProfile;
}

namespace BrindleTools {
class Achievement;
}

namespace BT::Packages::UITools {
class UIUtilityScreen;
}

namespace Tarn {

class LocalizedEmaugBoolConfig;
class TarnGameInstanceConfiguration;
class TarnSystemText;
class VideoData;

class TarnControllerConfiguration final : public GameControllerConfiguration {
    REFLECTED(TarnControllerConfiguration, GameControllerConfiguration);

public:
    Own<IGameController> CreateGameController() override;

    const SceneReference& loadingScene() const { return _loadingScene; }
    const SceneReference& splashScreensScene() const { return _splashScreensScene; }
    const SceneReference& gameIntroScene() const { return _gameIntroScene; }
    Ref<TarnSystemText> systemText() const { return _systemText; }
    Ref<BT::Packages::UITools::UIUtilityScreen> utilityScreenPrefab() const { return _utilityScreenPrefab; }
    /// Its settings switch the CRT effect off.
    Ref<VolumeProfile> crtOverrideProfile() const { return _crtOverrideProfile; }
    /// The videos of the library.
    const std::vector<Ref<VideoData>>& videoData() const { return _videoData; }
    const std::vector<Ref<Achievement>>& achievementData() const { return _achievementData; }

private:
    SceneReference _loadingScene;
    SceneReference _splashScreensScene;
    SceneReference _gameIntroScene;
    Ref<TarnSystemText> _systemText;
    Ref<BT::Packages::UITools::UIUtilityScreen> _utilityScreenPrefab;
    Ref<VolumeProfile> _crtOverrideProfile;
    std::vector<Ref<VideoData>> _videoData;
    std::vector<Ref<Achievement>> _achievementData;
};

class TarnGameSettingConfiguration final : public GameSettingConfiguration {
    REFLECTED(TarnGameSettingConfiguration, GameSettingConfiguration);
};

/// Gathers the zones, progress maps, checkpoints and scenarios that have the label "bt_core", without a word.
class TarnBootstrapAssetProvider final : public CatalogueBTBootstrapAssetProvider {
    REFLECTED(TarnBootstrapAssetProvider, CatalogueBTBootstrapAssetProvider);

public:
    void Log() const override {}
};

/// The game has nothing to do before the framework starts.
class TarnGameStartBootstrapHandler final : public GameStartBootstrapHandler {
    REFLECTED(TarnGameStartBootstrapHandler, GameStartBootstrapHandler);

public:
    bool ShouldRunGameStartBootstrap() override { return false; }
    Routine GameStartBootstrap(Action<> onComplete) override;
};

/// How the chapter of a checkpoint is entered; an item of that checkpoint's data.
class TarnChapterTransitionData final : public BWScriptableData {
    REFLECTED(TarnChapterTransitionData, BWScriptableData);

public:
    /// For either time, and for a checkpoint without this data.
    static constexpr float kDefaultTime = 1;

    const Type& allowedType() const override;

    bool showChapterTitle() const { return _showChapterTitle; }
    const TextLocalizationReference& chapterTitleReference() const { return _chapterTitleReference; }
    /// The choices of the chapter before, for the recap.
    const std::vector<Ref<LocalizedEmaugBoolConfig>>& previousChpEmaugDatas() const { return _previousChpEmaugDatas; }
    float fadeToBlackTime() const { return _fadeToBlackTime; }
    /// The least unscaled time for which the screen stays black.
    float holdOnBlackTime() const { return _holdOnBlackTime; }

private:
    bool _showChapterTitle = false;
    TextLocalizationReference _chapterTitleReference;
    std::vector<Ref<LocalizedEmaugBoolConfig>> _previousChpEmaugDatas;
    float _fadeToBlackTime = kDefaultTime;
    float _holdOnBlackTime = kDefaultTime;
};

/// The two configurations as the game's own classes.
namespace GameExtentions {

/// Empty between games.
Ref<TarnGameInstanceConfiguration> GameInstanceConfig(const Game& game);
Ref<TarnControllerConfiguration> GameControllerConfig(const Game& game);

} // namespace GameExtentions

} // namespace Tarn
