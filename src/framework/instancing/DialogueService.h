#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/dialogue/DialogueReferences.h"
#include "framework/dialogue/LoadedDialogue.h"
#include "framework/instancing/Service.h"
#include "framework/runtime/BWCoroutine.h"

namespace Engine {
class SceneObject;
}

namespace BrindleTools {

class DialoguePackage;
class IDebugService;
class LoadedDialoguePackage;
class ObjectPool;
class Speaker;
struct ApplySettingResult;

/// Loads dialogue packages, and has the speakers say their lines. It queues nothing: order is its callers' business.
///
/// Its routines are `Gameplay` ones, so what waits for them is never answered when the game instance ends first.
class IDialogueService : public virtual IService {
public:
    using LineCallback = Action<const Shared<LoadedDialogueLine>&>;
    using ChoiceCallback = Action<const Shared<LoadedDialogueChoice>&>;

    /// Empty when it is loaded already.
    virtual Shared<BWCoroutine> LoadPackage(std::string packageCode) = 0;
    virtual Shared<BWCoroutine> UnloadPackage(std::string packageCode) = 0;
    virtual Shared<BWCoroutine> UnloadAllPackages() = 0;

    /// With `ignorePauseOverride` the line goes on while the game is paused. A missing line completes at once.
    virtual void PlayDialogue(Shared<LoadedDialogueLine> line, bool ignorePauseOverride, Action<> onComplete) = 0;
    virtual void PlayDialogue(const DialogueLineReference& line, bool ignorePauseOverride, Action<> onComplete) = 0;

    /// These answer at once, or after loading the package with a warning; with nothing when that fails. An id that the
    /// package lacks throws.
    virtual void GetLine(const DialogueLineReference& line, LineCallback callback) = 0;
    virtual void GetChoice(std::string packageCode, std::string choiceId, ChoiceCallback callback) = 0;

    /// The case of a name does not count. Of several speakers it is the primary one, else the first.
    virtual Ref<Speaker> GetSpeaker(std::string_view speakerName) = 0;
    virtual void SetPrimarySpeaker(Speaker& speaker) = 0;
    virtual void ClearPrimarySpeaker(std::string_view speakerName) = 0;
    virtual void RegisterSpeaker(std::string_view speakerName, Ref<Speaker> speaker) = 0;
    virtual void UnregisterSpeaker(std::string_view speakerName, Ref<Speaker> speaker) = 0;
    virtual void StopSpeaker(std::string_view speakerName) = 0;
    virtual void StopAllSpeakers() = 0;

    /// Whether a line that began at that scaled time is over; the second, when its script is being softly interrupted.
    virtual bool NormalWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                    const DialogueLineReference& line, bool isLineFinishedPlaying) = 0;
    virtual bool SoftInterruptWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                           const DialogueLineReference& line, bool isLineFinishedPlaying) = 0;

    /// The user's preference.
    virtual bool subtitlesEnabled() const = 0;
    virtual void setSubtitlesEnabled(bool enabled) = 0;
};

/// Lends a backup speaker to a line whose character has none, or that plays while the game is paused.
class DialogueService : public Service, public IDialogueService {
    REFLECTED(DialogueService, Service, IDialogueService);

public:
    static constexpr std::string_view SHOW_SUBTITLES_SETTING_NAME = "show_subtitles";

    /// The speakers of one character, in the order of their registration.
    struct SpeakerData {
        Ref<Speaker> primarySpeaker;
        std::vector<Ref<Speaker>> speakers;
    };

    Shared<BWCoroutine> LoadPackage(std::string packageCode) override;
    Shared<BWCoroutine> UnloadPackage(std::string packageCode) override;
    Shared<BWCoroutine> UnloadAllPackages() override;

    void PlayDialogue(Shared<LoadedDialogueLine> line, bool ignorePauseOverride, Action<> onComplete) override;
    void PlayDialogue(const DialogueLineReference& line, bool ignorePauseOverride, Action<> onComplete) override;
    void GetLine(const DialogueLineReference& line, LineCallback callback) override;
    void GetChoice(std::string packageCode, std::string choiceId, ChoiceCallback callback) override;

