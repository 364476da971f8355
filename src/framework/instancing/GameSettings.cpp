/*
 * Keeps three groups of settings in memory, reads and writes them, and announces each value to
 * listeners. The global and user groups have files of their own, while the save group travels
 * inside the save data of the current game instance. Loads and saves run as coroutines that share
 * `_files`, which records for each file whether the player is being asked about a failed load or
 * the file is being kept unread. Saves consult that record before they write. The session
 * controller must be set before Initialize or any load, since both reach the social platform
 * through it.
 */
#include "framework/instancing/GameSettings.h"

#include "framework/instancing/Game.h"
#include "framework/instancing/GameSettingCollection.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/IGameSessionController.h"
#include "framework/instancing/ISaveService.h"
#include "framework/instancing/LoadOrAsk.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/social/GameSocialPlatform.h"
#include "framework/state/GameData.h"

namespace BrindleTools {
namespace {

/// Where settings of one kind are in a group, and in the record that reports one.
template <class T>
struct Kind;

template <>
struct Kind<bool> {
    static constexpr auto settings = &GameSettingCollection::boolSettings;
    static constexpr auto value = &ApplySettingResult::boolValue;
};

template <>
struct Kind<int> {
    static constexpr auto settings = &GameSettingCollection::intSettings;
    static constexpr auto value = &ApplySettingResult::intValue;
};

template <>
struct Kind<std::string> {
    static constexpr auto settings = &GameSettingCollection::stringSettings;
    static constexpr auto value = &ApplySettingResult::stringValue;
};

template <class T>
SettingCollection<T>& SettingsOf(GameSettingCollection& group) {
    // `Kind<T>` picks the accessor, so one template serves all three types: for `int` this calls
    // `group.intSettings()`.
    return (group.*Kind<T>::settings)();
}

/// Tells one failure of a load from another.
std::string FailureOf(const LoadOperationResult& result) {
    // Two failures count as the same when the result code, error code and system message all
    // match. IsKeptFor compares this text with the one stored by Settle.
    return Format("{0} {1} {2}", static_cast<int>(result.loadResult), result.message.btErrorCode,
                  result.message.btSystemMessage);
}

} // namespace

DESCRIBE(GameSettings) {}
DESCRIBE_ENUM(SettingType, Global, User, Save);

void GameSettings::Initialize(Ref<GameSettingConfiguration> settingConfiguration) {
    _settingConfiguration = settingConfiguration;
    _gameSessionController->socialPlatformController()->socialPlatform()->onLocalUserChanged.Add(
        this, &GameSettings::OnLocalUserChanged);
}

void GameSettings::SetGameSessionController(IGameSessionController& gameSessionController) {
    _gameSessionController = gameSessionController;
    gameSessionController.onBeginGameInstance.Add(this, &GameSettings::OnBeginGameInstance);
    gameSessionController.onEndGameInstance.Add(this, &GameSettings::OnEndGameInstance);
}

void GameSettings::LoadSettings(Action<bool> completion) {
    AsyncHelper::StartBWCoroutine(IELoadSettings(std::move(completion)), CoroutineType::Core);
}

// The result travels through `success`, not through the callback's own bool, which is ignored. If
// the routine ends without completing `success`, the caller is told false. Saves may overlap,
// hence a count of running ones and not a flag.
void GameSettings::SaveSettings(Action<bool> completion) {
    const Pending<bool> success;
    ++_runningSaveCount;
    AsyncHelper::StartBWCoroutine(IESaveSettings(success), CoroutineType::Core,
                                  Bind(this, [this, success, completion](bool) {
                                      --_runningSaveCount;
                                      _isDirty = false;
                                      ActionHelper::FireAction(completion, success.isDone() && *success);
                                  }));
}

void GameSettings::RevertSettings(Action<bool> completion) {
    LoadSettings(Bind(this, [this, completion](bool success) {
        _isDirty = false;
        ActionHelper::FireAction(completion, success);
    }));
}

void GameSettings::RestoreDefaultSettings(Action<bool> completion) {
    for (const SettingType type : kSettingTypes)
        _runtimeSettings[type] = CreateDefaultSettings(type);
    // Listeners hear of the new groups before the save starts, and the values are applied without
    // waiting for the files to be written.
    ActionHelper::FireAction(onLoadSettings);
    SaveSettings(std::move(completion));
    ApplyAllGroups();
}

bool GameSettings::TryGetBool(SettingType type, std::string_view settingName, bool& value) const {
    return TryGet(type, settingName, value);
}

bool GameSettings::TryGetInt(SettingType type, std::string_view settingName, int& value) const {
    return TryGet(type, settingName, value);
}

bool GameSettings::TryGetString(SettingType type, std::string_view settingName, std::string& value) const {
    return TryGet(type, settingName, value);
}

bool GameSettings::TrySetBool(SettingType type, std::string_view settingName, bool value) {
    return TrySet(type, settingName, value);
}

bool GameSettings::TrySetInt(SettingType type, std::string_view settingName, int value) {
    return TrySet(type, settingName, value);
}

bool GameSettings::TrySetString(SettingType type, std::string_view settingName, std::string value) {
    return TrySet(type, settingName, std::move(value));
}

// Answers a fresh copy, so changes at run time never reach the configuration asset. Without a
// configuration the answer is null, which FindGroup treats like a missing group.
GameSettings::Group GameSettings::CreateDefaultSettings(SettingType settingType) const {
    const GameSettingCollection* defaults = FindDefaults(settingType);
    if (!defaults)
        return nullptr;
    Group group = MakeShared<RuntimeGameSettingCollection>(*defaults);
    if (settingType == SettingType::User) {
        // These two replace whatever the configuration declares for a user. TrySetSetting adds
        // nothing, so a configuration without these names stays without them.
        group->intSettings().TrySetSetting("language_text", -1);
        group->boolSettings().TrySetSetting("show_subtitles", true);
    }
    return group;
}

std::string GameSettings::GetUserSettingFileName(const GameLocalUser* user) const {
    // With the directory "users" and the id "42" this gives "users_42-settings".
    return Format("{0}_{1}-settings", userSettingsDirectory(), user ? user->id() : adhocUserSettingsDataString());
}

GameSettings::File GameSettings::GlobalFile() const {
    return {SettingType::Global, nullptr, globalSettingsFilePath(), globalSettingsDataPath(), "global"};
}

GameSettings::File GameSettings::UserFile() const {
    // The user is looked up each time a File is built. The routines hold their File by value, so a
    // change of user halfway through doesn't redirect a load or save already under way.
    const Shared<GameLocalUser> user = _gameSessionController->socialPlatformController()->localUser();
    return {SettingType::User, user, GetUserSettingFileName(user.Get()), userSettingsDataPath(), "user"};
}

RuntimeGameSettingCollection* GameSettings::FindGroup(SettingType type) const {
    const Group* group = _runtimeSettings.TryGet(type);
    return group ? group->Get() : nullptr;
}

const GameSettingCollection* GameSettings::FindDefaults(SettingType type) const {
    if (!_settingConfiguration)
        return nullptr;
    switch (type) {
    case SettingType::Global: return &_settingConfiguration->globalSettings();
    case SettingType::User: return &_settingConfiguration->userSettings();
    case SettingType::Save: return &_settingConfiguration->saveSettings();
    }
    return nullptr;
}

// Makes the group found in `tree` the current one, without copying it. When there is none of the
// right class, the defaults take its place and the answer is false.
bool GameSettings::AdoptStoredGroup(SettingType type, const GameData& tree, const std::string& dataPath) {
    Value entry;
    tree.TryGetData(entry, dataPath);
    RuntimeGameSettingCollection* stored = entry.As<RuntimeGameSettingCollection>();
    if (!stored) {
        AdoptDefaults(type);
        return false;
    }
    _runtimeSettings[type] = Group(stored);
    const GameSettingCollection* defaults = FindDefaults(type);
    // A stored group with settings a and b, against defaults b and c, ends up with its own b and
    // the default c, and counts as changed. The save group doesn't set `_isDirty` here, as it has
    // no file of its own to be written to.
    if (defaults && stored->Reconcile(*defaults))
        _isDirty |= type != SettingType::Save;
    return true;
}

void GameSettings::AdoptDefaults(SettingType type) {
    _runtimeSettings[type] = CreateDefaultSettings(type);
    _isDirty |= type != SettingType::Save;
}

// Completes with true even if a file could not be read, because that group then holds its
// defaults. `completion` runs before `onLoadSettings` and before the values are applied.
Routine GameSettings::IELoadSettings(Action<bool> completion) {
    co_yield IELoadFile(GlobalFile(), {});
    co_yield IELoadFile(UserFile(), {});
    if (const Ref<IGameInstance> gameInstance = _gameSessionController->currentInstance())
        LoadSaveSettings(*gameInstance);
    ActionHelper::FireAction(completion, true);
    ActionHelper::FireAction(onLoadSettings);
    ApplyAllGroups();
}

Routine GameSettings::IELoadFile(File file, Pending<bool> isRead) {
    const Ref<GameSettings> self(this);
    LoadOrAsk::Question question{
        .ask =
            [self, name = file.name](const LoadOperationResult& result, Action<LoadErrorAnswer> answer) {
                if (self)
                    self->Ask(name, result, std::move(answer));
            },
        .undeleted = LoadErrorAnswer::Delete,
        // Two loads of one file both fail, and the player is asked once: the other reads what the answer left.
        .findOpenQuestion = [self, name = file.name] { return self ? self->FindOpenQuestion(name) : std::nullopt; },
        .settledQuestions = [self, name = file.name] { return self ? self->_files[name].settledQuestions : 0; },
        // Nobody could be asked about the file, and it still fails so: every load of this run would say it again.
        .isKeptFor = [self, name = file.name](
                         const LoadOperationResult& result) { return self && self->IsKeptFor(name, result); },
    };
    const Pending<LoadOrAsk::Outcome> loaded;
    co_yield LoadOrAsk::IELoad(_saveService, file.user, file.name, std::move(question), loaded);
    // An outcome without an answer means that the load ended without a failure, whether or not
    // there was any data. Settle has to hear of both cases, since a load that works also ends an
    // earlier question or a kept state.
    Settle(file.name, loaded->answer, loaded->result);
    // The file stayed unreadable, so the game goes on with defaults. After Keep, Settle leaves the
    // file marked and IESaveFile won't overwrite it; after another answer it may be written again.
    if (loaded->answer) {
        AdoptDefaults(file.type);
        isRead.Complete(false);
        co_return;
    }
    // No data at all is not a failure: the group starts from its defaults and `isRead` is true.
    // Data without a settings group is one, and AdoptStoredGroup has by then already put the
    // defaults in place.
    if (loaded->result.isEmpty()) {
        AdoptDefaults(file.type);
    } else if (!AdoptStoredGroup(file.type, *loaded->result.data, file.dataPath)) {
        Log::Error(Format("Found {0} settings file at {1}, but no settings data was found. This is likely due to an "
                          "error. Creating {0} settings with default values.",
                          file.adjective, file.name));
        isRead.Complete(false);
        co_return;
    }
    isRead.Complete(true);
}

// The `answer` of a file has three states. Absent means that nothing stands against writing it,
// present but not done means that the player is being asked, and done means that it was kept
// unread. Only the middle state is an open question, and the caller gets a handle to wait on.
std::optional<Pending<LoadErrorAnswer>> GameSettings::FindOpenQuestion(const std::string& name) const {
    const auto found = _files.find(name);
    if (found == _files.end() || !found->second.answer || found->second.answer->isDone())
        return std::nullopt;
    return found->second.answer;
}

// True only while the file fails exactly as it did when it was kept. Another failure is a new
// matter, and the player may be asked again.
bool GameSettings::IsKeptFor(const std::string& name, const LoadOperationResult& result) const {
    const auto found = _files.find(name);
    return found != _files.end() && found->second.answer && found->second.answer->isDone() &&
           found->second.keptFailure == FailureOf(result);
}

// Also true while a question is open. IESaveFile waits those out first, so there it means a kept
// file.
bool GameSettings::IsUnread(const std::string& name) const {
    const auto found = _files.find(name);
    return found != _files.end() && found->second.answer;
}

void GameSettings::Ask(const std::string& name, const LoadOperationResult& result, Action<LoadErrorAnswer> answer) {
    // A kept file stays unwritten while it is asked about again: saves now wait for the answer.
    std::optional<Pending<LoadErrorAnswer>>& question = _files[name].answer;
    // An open question is left in place, because saves may already be waiting on it. One that is
    // done can't be waited on again, so it is replaced. Settle completes it later, not the
    // `answer` callback passed on here.
    if (!question || question->isDone())
        question.emplace();
    Game::instance()->gameController()->HandleSettingsLoadError(result, std::move(answer));
}

// Brings the record of a file up to date after a load. Suppose a load fails and a save is waiting:
// on Delete the count goes from 0 to 1, the question completes and is dropped, and the save writes
// the file. On Keep the question completes but remains, so the save wakes, finds the file unread
// and gives up.
void GameSettings::Settle(const std::string& name, std::optional<LoadErrorAnswer> answer,
                          const LoadOperationResult& failure) {
    FileState& file = _files[name];
    if (answer == LoadErrorAnswer::Keep) {
        // Kept again for what it was kept for, and nobody was asked this time.
        if (file.answer && file.answer->isDone())
            return;
        ++file.settledQuestions;
        if (!file.answer)
            file.answer.emplace();
        file.answer->Complete(LoadErrorAnswer::Keep);
        file.keptFailure = FailureOf(failure);
        return;
    }
    if (answer)
        ++file.settledQuestions;
    file.keptFailure.reset();
    if (!file.answer)
        return;
    // Completing must come before the reset. Those who wait hold their own handles, and nobody
    // could complete these once the record has let go of its own. Without an answer they get
    // Retry.
    file.answer->Complete(answer.value_or(LoadErrorAnswer::Retry));
    file.answer.reset();
}

// Only the user file is read again, though every group is applied. `user` is taken by value
// because the routine can outlive the caller's reference, and it serves only the log: UserFile
// looks up the user itself.
Routine GameSettings::IELoadNewUser(Shared<GameLocalUser> user) {
    const Pending<bool> isRead;
    co_yield IELoadFile(UserFile(), isRead);
    Log::Info(Format("Loaded settings for user \"{0}\" Success: {1}", LocalIdOf(user.Get()), *isRead));
    ActionHelper::FireAction(onLoadSettings);
    ApplyAllGroups();
}

void GameSettings::LoadSaveSettings(IGameInstance& gameInstance) {
    if (!gameInstance.saveData())
        return;
    AdoptStoredGroup(SettingType::Save, *gameInstance.saveData(), saveSettingsDataPath());
    // If the save had no settings, or settings that were reconciled, this puts the group now in
    // use into its data.
    StoreSaveSettings(gameInstance);
}

Routine GameSettings::IESaveSettings(Pending<bool> success) {
    // One file is written right after the other: a full disk fails both, and the player is told of it once.
    const Pending<SaveOperationResultType> declined;
    const Pending<bool> isGlobalSaved;
    co_yield IESaveFile(GlobalFile(), isGlobalSaved, declined);
    const Pending<bool> isUserSaved;
    co_yield IESaveFile(UserFile(), isUserSaved, declined);
    // This only updates the save data in memory and has no part in `success`, which speaks for the
    // two files.
    StoreSaveSettings(_gameSessionController->currentInstance());
    success.Complete(*isGlobalSaved && *isUserSaved);
}

Routine GameSettings::IESaveFile(File file, Pending<bool> success, Pending<SaveOperationResultType> declined) {
    // Until the player has answered about it, the file is neither read nor written.
    while (const std::optional<Pending<LoadErrorAnswer>> question = FindOpenQuestion(file.name))
        co_yield *question;
    if (IsUnread(file.name)) {
        Log::Error(
            Format("The {0} settings are not saved, so that {1} stays as it is: it could not be read, and nobody "
                   "could be asked about it.",
                   file.adjective, file.name));
        success.Complete(false);
        co_return;
    }
    // Each round fetches and copies the group anew, so a retry writes the values as they are by
    // then. Without a group there is nothing to write, and that counts as success.
    while (const GameSettingCollection* group = FindGroup(file.type)) {
        // A copy, since a worker reads it while the game goes on changing the group.
        const Shared<GameData> tree = GameData::Claim();
        tree->AddData(MakeShared<RuntimeGameSettingCollection>(*group), file.dataPath);
        const Pending<SaveOperationResult> saved;
        _saveService->Save(file.user, file.name, tree, saved.Callback());
        co_yield saved;
        if (!saved->isError())
            break;

        saved->LogError();
        // If the player declined to retry the global file, and the user file then fails with the
        // same result, it is given up without asking. A different result is still put to the
        // player.
        bool isDeclined = declined.isDone() && *declined == saved->saveResult;
        if (!isDeclined) {
            const Pending<bool> retry;
            Game::instance()->gameController()->HandleSaveError(*saved, retry.Callback());
            co_yield retry;
            isDeclined = !*retry;
        }
        if (isDeclined) {
            declined.Complete(saved->saveResult);
            Log::Error(Format("Could not apply the {0} settings.", file.adjective));
            success.Complete(false);
            co_return;
        }
    }
    success.Complete(true);
}

// Does nothing unless there is a save group, an instance and save data. It hands over the group
// itself, where IESaveFile hands over a copy.
void GameSettings::StoreSaveSettings(Ref<IGameInstance> gameInstance) const {
    RuntimeGameSettingCollection* group = FindGroup(SettingType::Save);
    if (group && gameInstance && gameInstance->saveData())
        gameInstance->saveData()->AddData(Group(group), saveSettingsDataPath());
}

template <class T>
bool GameSettings::TryGet(SettingType type, std::string_view settingName, T& value) const {
    // Cleared here as well, since TryGetSetting isn't reached when the group is missing.
    value = T{};
    GameSettingCollection* group = FindGroup(type);
    return group && SettingsOf<T>(*group).TryGetSetting(settingName, value);
}

template <class T>
bool GameSettings::TrySet(SettingType type, std::string_view settingName, T value) {
    T current;
    if (!TryGet(type, settingName, current))
        return false;
    // The comparison needs the old value, so it precedes the write. Setting 5 over 5 leaves
    // `_isDirty` alone, 7 over 5 sets it, and both are applied.
    _isDirty |= value != current;
    // FindGroup can't be null here, because TryGet has just found the setting in that group.
    SettingsOf<T>(*FindGroup(type)).TrySetSetting(settingName, std::move(value));
    Apply<T>(type, settingName);
    return true;
}

template <class T>
void GameSettings::Apply(SettingType type, std::string_view settingName) {
    // Only the value field that belongs to `T` is filled in, and it is read back from the group,
    // so a new value must be stored before this runs.
    ApplySettingResult result{.settingType = type, .settingName = std::string(settingName)};
    if (TryGet(type, settingName, result.*Kind<T>::value))
        ActionHelper::FireAction(onApplySetting, result);
}

template <class T>
void GameSettings::ApplyKind(SettingType type) {
    if (GameSettingCollection* group = FindGroup(type)) {
        // The names are a copy and Apply looks each one up afresh, so a listener may change
        // settings during the loop.
        for (const std::string& name : SettingsOf<T>(*group).GetAllSettings())
            Apply<T>(type, name);
    }
}

void GameSettings::ApplySettingsGroup(SettingType type) {
    ApplyKind<bool>(type);
    ApplyKind<int>(type);
    ApplyKind<std::string>(type);
}

void GameSettings::ApplyAllGroups() {
    for (const SettingType type : kSettingTypes)
        ApplySettingsGroup(type);
}

void GameSettings::OnLocalUserChanged(const Shared<GameLocalUser>& user) {
    AsyncHelper::StartBWCoroutine(IELoadNewUser(user), CoroutineType::Core);
}

void GameSettings::OnBeginGameInstance(Object*, const GameSessionControllerEventArgs& args) {
    // The group has to be in place before listeners are told, or their look-ups of save settings
    // would fail.
    LoadSaveSettings(*args.gameInstance());
    ActionHelper::FireAction(onLoadSettings);
    ApplySettingsGroup(SettingType::Save);
}

void GameSettings::OnEndGameInstance(Object*, const GameSessionControllerEventArgs&) {
    // From here on, getting or setting a save setting answers false until a group is put in place
    // again.
    _runtimeSettings.erase(SettingType::Save);
}

} // namespace BrindleTools
