#pragma once

#include "engine/core/Pending.h"
#include "engine/core/Routine.h"
#include "framework/instancing/IGameController.h"
#include "framework/state/SaveResults.h"

#include <functional>
#include <optional>

namespace BrindleTools {

class ISaveService;

/// Loads a file, and while it cannot be read asks what to do about it: try again, delete it or keep it.
namespace LoadOrAsk {

/// How one caller asks about a file that it cannot read.
struct Question {
    /// Asks whoever decides about the failure, which the log has told of already. Answers once.
    Action<const LoadOperationResult&, Action<LoadErrorAnswer>> ask;
    /// What becomes of a file that the player gave up but that could not be deleted: `Retry` loads it and asks again,
    /// `Keep` leaves it unread, and `Delete` gives it up all the same.
    LoadErrorAnswer undeleted = LoadErrorAnswer::Keep;
    /// Why a file that was read is of no use to the caller, or nothing when it is. May be empty.
    std::function<std::optional<std::string>(const GameData&)> findFault;
    /// The answer that another question about the same file waits for, if one is open: a load that has not asked yet
    /// then asks nothing, and loads again once the answer is there. May be empty.
    std::function<std::optional<Pending<LoadErrorAnswer>>()> findOpenQuestion;
    /// How many questions about the same file have been settled. A load that has not asked, and whose read began
    /// before one was settled, reads again what the answer left. May be empty.
    std::function<int()> settledQuestions;
    /// Whether the file was kept unread, unasked, for just this failure when it was last read: a load that fails so
    /// again keeps it as it is and says nothing more, since nobody could act on it. May be empty.
    std::function<bool(const LoadOperationResult&)> isKeptFor;
};

struct Outcome {
    /// What was read: `Success`, `DoesNotExist` or `NoData`. After an answer, the failure that was asked about.
    LoadOperationResult result;
    /// Empty when the file was read. `Delete` when it is gone or given up, `Keep` when it stays as it is, unread.
    std::optional<LoadErrorAnswer> answer;
};

/// Ends once the file has been read or settled. A superseded load loads again.
Routine IELoad(Ref<ISaveService> saves, Shared<GameLocalUser> user, std::string fileName, Question question,
               Pending<Outcome> outcome);

} // namespace LoadOrAsk
} // namespace BrindleTools
