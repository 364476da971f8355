#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Geometry.h"
#include "engine/navigation/GridNode.h"
#include "framework/state/SharedVariableReference.h"
#include "game/creatures/ActivityRecord.h"
#include "game/creatures/QuimbleDefaultCharacteristics.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

class BaseQuimbleState;
class CurrencyData;
class IWorldInteractable;
class Quimble;

enum class StatModifyType { Delta = 0, Set = 1 };

/// A change that an activity makes to one of a creature's stats.
struct StatModification {
    REFLECTED(StatModification);

    Ref<BaseStatConfig> stat;
    StatModifyType valueType = StatModifyType::Delta;
    int value = 0;
};

/// What designers set of an activity. It makes the state in which a creature carries that out.
class QuimbleBaseAction : public Asset {
    REFLECTED(QuimbleBaseAction, Asset);

public:
    Ref<CurrencyData> currencyEarnedOnSuccess;
    std::int64_t amountEarnedOnSuccess = 0;
    ActivityRecordCategory activityRecordCategory = ActivityRecordCategory::None;
    /// Counts the times that any creature has done it.
    SharedIntReference globalActivityCompleteVariable;
    /// Only the sponge bath applies these.
    std::vector<StatModification> statModificationsOnStart;
    std::vector<StatModification> statModificationsOnSuccess;
    bool moveAwayAfterSuccess = true;
    /// The first that the creature qualifies for comes next, however this one has ended.
    std::vector<QuimblePassiveAction> chainActions;
    QuimblePassiveAction onFailedToPathReaction;
    Ref<Murmel::AudioAsset> onActionSound;
    /// Otherwise several may share a position.
    bool oneQuimblePerInteractionTile = false;

    virtual std::string_view stateId() const = 0;
    /// Where creatures stand for it: by default in an item's doorways, or else beside it.
    virtual std::vector<Vector3> GeneratePositionsForActivity(IWorldInteractable& source, const Bounds& bounds,
                                                              int positionCount);
    /// Whether a creature whose path stops short tries once more, for the very point.
    virtual bool allowLerpToFinalPositions() const { return false; }
    virtual Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) = 0;

protected:
    static std::vector<Vector3> PositionsOf(const std::vector<GridNode>& nodes);
};

/// An activity that starts when every place is taken and all have arrived.
class QuimbleGroupAction : public QuimbleBaseAction {
    REFLECTED(QuimbleGroupAction, QuimbleBaseAction);

public:
    /// The seconds that they wait for more while nobody is on the way.
    float timeoutDuration = 0;
    /// With fewer it neither starts nor goes on.
    int minStartingCount = 2;
};

} // namespace Tarn
