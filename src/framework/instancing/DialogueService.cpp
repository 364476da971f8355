/*
 * Turns package codes into spoken lines. A code leads first to an asset and then to a built
 * package, each in its own map; the asset map says which packages are wanted, and a finished build
 * counts only while its code is still there. A line reference is resolved through its package,
 * loaded if need be, and then played by the speaker registered for its character or by one
 * borrowed from a pool. The pool lives from the beginning of a game instance to its end, and a
 * change of language rebuilds the packages from the assets already held.
 */
#include "framework/instancing/DialogueService.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/TransformExtensions.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/dialogue/DialogueHelper.h"
#include "framework/dialogue/DialoguePackage.h"
#include "framework/dialogue/LoadedDialoguePackage.h"
#include "framework/dialogue/Speaker.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/ServiceLocator.h"

#include <algorithm>

namespace BrindleTools {
namespace {

constexpr int kBackupSpeakerCount = 3;

// The service starts its routines through here, so that they share one coroutine type and end by
// the same rules.
Shared<BWCoroutine> StartGameplay(Routine routine, Action<bool> onComplete = {}) {
    return AsyncHelper::StartBWCoroutine(std::move(routine), CoroutineType::Gameplay, std::move(onComplete));
}

// The parameters are taken by value because the routine lives on after the call; its copy of the
// line keeps the line alive until the speaker is done.
Routine IESpeak(Ref<Speaker> speaker, Shared<LoadedDialogueLine> line, bool playWhilePaused) {
    speaker->Speak(line, playWhilePaused);
    // Polling begins a frame after the start, so a speaker that does not yet report itself as
    // speaking is not taken for finished.
    co_yield NextFrame{};
    // The reference is tested at each poll, so a speaker that goes away in mid-line ends the wait.
    co_yield While([speaker] { return speaker && speaker->isSpeaking(); });
}

/// Answers the group that it had.
Ref<AudioMixerGroup> SwapOutputGroup(const Speaker& speaker, const Ref<AudioMixerGroup>& group) {
    AudioSource* source = speaker.audioSource();
    // Null can therefore mean two things to the caller: no audio source, or a source that had no
    // group.
    if (!source)
        return nullptr;
    const Ref<AudioMixerGroup> previous = source->outputGroup();
    source->setOutputGroup(group.Get());
    return previous;
}

} // namespace

DESCRIBE(DialogueService) {
    type.Attribute(WidgetAttribute("Dialogue", "Dialogue Service"));
    type.Property("lastPlayedID", &DialogueService::lastPlayedID).With(WidgetLabelAttribute("Latest", 0));
    // Counts built packages only; one whose asset is there but whose build still runs is not in
    // the number.
    type.Property("loadedPackageCount", &DialogueService::loadedPackageCount)
        .With(WidgetLabelAttribute("Loaded Packs", 0));
}

Shared<BWCoroutine> DialogueService::LoadPackage(std::string packageCode) {
    // Only built packages are checked. A call during a build starts a second routine, which does
    // not build again but waits for the same result.
    return _loadedDialoguePackages.contains(packageCode) ? nullptr : StartGameplay(IELoadPackage(packageCode));
}

Shared<BWCoroutine> DialogueService::UnloadPackage(std::string packageCode) {
    return StartGameplay(IEUnloadPackage(std::move(packageCode)));
}

Shared<BWCoroutine> DialogueService::UnloadAllPackages() {
    return StartGameplay(IEUnloadAllPackages());
}

void DialogueService::PlayDialogue(Shared<LoadedDialogueLine> line, bool ignorePauseOverride, Action<> onComplete) {
    // A missing line is passed on too, because the routine is what logs it and then lets the
    // completion fire.
    StartPlaying(line, ignorePauseOverride, line ? line->recommendedDuration() : 0, std::move(onComplete));
}

void DialogueService::PlayDialogue(const DialogueLineReference& line, bool ignorePauseOverride, Action<> onComplete) {
    // Read now, because the answer may come after a package load, when the caller's reference may
    // be gone.
    const float adjustment = line.timingAdjustment();
    GetLine(line, Bind(this, [=, this](const Shared<LoadedDialogueLine>& loaded) {
                StartPlaying(loaded, ignorePauseOverride, adjustment, onComplete);
            }));
}

void DialogueService::GetLine(const DialogueLineReference& line, LineCallback callback) {
    // Draft text counts only without a package code, and is answered at once with a made-up line.
    // A reference with both goes to its package.
    if (line.dialoguePackageCode().empty() && !line.draftText().empty()) {
        ActionHelper::FireAction(callback, DialogueHelper::ConstructFakeLoadedDialogueLine(line.draftText()));
        return;
    }
    // The id is copied into the callback, which may run long after this call has returned.
    WithPackage(line.dialoguePackageCode(), line.lineId(),
                [id = line.lineId(), callback](LoadedDialoguePackage* package) {
                    ActionHelper::FireAction(callback, package ? package->GetLine(id) : nullptr);
                });
}

void DialogueService::GetChoice(std::string packageCode, std::string choiceId, ChoiceCallback callback) {
    WithPackage(packageCode, choiceId, [choiceId, callback](LoadedDialoguePackage* package) {
        ActionHelper::FireAction(callback, package ? package->GetChoice(choiceId) : nullptr);
    });
}

Ref<Speaker> DialogueService::GetSpeaker(std::string_view speakerName) {
    if (speakerName.empty())
        return nullptr;
    const SpeakerData* data = FindSpeakers(speakerName);
    // An entry can exist with no speakers in it, because unregistering the last one leaves the
    // entry in place.
    if (!data || data->speakers.empty()) {
        _log->LogFormat(LogLevel::Log, "Could not find speaker with name {0}.", speakerName);
        return nullptr;
    }
    // The primary speaker matters only when there is a choice. With A, B and C registered and B
    // primary, the answer is B; once B unregisters, its mark is cleared and the answer is A.
    return data->speakers.size() > 1 && data->primarySpeaker ? data->primarySpeaker : data->speakers.front();
}

void DialogueService::SetPrimarySpeaker(Speaker& speaker) {
    const std::string& name = speaker.characterReferenceName();
    // Only marks the speaker. It is not added to the list, so registering stays a separate step
    // that must come first for the name to be found.
    if (SpeakerData* data = FindSpeakers(name))
        data->primarySpeaker = speaker;
    else
        _log->LogFormat(LogLevel::Warning,
                        "[DialogueService] No speaker with name {0} is registered. Cannot set primary speaker.", name);
}

void DialogueService::ClearPrimarySpeaker(std::string_view speakerName) {
    if (SpeakerData* data = FindSpeakers(speakerName))
        data->primarySpeaker = nullptr;
}

void DialogueService::RegisterSpeaker(std::string_view speakerName, Ref<Speaker> speaker) {
    // The first registration of a name creates its entry, and "Mara" and "MARA" share one.
    // Duplicates are not filtered: a speaker registered twice is listed twice.
    _allSpeakers[Strings::ToUpper(speakerName)].speakers.push_back(speaker);
}

void DialogueService::UnregisterSpeaker(std::string_view speakerName, Ref<Speaker> speaker) {
    SpeakerData* data = FindSpeakers(speakerName);
    if (!data)
        return;
    // Removes one occurrence only, so each registration needs its own call.
    if (const auto found = std::ranges::find(data->speakers, speaker); found != data->speakers.end())
        data->speakers.erase(found);
    if (data->primarySpeaker == speaker)
        data->primarySpeaker = nullptr;
}

void DialogueService::StopSpeaker(std::string_view speakerName) {
    if (const Ref<Speaker> speaker = GetSpeaker(speakerName))
        speaker->StopSpeaking();
}

void DialogueService::StopAllSpeakers() {
    // Over a copy: a speaker that stops may unregister.
    for (const SpeakerData& data : _allSpeakers.Values()) {
        for (const Ref<Speaker>& speaker : data.speakers) {
            if (speaker)
                speaker->StopSpeaking();
        }
    }
}

bool DialogueService::NormalWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                         const DialogueLineReference& line, bool) {
    // A line of 3 s that began at 10 s with an adjustment of 0.5 is over at 13.5 s; a negative
    // adjustment ends it sooner. Whether the audio has finished is not considered.
    return Time::time() - lineStartTime >= loadedLine.recommendedDuration() + line.timingAdjustment();
}

