#pragma once

#include "framework/core/ObjectPool.h"
#include "game/story/chatter/PassiveDialogueOptions.h"
#include "game/world/utility/TarnManager.h"

namespace Tarn {

class PassiveDialogueSpeechBubble;
class QuimbleManager;

/// Its times are in seconds, and its ranges are [least, most].
class PassiveDialogueManagerConfig final : public Asset {
    REFLECTED(PassiveDialogueManagerConfig, Asset);

public:
    Ref<SceneObject> speechBubbleTemplate;
    /// A global and a local line start only while fewer than this are speaking.
    int maxSimultaneousTotalSpeakers = 4;
    int maxSimultaneousLocalNeedsSpeakers = 4;
    Vector2 globalMessageCooldownSeconds;
    /// Between the local lines of all creatures together; also a creature's first cooldown.
    Vector2 localQuimbleMessageCooldownSeconds;
    /// A creature's own pause after each line.
    float quimbleMessageCooldownSeconds = 0;
    float passiveDialogueDuration = 5;
    std::vector<Ref<PassiveDialogueOptionsList>> globalMessages;
};

/// Paces the creatures' chatter. It hands out global lines itself, on a timer; creatures come for their local ones.
class PassiveDialogueManager final : public TarnManager {
    REFLECTED(PassiveDialogueManager, TarnManager);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = PassiveDialogueManagerConfig;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    /// Disabling it this way also hides every bubble.
    void ToggleEnabled(bool isEnabled);

    /// The open bubbles and scripted speech boxes, which keep the count themselves.
    int numQuimblesSpeaking() const { return _numQuimblesSpeaking; }
    void setNumQuimblesSpeaking(int count) { _numQuimblesSpeaking = std::max(count, 0); }
    /// Changes the running game's count, if there is one.
    static void CountSpeakers(int change);

    Ref<PassiveDialogueManagerConfig> config() const { return _config; }
    /// What the open scenes offer to every creature, besides its own options.
    const PassiveDialogQuimbleOptions& quimbleExtraOptions() const { return _quimbleExtraOptions; }

    bool CanShowGlobalMessage() const;
    bool CanShowLocalMessage() const;
    void ResetGlobalTimer();
    void ResetLocalTimer();

    /// Has some creature say a global line, if it can. The global timer starts again either way.
    void TryShowMessage();
    /// A random idle one that can speak, or none.
    Ref<Quimble> TryGetQuimbleForSpeaking() const;
    /// A global line that fits the moment; not set when there is none.
    TextLocalizationReference TryGetDialogOption() const;

    void RegisterDialogueOptions(const PassiveDialogOptions& options);
    void RegisterDialogueOptions(const PassiveDialogQuimbleOptions& options);
    /// Each is removed once.
    void UnregisterDialogueOptions(const PassiveDialogOptions& options);
    void UnregisterDialogueOptions(const PassiveDialogQuimbleOptions& options);

    /// From the pool, to which it returns by itself when it hides.
    Ref<PassiveDialogueSpeechBubble> CreateSpeechBubble();
    void ReturnSpeechBubble(PassiveDialogueSpeechBubble& bubble);
    void ClearAllMessage();

    void Update(float dt) override;
    void TeardownForCheckpoint() override;

private:
    void InitializeInternal(Action<bool> onComplete) override;
    void SetupInternal() override;
    void TeardownInternal() override;

    bool _enabled = true;
    int _numQuimblesSpeaking = 0;
    Ref<PassiveDialogueManagerConfig> _config;
    PassiveDialogOptions _allGlobalOptions;
    PassiveDialogQuimbleOptions _quimbleExtraOptions;
    /// The seconds until the next global line.
    float _globalMessageTimer = 0;
    /// The game time after which the next local line may start.
    float _localMessageTimer = 0;
    Own<ObjectPool> _speechBubblePool;
    Ref<SceneObject> _speechBubblePoolParent;
    Ref<QuimbleManager> _quimbleManager;
};

/// Adds chatter for as long as its scene is loaded.
class PassiveDialogueRegistry final : public BWBehaviour {
    REFLECTED(PassiveDialogueRegistry, BWBehaviour);

    void BWDelayedStart();
    void BWOnDestroy();

    /// Calls `visit` with the options of each list, the global ones first.
    template <class Visit>
    void ForEachList(Visit visit) const;

    std::vector<Ref<PassiveDialogueOptionsList>> _dialogueOptions;
    std::vector<Ref<PassiveDialogueQuimbleOptionsList>> _dialogueQuimbleOptions;

    /// The one that has its options.
    Ref<PassiveDialogueManager> _manager;
};

} // namespace Tarn