    Ref<Speaker> GetSpeaker(std::string_view speakerName) override;
    void SetPrimarySpeaker(Speaker& speaker) override;
    void ClearPrimarySpeaker(std::string_view speakerName) override;
    void RegisterSpeaker(std::string_view speakerName, Ref<Speaker> speaker) override;
    void UnregisterSpeaker(std::string_view speakerName, Ref<Speaker> speaker) override;
    void StopSpeaker(std::string_view speakerName) override;
    void StopAllSpeakers() override;

    bool NormalWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                            const DialogueLineReference& line, bool isLineFinishedPlaying) override;
    bool SoftInterruptWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                   const DialogueLineReference& line, bool isLineFinishedPlaying) override;

    bool subtitlesEnabled() const override { return _subtitledEnabled; }
    void setSubtitlesEnabled(bool enabled) override { _subtitledEnabled = enabled; }

    /// By upper-cased name.
    const OrderedMap<std::string, SpeakerData>& allSpeakers() const { return _allSpeakers; }
    const std::string& lastPlayedID() const { return _lastPlayedID; }
    int loadedPackageCount() const { return static_cast<int>(_loadedDialoguePackages.size()); }

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void SetupInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;
    void OnBeginGameInstanceInternal(IGameInstance& gameInstance) override;
    void OnEndGameInstanceInternal(IGameInstance& gameInstance) override;

    /// What the backup speakers are copied from.
    virtual Speaker& CreateBackupSpeaker();
    /// `line` may be empty. The adjustment is for overrides.
    virtual Routine IEPlayDialogue(Shared<LoadedDialogueLine> line, bool playWhilePaused, float timingAdjustment);
    /// Loads every package again.
    virtual void OnLanguageChanged(const std::string& language);

    /// Empty between games.
    Ref<Speaker> ClaimBackupSpeaker();
    void ReturnBackupSpeaker(Speaker& speaker);

    OrderedMap<std::string, SpeakerData> _allSpeakers;
    std::string _lastPlayedID;

private:
    void FollowSettings();
    void OnLoadSettings();
    void OnApplySetting(const ApplySettingResult& result);

    /// Hands over the package, or null, after loading it if need be. `id` is what it is wanted for.
    void WithPackage(const std::string& packageCode, std::string_view id, Action<LoadedDialoguePackage*> use);
    Routine IELoadPackage(std::string packageCode);
    void BeginBuildingPackage(const std::string& packageCode, DialoguePackage& package);
    void OnPackageBuilt(const std::string& packageCode, const Shared<LoadedDialoguePackage>& loaded);
    Shared<CustomWait> UntilBuiltOrDropped(const std::string& packageCode);
    Routine IEUnloadPackage(std::string packageCode);
    Routine IEUnloadAllPackages();
    Routine IERefreshAllPackages();
    Routine IERefreshPackage(std::string packageCode);

    SpeakerData* FindSpeakers(std::string_view speakerName);
    void StartPlaying(Shared<LoadedDialogueLine> line, bool playWhilePaused, float timingAdjustment,
                      Action<> onComplete);
    /// Through the mixer group of `regular`, if there is one.
    Routine IEPlayOnBackup(Shared<LoadedDialogueLine> line, bool playWhilePaused, Ref<Speaker> regular);

    /// Both by the code as the caller gave it. An asset is here before its loaded form is.
    OrderedMap<std::string, Ref<DialoguePackage>> _dialoguePackages;
    OrderedMap<std::string, Shared<LoadedDialoguePackage>> _loadedDialoguePackages;
    Ref<Speaker> _backupSpeaker;
    Own<ObjectPool> _backupSpeakers;
    bool _subtitledEnabled = true;
    Ref<IDebugService> _debugService;
};

} // namespace BrindleTools
