#include "framework/state/LocalSaveProviders.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/instancing/IFileSystemService.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/ThreadHelper.h"
#include "framework/social/GameLocalUser.h"
#include "framework/state/GameData.h"

#include <filesystem>

namespace BrindleTools {
namespace {

/// Turns whether a write went through into the save's answer.
Action<bool> AnswerSave(SaveCallback callback) {
    return [callback](bool isStored) {
        callback(
            SaveOperationResult(isStored ? SaveOperationResultType::Success : SaveOperationResultType::UnknownFailure));
    };
}

Action<bool> AnswerDelete(DeleteCallback callback) {
    return [callback](bool isGone) {
        callback(DeleteOperationResult(isGone ? DeleteOperationResultType::Success
                                              : DeleteOperationResultType::UnknownFailure));
    };
}

/// Answers with the tree of a stored text, which a worker parses. `origin` names the text in the answer.
void AnswerLoad(std::string text, std::string origin, LoadCallback callback) {
    if (text.empty()) {
        callback(LoadOperationResult(LoadOperationResultType::NoData));
        return;
    }
    ThreadHelper::Run([text = std::move(text),
                       origin = std::move(origin)] { return std::optional(LoadOperationResult::Parse(text, origin)); },
                      [callback](const std::optional<LoadOperationResult>& result) {
                          callback(result.value_or(LoadOperationResult(LoadOperationResultType::UnknownFailure)));
                      });
}

} // namespace

DESCRIBE(FileSystemSaveProvider) {}
DESCRIBE(PlayerPrefsSaveProvider) {}
DESCRIBE(NonPersistentSaveProvider) {}

void FileSystemSaveProvider::SaveInternal(const GameLocalUser* user, const std::string& saveFileName,
                                          const Shared<GameData>& saveData, SaveCallback callback) {
    saveData->ToByteArrayAsync(Bind(this, [this, path = GetSaveFilePath(user, saveFileName),
                                           answer = AnswerSave(callback)](const std::optional<GameData::Bytes>& bytes) {
        if (bytes)
            _fileSystemService->WriteAsync(path, *bytes, FileMode::Create, answer);
        else
            answer(false);
    }));
}

void FileSystemSaveProvider::SaveInternalSync(const GameLocalUser* user, const std::string& saveFileName,
                                              const Shared<GameData>& saveData, SaveCallback callback) {
    const Action<bool> answer = AnswerSave(callback);
    if (const std::optional<GameData::Bytes> bytes = saveData->ToByteArray())
        _fileSystemService->Write(GetSaveFilePath(user, saveFileName), *bytes, FileMode::Create, answer);
    else
        answer(false);
}

void FileSystemSaveProvider::LoadInternal(const GameLocalUser* user, const std::string& saveFileName,
                                          LoadCallback callback) {
    const std::string path = ApplyBackwardsCompatToPath(user, saveFileName);
    DeleteUnfinishedSaves(path);
    if (!_fileSystemService->FileExists(path)) {
        callback(LoadOperationResult(LoadOperationResultType::DoesNotExist));
        return;
    }
    _fileSystemService->ReadAsync(path, [callback, path](const std::optional<GameData::Bytes>& bytes) {
        if (bytes)
            AnswerLoad(std::string(Strings::AsText(*bytes)), path, callback);
        else
            callback(LoadOperationResult(LoadOperationResultType::UnknownFailure));
    });
}

void FileSystemSaveProvider::DeleteInternal(const GameLocalUser* user, const std::string& saveFileName,
                                            DeleteCallback callback) {
    const std::string path = ApplyBackwardsCompatToPath(user, saveFileName);
    // A failure carries the system's code and reason, and the one who hears of it tells of it, once.
    std::optional<DeleteOperationResult> result;
    try {
        const bool isGone = _fileSystemService->FileExists(path) && _fileSystemService->DeleteQuietly(path);
        result.emplace(isGone ? DeleteOperationResultType::Success : DeleteOperationResultType::DoesNotExist);
    } catch (const FileError& error) {
        result.emplace(DeleteOperationResultType::UnknownFailure, error.what(), ToText(error.systemCode));
    }
    callback(*result);
}

void FileSystemSaveProvider::CopyInternal(const GameLocalUser* user, const std::string& saveFileName,
                                          const std::string& targetFileName, Action<> callback) {
    _fileSystemService->Copy(GetSaveFilePath(user, saveFileName), GetSaveFilePath(user, targetFileName));
    ActionHelper::FireAction(callback);
}

std::string FileSystemSaveProvider::GetSaveFilePath(const GameLocalUser* user, const std::string& saveFileName) const {
    if (Strings::Contains(saveFileName, "."))
        return saveFileName;
    const std::string folder = user ? GetUserFolderName(*user) : std::string();
    return Format("saves/{0}{1}.{2}", Strings::IsBlank(folder) ? "" : folder + "/", saveFileName, _kSaveFileExtension);
}

void FileSystemSaveProvider::DeleteUnfinishedSaves(const std::string& path) const {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(_fileSystemService->baseDirectory()).lexically_normal();
    const fs::path file = (base / path).lexically_normal();
    if (base.empty() || !file.string().starts_with(base.string()))
        return;
    const std::string ending = Format(".{0}", _kSaveFileExtension);
    const auto isSave = [&](std::string_view name) { return name.ends_with(ending) || name == file.filename(); };
    try {
        Files::DeleteUnfinishedWrites(file.parent_path(), isSave);
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

std::string FileSystemSaveProvider::GetUserFolderName(const GameLocalUser& user) const {
    return ToText(user.localID());
}

std::string FileSystemSaveProvider::ApplyBackwardsCompatToPath(const GameLocalUser* user,
                                                               const std::string& saveFileName) const {
    const std::string path = GetSaveFilePath(user, saveFileName);
    const std::string olderPath = GetSaveFilePath(nullptr, saveFileName);
    return !_fileSystemService->FileExists(path) && _fileSystemService->FileExists(olderPath) ? olderPath : path;
}

void PlayerPrefsSaveProvider::SaveInternal(const GameLocalUser*, const std::string& saveFileName,
                                           const Shared<GameData>& saveData, SaveCallback callback) {
    saveData->ToStringAsync([saveFileName, answer = AnswerSave(callback)](const std::optional<std::string>& text) {
        answer(text && Preferences::SetString(saveFileName, *text));
    });
}

void PlayerPrefsSaveProvider::LoadInternal(const GameLocalUser*, const std::string& saveFileName,
                                           LoadCallback callback) {
    if (Preferences::HasKey(saveFileName))
        AnswerLoad(Preferences::GetString(saveFileName), saveFileName, callback);
    else
        callback(LoadOperationResult(LoadOperationResultType::DoesNotExist));
}

void PlayerPrefsSaveProvider::DeleteInternal(const GameLocalUser*, const std::string& saveFileName,
                                             DeleteCallback callback) {
    if (Preferences::HasKey(saveFileName))
        AnswerDelete(callback)(Preferences::DeleteKey(saveFileName));
    else
        callback(DeleteOperationResult(DeleteOperationResultType::DoesNotExist));
}

void PlayerPrefsSaveProvider::CopyInternal(const GameLocalUser*, const std::string& saveFileName,
                                           const std::string& targetFileName, Action<> callback) {
    if (Preferences::HasKey(saveFileName))
        Preferences::SetString(targetFileName, Preferences::GetString(saveFileName));
    ActionHelper::FireAction(callback);
}

void NonPersistentSaveProvider::SaveInternal(const GameLocalUser*, const std::string& saveFileName,
                                             const Shared<GameData>& saveData, SaveCallback callback) {
    _saveData[saveFileName] = saveData;
    callback(SaveOperationResult(SaveOperationResultType::Success));
}

void NonPersistentSaveProvider::LoadInternal(const GameLocalUser*, const std::string& saveFileName,
                                             LoadCallback callback) {
    LoadOperationResult result(LoadOperationResultType::DoesNotExist);
    if (const Shared<GameData>* stored = _saveData.TryGet(saveFileName)) {
        result.loadResult = *stored ? LoadOperationResultType::Success : LoadOperationResultType::NoData;
        result.data = *stored;
    }
    callback(result);
}

void NonPersistentSaveProvider::DeleteInternal(const GameLocalUser*, const std::string& saveFileName,
                                               DeleteCallback callback) {
    callback(DeleteOperationResult(_saveData.erase(saveFileName) ? DeleteOperationResultType::Success
                                                                 : DeleteOperationResultType::DoesNotExist));
}

void NonPersistentSaveProvider::CopyInternal(const GameLocalUser*, const std::string& saveFileName,
                                             const std::string& targetFileName, Action<> callback) {
    if (const Shared<GameData>* stored = _saveData.TryGet(saveFileName))
        _saveData[targetFileName] = *stored ? GameData::Claim(**stored) : nullptr;
    ActionHelper::FireAction(callback);
}

} // namespace BrindleTools