bool DialogueService::SoftInterruptWaitStrategy(float lineStartTime, const LoadedDialogueLine& loadedLine,
                                                const DialogueLineReference&, bool) {
    // The adjustment is left out here, so a 3 s line that began at 10 s is over at 13 s whatever
    // its reference adds.
    return Time::time() - lineStartTime >= loadedLine.recommendedDuration();
}

void DialogueService::InitializeInternal(Action<bool> onComplete) {
    // The settings are followed only when the base succeeded, but the caller gets its answer
    // either way.
    Service::InitializeInternal(Bind(this, [this, onComplete](bool success) {
        if (success)
            FollowSettings();
        else
            Log::Error("[AudioDialogueService] Could not perform the base initialization for the dialogue service.");
        ActionHelper::FireAction(onComplete, success);
    }));
}

void DialogueService::SetupInternal(Action<bool> onComplete) {
    Service::SetupInternal(Bind(this, [this, onComplete](bool) {
        const Ref<ServiceLocator> services = Game::instance()->services();
        services->GetLocalizationService()->onTextLanguageChanged.Add(this, &DialogueService::OnLanguageChanged);
        // Kept for the teardown, which also uses it to tell whether set-up ever got this far.
        _debugService = services->GetDebugService();
        _debugService->RegisterDebuggableObject(this);
        ActionHelper::FireAction(onComplete, true);
    }));
}

