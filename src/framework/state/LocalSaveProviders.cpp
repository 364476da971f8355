/*
 * Keeps saves in one of three places: files, the engine's preferences, or memory. Each provider
 * answers its callback with a result object, and failures of files and arguments are turned into
 * such results instead of reaching the caller as exceptions. The two that store text convert the
 * tree first and then write it, and their loads share one helper that parses on a worker. The file
 * provider also works out paths, falls back on an older location and clears up unfinished writes
 * before a load. The one in memory stores the trees themselves and has nothing to convert.
 */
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

/// The answer of `work`, or the failure that it threw, with the system's code and reason. The one who is told of a
/// failure tells of it, once.
template <class Result, class ResultType>
Result Attempted(const auto& work) {
    // Only these two kinds of exception become results; others pass through to the caller. The
    // system's code is kept only for a FileError, since an InvalidArgument brings just its
    // message.
    try {
        return work();
    } catch (const FileError& error) {
        return Result(ResultType::UnknownFailure, error.what(), ToText(error.systemCode));
    } catch (const InvalidArgument& error) {
        return Result(ResultType::UnknownFailure, error.what());
    }
}

constexpr std::string_view kUnwritable = "The save data could not be written as text.";

/// Answers with the tree of a stored text, which a worker parses. `origin` names the text in the answer.
void AnswerLoad(std::string text, std::string origin, LoadCallback callback) {
    // Something is stored here but it is empty, which is a different answer from DoesNotExist. The
    // callback then runs before this function returns, with no worker involved.
    if (text.empty()) {
        callback(LoadOperationResult(LoadOperationResultType::NoData));
        return;
    }
    // The worker owns both strings, because the caller may return before the parsing is done.
    ThreadHelper::Run([text = std::move(text),
                       origin = std::move(origin)] { return std::optional(LoadOperationResult::Parse(text, origin)); },
                      [callback](const std::optional<LoadOperationResult>& result) {
                          // Without an answer from the worker, the callback still gets a failure,
                          // so that whoever waits for the load is not left without a reply.
                          callback(result.value_or(LoadOperationResult(LoadOperationResultType::UnknownFailure)));
                      });
}

} // namespace

DESCRIBE(FileSystemSaveProvider) {}
DESCRIBE(PlayerPrefsSaveProvider) {}
DESCRIBE(NonPersistentSaveProvider) {}

void FileSystemSaveProvider::SaveInternal(const GameLocalUser* user, const std::string& saveFileName,
                                          const Shared<GameData>& saveData, SaveCallback callback) {
    // The path is worked out now, while `user` is known to be valid. The lambda that runs after
    // the conversion holds only the finished path and not the pointer.
    saveData->ToByteArrayAsync(
        Bind(this, [this, path = GetSaveFilePath(user, saveFileName),
                    callback](const std::optional<GameData::Bytes>& bytes) { callback(Write(path, bytes)); }));
}

void FileSystemSaveProvider::SaveInternalSync(const GameLocalUser* user, const std::string& saveFileName,
                                              const Shared<GameData>& saveData, SaveCallback callback) {
    // Conversion, writing and callback all happen before this returns. The answers are the same as
    // those of the asynchronous save, since both end in Write.
    callback(Write(GetSaveFilePath(user, saveFileName), saveData->ToByteArray()));
}

SaveOperationResult FileSystemSaveProvider::Write(const std::string& path,
                                                  const std::optional<GameData::Bytes>& bytes) const {
    if (!bytes)
        return SaveOperationResult(SaveOperationResultType::UnknownFailure, std::string(kUnwritable));
    // The callers pass the finished result to the callback outside of Attempted, so an exception
    // from the callback is not mistaken for a failed write.
    return Attempted<SaveOperationResult, SaveOperationResultType>([&] {
        _fileSystemService->WriteQuietly(path, *bytes, FileMode::Create);
        return SaveOperationResult(SaveOperationResultType::Success);
    });
}

void FileSystemSaveProvider::LoadInternal(const GameLocalUser* user, const std::string& saveFileName,
                                          LoadCallback callback) {
    std::string path;
    std::optional<std::string> uncleaned;
    std::optional<GameData::Bytes> bytes;
    // The lambda can only return a status, so the path, the bytes and the trouble with the cleanup
    // are left in the variables above. The cleanup comes before the test for the file, so it also
    // runs when there is no such save. Success here means only that the bytes were read; the final
    // answer then comes from AnswerLoad.
    const LoadOperationResult found = Attempted<LoadOperationResult, LoadOperationResultType>([&] {
        path = ApplyBackwardsCompatToPath(user, saveFileName);
        uncleaned = DeleteUnfinishedSaves(path);
        if (!_fileSystemService->FileExists(path))
            return LoadOperationResult(LoadOperationResultType::DoesNotExist);
        bytes = _fileSystemService->ReadQuietly(path);
        return LoadOperationResult(LoadOperationResultType::Success);
    });
    // A folder out of reach is told of once, as the reason why the save could not be read.
    if (uncleaned && found.loadResult != LoadOperationResultType::UnknownFailure)
        Log::Warning(*uncleaned);
    // An empty file still yields bytes and is answered as NoData by AnswerLoad. If reading threw,
    // there are no bytes, and `found` carries the reason.
    if (bytes)
        AnswerLoad(std::string(Strings::AsText(*bytes)), path, callback);
    else
        callback(found);
}

