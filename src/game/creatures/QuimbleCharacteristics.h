#pragma once

#include "framework/state/Saveable.h"
#include "game/creatures/ActivityRecord.h"
#include "game/creatures/QuimbleStat.h"
#include "game/world/utility/Dictionaries.h"

#include <string_view>
#include <vector>

namespace Tarn {

class QuimbleDefaultCharacteristics;

/// One creature's stats, condition and history. It is also what a save keeps of the creature.
class QuimbleCharacteristics final : public Object, public ISaveableData {
    REFLECTED(QuimbleCharacteristics, Object, ISaveableData);

public:
    using CooldownListener = Action<ActivityRecordCategory>;

    BoolData isDead;
    BoolData isPaniced;
    FloatData panicTimeRemaining;
    BoolData onFire;
    FloatData onFireTimeRemaining;
    BoolData isCarrying;
    StringData isCarryingNameId;
    /// Where it last came to rest, and where it is put when the game is loaded.
    Vector3Data cachedPosition;
    StringData cachedInteractingWithUid;
    BoolData hasSickness;
    /// The seconds left, for just the categories that are on cooldown.
    ActivityRecordFloatDictionary activityCooldowns;
    ActivityRecordIntDictionary activityLifetimeCount;
    /// Since the last cooldown.
    ActivityRecordIntDictionary activityComboCount;

    /// For reading a save; `InitExisting` follows.
    QuimbleCharacteristics() = default;
    QuimbleCharacteristics(std::string nameId, std::string displayName, QuimbleDefaultCharacteristics& defaults);

    /// Binds it to its kind, and adds the stats that it lacks.
    void InitExisting(QuimbleDefaultCharacteristics& defaults);

    const std::string& uid() const { return _uid; }
    const std::string& nameId() const { return _nameId; }
    const std::string& displayName() const { return _displayName; }

    /// Each is empty for a kind that does not have it.
    Ref<QuimbleStat> foodPoints() const { return _foodPoints; }
    Ref<QuimbleStat> cleanPoints() const { return _cleanPoints; }
    Ref<QuimbleStat> healthPoints() const { return _healthPoints; }
    Ref<QuimbleStat> homedPoints() const { return _homedPoints; }
    Ref<QuimbleStat> playPoints() const { return _playPoints; }
    Ref<QuimbleStat> mitosisPoints() const { return _mitosisPoints; }
    Ref<QuimbleStat> speed() const { return _speed; }
    Ref<QuimbleStat> GetStat(std::string_view name) const;
    const std::vector<Own<QuimbleStat>>& stats() const { return _stats; }
    void TickStats(float dt);

    /// Counts it, and starts its cooldown if one is due.
    void RecordActivity(ActivityRecordCategory category);
    bool IsOnCooldown(ActivityRecordCategory category) const { return activityCooldowns.contains(category); }
    /// A time that is not positive ends the cooldown.
    void SetCooldown(ActivityRecordCategory category, float time);
    void TickCooldowns(float dt);
    /// A listener hears when the category's cooldown is set, and when it is over.
    void AddCooldownEventListener(ActivityRecordCategory category, CooldownListener callback);
    void RemoveCooldownEventListener(ActivityRecordCategory category, const CooldownListener& callback);

    std::string key() const override { return "QuimbleCharacteristics"; }
    const Type& injectionType() const override;

private:
    void FireActivityCooldownEvents(ActivityRecordCategory category) const;

    std::vector<Own<QuimbleStat>> _stats;
    std::string _uid;
    std::string _nameId;
    std::string _displayName;

    Ref<QuimbleDefaultCharacteristics> _config;
    Ref<QuimbleStat> _foodPoints;
    Ref<QuimbleStat> _cleanPoints;
    Ref<QuimbleStat> _healthPoints;
    Ref<QuimbleStat> _homedPoints;
    Ref<QuimbleStat> _playPoints;
    Ref<QuimbleStat> _mitosisPoints;
    Ref<QuimbleStat> _speed;
    OrderedMap<ActivityRecordCategory, Event<ActivityRecordCategory>> _onActivityCooldown;
};

} // namespace Tarn