void DialogueService::TeardownInternal() {
    Service::TeardownInternal();
    if (_debugService)
        _debugService->UnregisterDebuggableObject(this);
}

void DialogueService::OnBeginGameInstanceInternal(IGameInstance&) {
    Transform& parent = TransformExtensions::FindOrCreateChild(Game::instance()->transform(), "Backup Speakers");
    _backupSpeaker = CreateBackupSpeaker();
    // This one is only the pattern for the pool, so it is switched off.
    _backupSpeaker->SetActive(false);
    _backupSpeaker->SetParent(&parent);
    _backupSpeakers = Make<ObjectPool>(_backupSpeaker->sceneObject(), parent, kBackupSpeakerCount);
}

void DialogueService::OnEndGameInstanceInternal(IGameInstance&) {
    // The pool is moved out of the member first, so a claim made while it is being destroyed finds
    // none and a return does nothing.
    if (const Own<ObjectPool> pool = std::move(_backupSpeakers))
        pool->Destroy();
    if (_backupSpeaker)
        Destroy(_backupSpeaker->sceneObject());
    // Must come before the clearing, since the speakers to stop are found through that map.
    StopAllSpeakers();
    _allSpeakers.clear();
    UnloadAllPackages();
}

// An override must give the speaker a scene object of its own: the pool is made from that object,
// and the end of the game destroys it.
Speaker& DialogueService::CreateBackupSpeaker() {
    SceneObject& object = SceneObject::Create("BackupSpeaker");
    object.AddComponent<AudioSource>();
    return object.AddComponent<Speaker>();
}

Routine DialogueService::IEPlayDialogue(Shared<LoadedDialogueLine> line, bool playWhilePaused, float) {
    // Ends normally rather than failing, so whoever waits for the line is still answered.
    if (!line) {
        _log->Log("Empty dialogue line");
        co_return;
    }
    _log->LogFormat(LogLevel::Log, "Play:{0}", line->id());
    _lastPlayedID = line->id();

    const Ref<Speaker> speaker = GetSpeaker(line->character().characterReferenceName());
    // A line that plays during a pause goes to a backup even if the character has a speaker; that
    // speaker is then passed along only for its mixer group.
    if (speaker && !playWhilePaused)
        co_yield IESpeak(speaker, line, playWhilePaused);
    else
        co_yield IEPlayOnBackup(line, playWhilePaused, speaker);
}

void DialogueService::OnLanguageChanged(const std::string&) {
    StartGameplay(IERefreshAllPackages());
}

Ref<Speaker> DialogueService::ClaimBackupSpeaker() {
    return _backupSpeakers ? _backupSpeakers->Claim<Speaker>() : nullptr;
}

void DialogueService::ReturnBackupSpeaker(Speaker& speaker) {
    // A line may finish after its game has ended, when there is no pool left to return to.
    if (_backupSpeakers)
        _backupSpeakers->Return(speaker.sceneObject());
}