void FileSystemSaveProvider::DeleteInternal(const GameLocalUser* user, const std::string& saveFileName,
                                            DeleteCallback callback) {
    callback(Attempted<DeleteOperationResult, DeleteOperationResultType>([&] {
        // The path is resolved as for a load, so the file that goes is the one that a load would
        // have read.
        const std::string path = ApplyBackwardsCompatToPath(user, saveFileName);
        const bool isGone = _fileSystemService->FileExists(path) && _fileSystemService->DeleteQuietly(path);
        return DeleteOperationResult(isGone ? DeleteOperationResultType::Success
                                            : DeleteOperationResultType::DoesNotExist);
    }));
}

void FileSystemSaveProvider::CopyInternal(const GameLocalUser* user, const std::string& saveFileName,
                                          const std::string& targetFileName, SaveCallback callback) {
    // The copy is made while the arguments are evaluated, so it is finished or has failed before
    // the callback fires.
    ActionHelper::FireAction(callback, Attempted<SaveOperationResult, SaveOperationResultType>([&] {
                                 _fileSystemService->CopyQuietly(GetSaveFilePath(user, saveFileName),
                                                                 GetSaveFilePath(user, targetFileName));
                                 return SaveOperationResult(SaveOperationResultType::Success);
                             }));
}

std::string FileSystemSaveProvider::GetSaveFilePath(const GameLocalUser* user, const std::string& saveFileName) const {
    // A name with a dot skips the folder, the user and the ending: "slot1.bak" stays as it is.
    // Otherwise "slot1" becomes "saves/42/slot1.bts" for a user whose folder is "42", and
    // "saves/slot1.bts" without a user or with a blank folder name.
    if (Strings::Contains(saveFileName, "."))
        return saveFileName;
    const std::string folder = user ? GetUserFolderName(*user) : std::string();
    return Format("saves/{0}{1}.{2}", Strings::IsBlank(folder) ? "" : folder + "/", saveFileName, _kSaveFileExtension);
}

std::optional<std::string> FileSystemSaveProvider::DeleteUnfinishedSaves(const std::string& path) const {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(_fileSystemService->baseDirectory()).lexically_normal();
    const fs::path file = (base / path).lexically_normal();
    // A name with a dot is used as a path, so it may hold ".." or be absolute, in which case
    // joining it drops the base. The cleanup is skipped if the normalised path does not begin with
    // the text of the base, or if there is no base.
    if (base.empty() || !file.string().starts_with(base.string()))
        return std::nullopt;
    const std::string ending = Format(".{0}", _kSaveFileExtension);
    // The second test covers a save whose own name has another ending, such as "slot1.bak", as
    // names with a dot are taken unchanged.
    const auto isSave = [&](std::string_view name) { return name.ends_with(ending) || name == file.filename(); };
    // A cleanup that fails hands its reason back instead of throwing, so that the load can still
    // try to read the save.
    try {
        Files::DeleteUnfinishedWrites(file.parent_path(), isSave);
        return std::nullopt;
    } catch (const FileError& error) {
        return error.what();
    }
}

std::string FileSystemSaveProvider::GetUserFolderName(const GameLocalUser& user) const {
    // Saves are looked up under this text, so it must stay the same for a user from one run to the
    // next, or their earlier files are not found.
    return ToText(user.localID());
}

std::string FileSystemSaveProvider::ApplyBackwardsCompatToPath(const GameLocalUser* user,
                                                               const std::string& saveFileName) const {
    const std::string path = GetSaveFilePath(user, saveFileName);
    const std::string olderPath = GetSaveFilePath(nullptr, saveFileName);
    // The user's own file wins whenever it exists. If "saves/42/slot1.bts" is missing but
    // "saves/slot1.bts" is there, the latter is used; if both are missing, the first path is the
    // answer. Without a user, or for a name with a dot, the two paths are equal and the disk is
    // not asked.
    return olderPath != path && !_fileSystemService->FileExists(path) && _fileSystemService->FileExists(olderPath)
               ? olderPath
               : path;
}

