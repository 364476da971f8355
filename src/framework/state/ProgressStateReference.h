#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BTID.h"

#include <optional>
#include <string>

namespace BrindleTools {

class ProgressManager;
class ProgressMap;

/// Names one state of one progress map. Content writes it as "MAP#State".
class ProgressStateReference {
    REFLECTED(ProgressStateReference);

public:
    ProgressStateReference() = default;
    ProgressStateReference(std::string progressMapId, BTID progressState);

    const std::string& progressMapId() const { return _progressMapId; }
    void setProgressMapId(std::string progressMapId) { _progressMapId = std::move(progressMapId); }
    BTID progressStateId() const { return BTID::ConvertLegacyId(_progressState, _progressStateId); }
    void setProgressStateId(BTID progressStateId);
    bool isLinked() const { return !_progressMapId.empty() && progressStateId().isValid(); }

    /// Null when it is not linked, and with an error when the asset service has no such map.
    ProgressMap* GetProgressMap() const;
    std::optional<std::string> GetProgressStateName() const;

    /// These ask the running game's manager unless they are given one, and are false when there is none. For a
    /// reference that is not linked the first two are true.
    bool IsInState(Ref<ProgressManager> progressManager = {}) const;
    bool HasBeenToState(Ref<ProgressManager> progressManager = {}) const;
    /// Whether the map can go there in one step.
    bool IsTransitionValid(Ref<ProgressManager> progressManager = {}) const;

    friend bool operator==(const ProgressStateReference& a, const ProgressStateReference& b) {
        return a._progressMapId == b._progressMapId && a.progressStateId() == b.progressStateId();
    }

private:
    std::string _progressMapId;
    /// The older form of the state's id, a text to hash.
    mutable std::string _progressState;
    mutable BTID _progressStateId;
};

} // namespace BrindleTools