void DialogueService::FollowSettings() {
    const Ref<IGameSettings> settings = Game::instance()->gameController()->settings();
    settings->onApplySetting.Add(this, &DialogueService::OnApplySetting);
    settings->onLoadSettings.Add(this, &DialogueService::OnLoadSettings);
    // Settings loaded before the subscription would raise no event here, so they are read once
    // straight away.
    OnLoadSettings();
}

void DialogueService::OnLoadSettings() {
    const Ref<IGameSettings> settings = Game::instance()->gameController()->settings();
    // When the setting is absent the present value stays, which is true at the start.
    if (bool isShown = false; settings->TryGetBool(SettingType::User, SHOW_SUBTITLES_SETTING_NAME, isShown))
        _subtitledEnabled = isShown;
}

void DialogueService::OnApplySetting(const ApplySettingResult& result) {
    if (result.settingType == SettingType::User && result.settingName == SHOW_SUBTITLES_SETTING_NAME)
        _subtitledEnabled = result.boolValue;
}

void DialogueService::WithPackage(const std::string& packageCode, std::string_view id,
                                  Action<LoadedDialoguePackage*> use) {
    // The local reference keeps the package alive during the call, even if the callee unloads it.
    if (const Shared<LoadedDialoguePackage> package = _loadedDialoguePackages.GetOr(packageCode)) {
        use(package.Get());
        return;
    }
    _log->LogFormat(LogLevel::Warning,
                    "Dialogue Package {0} was loaded on the fly to play {1}. Make sure that this package is loaded "
                    "ahead of time and cleaned up to avoid memory leaks and frame drops / delays.",
                    packageCode, id);
    // Success is judged by the map, not by the flag: after a failed load the code is not there and
    // the callee gets null.
    StartGameplay(IELoadPackage(packageCode), Bind(this, [this, packageCode, use](bool) {
                      use(_loadedDialoguePackages.GetOr(packageCode).Get());
                  }));
}

Routine DialogueService::IELoadPackage(std::string packageCode) {
    const std::string address = DialogueHelper::GetDialoguePackageAddress(packageCode);
    const Shared<AssetLoad> request = Assets::LoadAsync<DialoguePackage>(address);
    co_yield request;

    DialoguePackage* package = request->asset<DialoguePackage>();
    const std::string name = DialogueHelper::GetDialoguePackageName(packageCode);
    if (!package) {
        _log->LogFormat(LogLevel::Error, "Could not load dialogue package {0}. Address: {1}", name, address);
        co_return;
    }
    // The insertion decides who builds: of two overlapping loads only the first gets true. It must
    // also come before the build, because a result whose code is not in this map is thrown away.
    if (_dialoguePackages.emplace(packageCode, package).second) {
        _log->LogFormat(LogLevel::Log, "Loading dialogue package {0}...", name);
        BeginBuildingPackage(packageCode, *package);
    }
    co_yield UntilBuiltOrDropped(packageCode);
}

void DialogueService::BeginBuildingPackage(const std::string& packageCode, DialoguePackage& package) {
    try {
        package.Load(Bind(this, [this, packageCode](const Shared<LoadedDialoguePackage>& loaded) {
            OnPackageBuilt(packageCode, loaded);
        }));
    } catch (const std::exception& exception) {
        _log->LogFormat(LogLevel::Error,
                        "Could not load dialogue package {0}. Caught exception {1} with stack trace {2}.", packageCode,
                        exception.what(), StackTraceOf(exception));
        // Dropping the code is what releases the routines waiting for this build; they would
        // otherwise wait for a package that never comes.
        _dialoguePackages.erase(packageCode);
    }
}

void DialogueService::OnPackageBuilt(const std::string& packageCode, const Shared<LoadedDialoguePackage>& loaded) {
    // Kept, one that was unloaded meanwhile would miss every later refresh and outlive its game.
    if (!_dialoguePackages.contains(packageCode)) {
        // Nobody waits for this unloading, so it gets an empty callback.
        loaded->Unload({});
        return;
    }
    _log->LogFormat(LogLevel::Log, "Dialogue package {0} loaded successfully.",
                    DialogueHelper::GetDialoguePackageName(packageCode));
    _loadedDialoguePackages.emplace(packageCode, loaded);
}

