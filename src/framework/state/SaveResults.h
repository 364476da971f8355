#pragma once

#include "engine/core/Action.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/Prelude.h"

#include <cstdint>
#include <string>
#include <vector>

namespace BrindleTools {

class GameData;

struct OperationMessage {
    std::string btSystemMessage;
    std::string btErrorCode;
};

enum class SaveOperationResultType {
    Success,
    /// A later request for the same name took its place, and it was not run.
    Duplicate,
    CorruptedData,
    InsufficientStorage,
    NotMounted,
    UserCancelled,
    UnknownFailure,
};

enum class LoadOperationResultType {
    Success,
    /// A later request for the same name took its place, and it was not run.
    Duplicate,
    DoesNotExist,
    /// What is stored is no readable text.
    CorruptedData,
    /// What is stored is empty. Never the answer for a save that could not be read.
    NoData,
    NotMounted,
    InsufficientStorage,
    UserCancelled,
    UnknownFailure,
};

enum class DeleteOperationResultType { Success, Duplicate, DoesNotExist, NotMounted, UserCancelled, UnknownFailure };

struct SaveOperationResult {
    explicit SaveOperationResult(SaveOperationResultType type, std::string systemMessage = {},
                                 std::string errorCode = "0")
        : message{std::move(systemMessage), std::move(errorCode)}, saveResult(type) {}

    bool isError() const { return saveResult >= SaveOperationResultType::CorruptedData; }
    /// Writes the "Save Error!" line.
    void LogError() const;

    OperationMessage message;
    SaveOperationResultType saveResult;
    std::int64_t dataSizeBytes = 0;
    /// Whatever else a back end has to say.
    OrderedMap<std::string, Value> results;
};

struct LoadOperationResult {
    explicit LoadOperationResult(LoadOperationResultType type, std::string systemMessage = {},
                                 std::string errorCode = "0")
        : message{std::move(systemMessage), std::move(errorCode)}, loadResult(type) {}

    /// `Success` with the tree at the top of a stored text, or `CorruptedData` with the save's name and why its
    /// text cannot be read, also for a text without a tree. Any thread may call it.
    static LoadOperationResult Parse(std::string_view text, std::string_view saveFileName);

    /// Whether it is certain that nothing is saved under the name.
    bool isEmpty() const {
        return loadResult == LoadOperationResultType::DoesNotExist || loadResult == LoadOperationResultType::NoData;
    }
    /// Writes the "Load Error!" line.
    void LogError() const;

    OperationMessage message;
    LoadOperationResultType loadResult;
    std::vector<std::uint8_t> rawData;
    /// Only with `Success`.
    Shared<GameData> data;
    OrderedMap<std::string, Value> results;
};

struct DeleteOperationResult {
    explicit DeleteOperationResult(DeleteOperationResultType type, std::string systemMessage = {},
                                   std::string errorCode = "0")
        : message{std::move(systemMessage), std::move(errorCode)}, deleteResult(type) {}

    /// Whether what was stored may still be there.
    bool isError() const { return deleteResult >= DeleteOperationResultType::NotMounted; }
    /// Writes the "Delete Error!" line.
    void LogError() const;

    OperationMessage message;
    DeleteOperationResultType deleteResult;
    OrderedMap<std::string, Value> results;
};

using SaveCallback = Action<const SaveOperationResult&>;
using LoadCallback = Action<const LoadOperationResult&>;
using DeleteCallback = Action<const DeleteOperationResult&>;

} // namespace BrindleTools
