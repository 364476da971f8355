#pragma once

#include "framework/state/SaveProvider.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace BrindleTools {

class IFileSystemService;

/// Keeps each save in a file: "saves/USER/NAME.bts". A name with a dot in it is taken as the path itself.
class FileSystemSaveProvider : public SaveProvider {
    REFLECTED(FileSystemSaveProvider, SaveProvider);

public:
    explicit FileSystemSaveProvider(Ref<IFileSystemService> fileSystemService)
        : _fileSystemService(fileSystemService) {}

protected:
    void SaveInternal(const GameLocalUser* user, const std::string& saveFileName, const Shared<GameData>& saveData,
                      SaveCallback callback) override;
    void LoadInternal(const GameLocalUser* user, const std::string& saveFileName, LoadCallback callback) override;
    void DeleteInternal(const GameLocalUser* user, const std::string& saveFileName, DeleteCallback callback) override;
    void CopyInternal(const GameLocalUser* user, const std::string& saveFileName, const std::string& targetFileName,
                      SaveCallback callback) override;
    void SaveInternalSync(const GameLocalUser* user, const std::string& saveFileName, const Shared<GameData>& saveData,
                          SaveCallback callback) override;

    virtual std::string GetSaveFilePath(const GameLocalUser* user, const std::string& saveFileName) const;
    virtual std::string GetUserFolderName(const GameLocalUser& user) const;

private:
    static constexpr std::string_view _kSaveFileExtension = "bts";

    /// The answer to a save of `bytes`, none when the tree could not be written.
    SaveOperationResult Write(const std::string& path, const std::optional<std::vector<std::uint8_t>>& bytes) const;
    /// Falls back on a save from before they were kept by user.
    std::string ApplyBackwardsCompatToPath(const GameLocalUser* user, const std::string& saveFileName) const;
    /// Deletes what the writes of saves beside the file at `path` left when they were cut short, and answers why it
    /// could not, if it could not.
    std::optional<std::string> DeleteUnfinishedSaves(const std::string& path) const;

    Ref<IFileSystemService> _fileSystemService;
};

/// Keeps each save in the engine's preferences, under its name, whoever the user is. It cannot save synchronously.
class PlayerPrefsSaveProvider : public SaveProvider {
    REFLECTED(PlayerPrefsSaveProvider, SaveProvider);

protected:
    void SaveInternal(const GameLocalUser* user, const std::string& saveFileName, const Shared<GameData>& saveData,
                      SaveCallback callback) override;
    void LoadInternal(const GameLocalUser* user, const std::string& saveFileName, LoadCallback callback) override;
    void DeleteInternal(const GameLocalUser* user, const std::string& saveFileName, DeleteCallback callback) override;
    void CopyInternal(const GameLocalUser* user, const std::string& saveFileName, const std::string& targetFileName,
                      SaveCallback callback) override;
};

/// Keeps the very trees that it is given, until the program ends. It cannot save synchronously.
class NonPersistentSaveProvider : public SaveProvider {
    REFLECTED(NonPersistentSaveProvider, SaveProvider);

protected:
    void SaveInternal(const GameLocalUser* user, const std::string& saveFileName, const Shared<GameData>& saveData,
                      SaveCallback callback) override;
    void LoadInternal(const GameLocalUser* user, const std::string& saveFileName, LoadCallback callback) override;
    void DeleteInternal(const GameLocalUser* user, const std::string& saveFileName, DeleteCallback callback) override;
    void CopyInternal(const GameLocalUser* user, const std::string& saveFileName, const std::string& targetFileName,
                      SaveCallback callback) override;

private:
    OrderedMap<std::string, Shared<GameData>> _saveData;
};

} // namespace BrindleTools
