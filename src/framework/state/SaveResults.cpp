/*
 * Builds load results from stored text and writes the error lines of the three result types.
 * Parsing itself logs nothing: it puts the reason into the result, and whoever receives that
 * decides whether to call LogError.
 */
#include "framework/state/SaveResults.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/state/GameData.h"

namespace BrindleTools {

// The order of the enumerators carries meaning: isError() counts everything from CorruptedData on
// as a failure, so Duplicate is none.
DESCRIBE_ENUM(SaveOperationResultType, Success, Duplicate, CorruptedData, InsufficientStorage, NotMounted,
              UserCancelled, UnknownFailure);
DESCRIBE_ENUM(LoadOperationResultType, Success, Duplicate, DoesNotExist, CorruptedData, NoData, NotMounted,
              InsufficientStorage, UserCancelled, UnknownFailure);
// Failures start at NotMounted here, so deleting what does not exist is no error.
DESCRIBE_ENUM(DeleteOperationResultType, Success, Duplicate, DoesNotExist, NotMounted, UserCancelled, UnknownFailure);

void SaveOperationResult::LogError() const {
    Log::Error(Format("Save Error! Error code: {0} Error message: {1}", message.btErrorCode, message.btSystemMessage));
}

// An unreadable "slot1" gives the message "slot1: " followed by the reason, and leaves data unset.
LoadOperationResult LoadOperationResult::Parse(std::string_view text, std::string_view saveFileName) {
    Shared<GameData> tree = GameData::Claim();
    // The one who is told of the result writes the line, so that it is written once.
    if (const std::optional<std::string> reason = tree->DeserializeSave(text))
        return LoadOperationResult(LoadOperationResultType::CorruptedData, Format("{0}: {1}", saveFileName, *reason));
    LoadOperationResult result(LoadOperationResultType::Success);
    result.data = std::move(tree);
    return result;
}

void LoadOperationResult::LogError() const {
    Log::Error(Format("Load Error! Error code: {0} Error message: {1}", message.btErrorCode, message.btSystemMessage));
}

void DeleteOperationResult::LogError() const {
    Log::Error(
        Format("Delete Error! Error code: {0} Error message: {1}", message.btErrorCode, message.btSystemMessage));
}

} // namespace BrindleTools
