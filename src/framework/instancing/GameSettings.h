#pragma once

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Pending.h"
#include "engine/core/Routine.h"
#include "framework/instancing/EventArgs.h"
#include "framework/instancing/IGameSettings.h"

#include <map>

namespace BrindleTools {

enum class LoadErrorAnswer;
class GameSettingCollection;
struct LoadOperationResult;
enum class SaveOperationResultType;
class RuntimeGameSettingCollection;

/// Keeps the three groups of settings. The global and the user's group have a file each, through the save service; the
/// save group lives in the game instance's tree.
class GameSettings : public Object, public IGameSettings {
    REFLECTED(GameSettings, Object, IGameSettings);

public:
    static constexpr std::string_view debugHeader = "[GameSettings]:";

    void Initialize(Ref<GameSettingConfiguration> settingConfiguration) override;
    void SetSaveService(Ref<ISaveService> saveService) override { _saveService = saveService; }
    void SetGameSessionController(IGameSessionController& gameSessionController) override;

    void LoadSettings(Action<bool> completion) override;
    void SaveSettings(Action<bool> completion) override;
    void RevertSettings(Action<bool> completion) override;
    void RestoreDefaultSettings(Action<bool> completion) override;

    bool TryGetBool(SettingType type, std::string_view settingName, bool& value) const override;
    bool TryGetInt(SettingType type, std::string_view settingName, int& value) const override;
    bool TryGetString(SettingType type, std::string_view settingName, std::string& value) const override;
    bool TrySetBool(SettingType type, std::string_view settingName, bool value) override;
    bool TrySetInt(SettingType type, std::string_view settingName, int value) override;
    bool TrySetString(SettingType type, std::string_view settingName, std::string value) override;

    bool isDirty() const override { return _isDirty; }
    bool isSaving() const override { return _runningSaveCount > 0; }

protected:
    using Group = Shared<RuntimeGameSettingCollection>;

    virtual std::string globalSettingsFilePath() const { return "settings_global-settings"; }
    virtual std::string globalSettingsDataPath() const { return "global-settings"; }
    virtual std::string userSettingsDirectory() const { return "settings_user"; }
    virtual std::string userSettingsDataPath() const { return "user-settings"; }
    virtual std::string saveSettingsDataPath() const { return "save-settings"; }
    /// Stands for the user's id when there is no user.
    virtual std::string adhocUserSettingsDataString() const { return "__adhoc_user"; }

    /// Empty without a configuration.
    virtual Group CreateDefaultSettings(SettingType settingType) const;
    virtual std::string GetUserSettingFileName(const GameLocalUser* user) const;

private:
    /// Where the global or the user's group is stored.
    struct File {
        SettingType type;
        Shared<GameLocalUser> user;
        std::string name;
        std::string dataPath;
        /// What messages call the group.
        std::string adjective;
    };

    static constexpr std::array kSettingTypes{SettingType::Global, SettingType::User, SettingType::Save};

    File GlobalFile() const;
    File UserFile() const;
    /// Null for a group that is not loaded.
    RuntimeGameSettingCollection* FindGroup(SettingType type) const;
    const GameSettingCollection* FindDefaults(SettingType type) const;
    /// Takes the group that `tree` holds, or the defaults. False when it holds none.
    bool AdoptStoredGroup(SettingType type, const GameData& tree, const std::string& dataPath);
    void AdoptDefaults(SettingType type);

    Routine IELoadSettings(Action<bool> completion);
    /// `isRead` answers false when the group had to start from its defaults, since its file could not be read.
    Routine IELoadFile(File file, Pending<bool> isRead);
    /// The question about `name` that is open, if any.
    std::optional<Pending<LoadErrorAnswer>> FindOpenQuestion(const std::string& name) const;
    /// Asks the player about a file that cannot be read.
    void Ask(const std::string& name, const LoadOperationResult& result, Action<LoadErrorAnswer> answer);
    /// What a load of `name` has come to, for whoever waits for its question.
    void Settle(const std::string& name, std::optional<LoadErrorAnswer> answer, const LoadOperationResult& failure);
    /// Whether `name` is kept, unasked, for the very failure of `result`.
    bool IsKeptFor(const std::string& name, const LoadOperationResult& result) const;
    /// Whether the file could not be read and is neither read again nor given up since.
    bool IsUnread(const std::string& name) const;
    Routine IELoadNewUser(Shared<GameLocalUser> user);
    void LoadSaveSettings(IGameInstance& gameInstance);
    Routine IESaveSettings(Pending<bool> success);
    /// `declined` is the failure that the player was told of in this save of the settings, and not to try again: the
    /// same failure of this file takes that answer unasked, since nothing could have changed in between.
    Routine IESaveFile(File file, Pending<bool> success, Pending<SaveOperationResultType> declined);
    void StoreSaveSettings(Ref<IGameInstance> gameInstance) const;

    template <class T>
    bool TryGet(SettingType type, std::string_view settingName, T& value) const;
    template <class T>
    bool TrySet(SettingType type, std::string_view settingName, T value);
    template <class T>
    void Apply(SettingType type, std::string_view settingName);
    template <class T>
    void ApplyKind(SettingType type);
    void ApplySettingsGroup(SettingType type);
    void ApplyAllGroups();

    void OnLocalUserChanged(const Shared<GameLocalUser>& user);
    void OnBeginGameInstance(Object* sender, const GameSessionControllerEventArgs& args);
    void OnEndGameInstance(Object* sender, const GameSessionControllerEventArgs& args);

    Ref<ISaveService> _saveService;
    Ref<IGameSessionController> _gameSessionController;
    Ref<GameSettingConfiguration> _settingConfiguration;
    OrderedMap<SettingType, Group> _runtimeSettings;
    /// What is known of reading one settings file.
    struct FileState {
        /// Set while the file could not be read. While the player is asked it is open: nothing writes the file, and
        /// another load that cannot read it waits for the answer. `Keep` says that nobody could be asked, and nothing
        /// writes it. Empty once the file is read again or given up.
        std::optional<Pending<LoadErrorAnswer>> answer;
        /// Why a file that is kept, unasked, could not be read: told of once until it is read again or fails otherwise.
        std::optional<std::string> keptFailure;
        /// How many questions about the file have been settled.
        int settledQuestions = 0;
    };
    /// Each settings file that has been loaded, by name.
    std::map<std::string, FileState> _files;
    bool _isDirty = false;
    int _runningSaveCount = 0;
};

} // namespace BrindleTools