Shared<CustomWait> DialogueService::UntilBuiltOrDropped(const std::string& packageCode) {
    // With the asset present and no built form, the wait goes on. It ends when the build adds the
    // built form, or when an unload or an exception removes the asset. The code is captured by
    // value, as the wait outlives the call.
    return Until([this, packageCode] {
        return _loadedDialoguePackages.contains(packageCode) || !_dialoguePackages.contains(packageCode);
    });
}

Routine DialogueService::IEUnloadPackage(std::string packageCode) {
    // Goes first, so that a build still under way is discarded when it arrives and its waiters are
    // released.
    _dialoguePackages.erase(packageCode);
    const Shared<LoadedDialoguePackage> package = _loadedDialoguePackages.GetOr(packageCode);
    if (!package)
        co_return;
    const Pending<> unloaded;
    package->Unload(unloaded.Callback());
    // Removed before the wait, so no request is served from a package that is being unloaded. The
    // local reference keeps it alive until then.
    _loadedDialoguePackages.erase(packageCode);
    co_yield unloaded;
}

Routine DialogueService::IEUnloadAllPackages() {
    for (const std::string& packageCode : _dialoguePackages.Keys())
        StartGameplay(IEUnloadPackage(packageCode));
    // Each routine drops its code as it begins, so this can be met before every package has
    // reported its unloading done.
    co_yield Until([this] { return _dialoguePackages.empty(); });
}

Routine DialogueService::IERefreshAllPackages() {
    std::vector<Shared<BWCoroutine>> refreshes;
    // All are started before any is waited for, so the builds overlap and the whole takes about as
    // long as the slowest.
    for (const std::string& packageCode : _dialoguePackages.Keys())
        refreshes.push_back(StartGameplay(IERefreshPackage(packageCode)));
    for (const Shared<BWCoroutine>& refresh : refreshes)
        co_yield refresh;
}

Routine DialogueService::IERefreshPackage(std::string packageCode) {
    const Ref<DialoguePackage> package = _dialoguePackages.GetOr(packageCode);
    if (!package) {
        _log->LogError("Cannot refresh a dialogue package that is not loaded.");
        co_return;
    }
    // The old form must go before the rebuild. Left in place, it would end the wait below at once,
    // and the new one could not be inserted over it.
    _loadedDialoguePackages.erase(packageCode);
    BeginBuildingPackage(packageCode, *package);
    co_yield UntilBuiltOrDropped(packageCode);
}

DialogueService::SpeakerData* DialogueService::FindSpeakers(std::string_view speakerName) {
    // The pointer leads into the map, so it must not be kept once entries may be removed. Null
    // means that the name was never registered in this game.
    return _allSpeakers.TryGet(Strings::ToUpper(speakerName));
}

void DialogueService::StartPlaying(Shared<LoadedDialogueLine> line, bool playWhilePaused, float timingAdjustment,
                                   Action<> onComplete) {
    // The flag is ignored: a missing line, a lack of backup speakers and a line spoken to its end
    // all complete alike.
    StartGameplay(IEPlayDialogue(std::move(line), playWhilePaused, timingAdjustment),
                  [onComplete](bool) { onComplete(); });
}

Routine DialogueService::IEPlayOnBackup(Shared<LoadedDialogueLine> line, bool playWhilePaused, Ref<Speaker> regular) {
    const Ref<Speaker> backup = ClaimBackupSpeaker();
    // Without a backup the line is skipped, and its completion still fires.
    if (!backup)
        co_return;
    const AudioSource* regularSource = regular ? regular->audioSource() : nullptr;
    Ref<AudioMixerGroup> ownGroup;
    // The line should sound as if it came from the character's own speaker, so the backup borrows
    // that group and its previous one is remembered.
    if (regularSource && regularSource->outputGroup())
        ownGroup = SwapOutputGroup(*backup, regularSource->outputGroup());

    co_yield IESpeak(backup, line, playWhilePaused);

    // The backup may have been destroyed during the wait, for instance with its pool at the end of
    // the game.
    if (!backup)
        co_return;
    backup->StopSpeaking();
    SwapOutputGroup(*backup, ownGroup);
    // Comes last, because from here on another line may claim this speaker.
    ReturnBackupSpeaker(*backup);
}

} // namespace BrindleTools