void PlayerPrefsSaveProvider::SaveInternal(const GameLocalUser*, const std::string& saveFileName,
                                           const Shared<GameData>& saveData, SaveCallback callback) {
    // The name is captured by value because the text may arrive after this call has returned. The
    // lambda does not use `this`, so it does not depend on the provider still being there.
    saveData->ToStringAsync([saveFileName, callback](const std::optional<std::string>& text) {
        if (!text) {
            callback(SaveOperationResult(SaveOperationResultType::UnknownFailure, std::string(kUnwritable)));
            return;
        }
        callback(Attempted<SaveOperationResult, SaveOperationResultType>([&] {
            Preferences::SetStringQuietly(saveFileName, *text);
            return SaveOperationResult(SaveOperationResultType::Success);
        }));
    });
}

void PlayerPrefsSaveProvider::LoadInternal(const GameLocalUser*, const std::string& saveFileName,
                                           LoadCallback callback) {
    // Preferences that cannot be read are no sign that nothing is saved.
    std::optional<std::string> text;
    const LoadOperationResult found = Attempted<LoadOperationResult, LoadOperationResultType>([&] {
        text = Preferences::GetStringQuietly(saveFileName);
        // This is the answer only if no text came back. With a text, `found` is ignored, and if
        // the reading threw, it holds the failure instead.
        return LoadOperationResult(LoadOperationResultType::DoesNotExist);
    });
    if (text)
        AnswerLoad(std::move(*text), saveFileName, callback);
    else
        callback(found);
}

void PlayerPrefsSaveProvider::DeleteInternal(const GameLocalUser*, const std::string& saveFileName,
                                             DeleteCallback callback) {
    callback(Attempted<DeleteOperationResult, DeleteOperationResultType>([&] {
        // Looking first is what tells a missing key from a deleted one. If the look itself throws,
        // the answer is a failure and not DoesNotExist.
        if (!Preferences::GetStringQuietly(saveFileName))
            return DeleteOperationResult(DeleteOperationResultType::DoesNotExist);
        Preferences::DeleteKeyQuietly(saveFileName);
        return DeleteOperationResult(DeleteOperationResultType::Success);
    }));
}

void PlayerPrefsSaveProvider::CopyInternal(const GameLocalUser*, const std::string& saveFileName,
                                           const std::string& targetFileName, SaveCallback callback) {
    ActionHelper::FireAction(callback, Attempted<SaveOperationResult, SaveOperationResultType>([&] {
                                 // Without a text under the source name, the target is left as it
                                 // was and the answer is still Success.
                                 if (const std::optional<std::string> text =
                                         Preferences::GetStringQuietly(saveFileName))
                                     Preferences::SetStringQuietly(targetFileName, *text);
                                 return SaveOperationResult(SaveOperationResultType::Success);
                             }));
}

void NonPersistentSaveProvider::SaveInternal(const GameLocalUser*, const std::string& saveFileName,
                                             const Shared<GameData>& saveData, SaveCallback callback) {
    // The tree is shared, not copied, so a later change by whoever else holds it also changes what
    // is saved.
    _saveData[saveFileName] = saveData;
    callback(SaveOperationResult(SaveOperationResultType::Success));
}

void NonPersistentSaveProvider::LoadInternal(const GameLocalUser*, const std::string& saveFileName,
                                             LoadCallback callback) {
    LoadOperationResult result(LoadOperationResultType::DoesNotExist);
    // There are two levels of absence: no entry under the name is DoesNotExist, while an entry
    // that holds a null tree is NoData. A successful load hands out the stored tree itself, which
    // the caller then shares with this provider.
    if (const Shared<GameData>* stored = _saveData.TryGet(saveFileName)) {
        result.loadResult = *stored ? LoadOperationResultType::Success : LoadOperationResultType::NoData;
        result.data = *stored;
    }
    callback(result);
}

void NonPersistentSaveProvider::DeleteInternal(const GameLocalUser*, const std::string& saveFileName,
                                               DeleteCallback callback) {
    // The number of erased entries, 0 or 1, decides the answer.
    callback(DeleteOperationResult(_saveData.erase(saveFileName) ? DeleteOperationResultType::Success
                                                                 : DeleteOperationResultType::DoesNotExist));
}

void NonPersistentSaveProvider::CopyInternal(const GameLocalUser*, const std::string& saveFileName,
                                             const std::string& targetFileName, SaveCallback callback) {
    // The right side of the assignment is evaluated first, so `stored` is read before a new entry
    // for the target can move what it points to. A null tree is carried over as null, and a
    // missing source changes nothing.
    if (const Shared<GameData>* stored = _saveData.TryGet(saveFileName))
        _saveData[targetFileName] = *stored ? GameData::Claim(**stored) : nullptr;
    ActionHelper::FireAction(callback, SaveOperationResult(SaveOperationResultType::Success));
}

} // namespace BrindleTools
