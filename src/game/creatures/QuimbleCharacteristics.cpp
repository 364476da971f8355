/*
 * Keeps one creature's stats together with its activity counts and cooldowns. InitExisting ties
 * the stats to the kind's configs and sets _config, which RecordActivity reads, so it has to run
 * before the first activity is recorded. RecordActivity counts and may start a cooldown, and
 * TickCooldowns wears it down. Starting and ending both pass through SetCooldown, which is where
 * listeners get told.
 */
#include "game/creatures/QuimbleCharacteristics.h"

#include "engine/core/Describe.h"
#include "engine/core/Guid.h"
#include "game/creatures/QuimbleDefaultCharacteristics.h"
#include "game/creatures/QuimbleManager.h"

namespace Tarn {

// The config and the stat shortcuts are not described here because InitExisting sets them again
// after loading. Listeners are not described either.
DESCRIBE(QuimbleCharacteristics) {
    type.Field("_stats", &QuimbleCharacteristics::_stats)
        .Field("_uid", &QuimbleCharacteristics::_uid)
        .Field("_nameId", &QuimbleCharacteristics::_nameId)
        .Field("_displayName", &QuimbleCharacteristics::_displayName)
        .PublicField("isDead", &QuimbleCharacteristics::isDead)
        .PublicField("isPaniced", &QuimbleCharacteristics::isPaniced)
        .PublicField("panicTimeRemaining", &QuimbleCharacteristics::panicTimeRemaining)
        .PublicField("onFire", &QuimbleCharacteristics::onFire)
        .PublicField("onFireTimeRemaining", &QuimbleCharacteristics::onFireTimeRemaining)
        .PublicField("isCarrying", &QuimbleCharacteristics::isCarrying)
        .PublicField("isCarryingNameId", &QuimbleCharacteristics::isCarryingNameId)
        .PublicField("cachedPosition", &QuimbleCharacteristics::cachedPosition)
        .PublicField("cachedInteractingWithUid", &QuimbleCharacteristics::cachedInteractingWithUid)
        .PublicField("hasSickness", &QuimbleCharacteristics::hasSickness)
        .PublicField("activityCooldowns", &QuimbleCharacteristics::activityCooldowns)
        .PublicField("activityLifetimeCount", &QuimbleCharacteristics::activityLifetimeCount)
        .PublicField("activityComboCount", &QuimbleCharacteristics::activityComboCount);
}

QuimbleCharacteristics::QuimbleCharacteristics(std::string nameId, std::string displayName,
                                               QuimbleDefaultCharacteristics& defaults)
    : _uid(Guid::New().ToString()), _nameId(std::move(nameId)), _displayName(std::move(displayName)) {
    // A category whose starting time is zero gets no entry, so it is free from the start.
    for (const auto& [category, rule] : defaults.activityRecordConfigs)
        SetCooldown(category, rule.startingCooldownTimeSeconds);
    InitExisting(defaults);
}

const Type& QuimbleCharacteristics::injectionType() const {
    return TypeOf<QuimbleManager>();
}

void QuimbleCharacteristics::InitExisting(QuimbleDefaultCharacteristics& defaults) {
    _config = defaults;
    // A damaged save may hold a null in place of a stat.
    std::erase_if(_stats, [](const Own<QuimbleStat>& stat) { return !stat; });
    // Stats that are already there keep their object and are tied to the config again. If a save
    // holds speed and foodPoints and the kind also lists playPoints, only playPoints is made new.
    for (const Ref<BaseStatConfig>& config : defaults.statConfigs) {
        if (const Ref<QuimbleStat> stat = GetStat(config->nameId))
            stat->InitExisting(*config);
        else
            _stats.push_back(Make<QuimbleStat>(*config));
    }

    // Looked up after the loop, so that stats added just now are found too.
    _speed = GetStat("speed");
    _foodPoints = GetStat("foodPoints");
    _playPoints = GetStat("playPoints");
    _cleanPoints = GetStat("cleanPoints");
    _healthPoints = GetStat("healthPoints");
    _homedPoints = GetStat("homedPoints");
    _mitosisPoints = GetStat("mitosisPoints");
    // Health runs only during sickness, so the tick has to be brought into line with the loaded
    // flag.
    if (_healthPoints)
        _healthPoints->setTickEnabled(hasSickness);
}

Ref<QuimbleStat> QuimbleCharacteristics::GetStat(std::string_view name) const {
    for (const Own<QuimbleStat>& stat : _stats) {
        if (stat->NameId() == name)
            return stat;
    }
    return nullptr;
}

void QuimbleCharacteristics::TickStats(float dt) {
    for (const Own<QuimbleStat>& stat : _stats)
        stat->Tick(dt);
}

// With a comboCount of 3 and a cooldown of 10 seconds, the first two calls leave the combo at 1
// and 2 and return. The third sets it back to 0 and starts the 10 seconds.
void QuimbleCharacteristics::RecordActivity(ActivityRecordCategory category) {
    int& lifetimeCount = activityLifetimeCount[category];
    lifetimeCount = Math::SaturatingAdd(lifetimeCount, 1);

    const ActivityRecordConfig* rule = _config->activityRecordConfigs.TryGet(category);
    // Without a rule or a positive cooldown time only the lifetime count moves, and the combo is
    // left alone.
    if (!rule || !(rule->cooldownTimeSeconds > 0))
        return;
    if (rule->useComboCountBeforeCooldown) {
        int& combo = activityComboCount[category];
        combo = Math::SaturatingAdd(combo, 1);
        if (combo < rule->comboCount)
            return;
        // Reset before the listeners are told, so an activity recorded by one of them begins a new
        // combo.
        combo = 0;
    }
    SetCooldown(category, rule->cooldownTimeSeconds);
}

// The new time replaces what was left and is not added to it.
void QuimbleCharacteristics::SetCooldown(ActivityRecordCategory category, float time) {
    if (time > 0)
        activityCooldowns[category] = time;
    else
        activityCooldowns.erase(category);
    // Comes after the change, so a listener that asks IsOnCooldown gets the new answer. It also
    // fires when there was no cooldown to end.
    FireActivityCooldownEvents(category);
}

void QuimbleCharacteristics::TickCooldowns(float dt) {
    for (const ActivityRecordCategory category : activityCooldowns.Keys()) {
        // An earlier category's listener may have ended this one.
        float* remaining = activityCooldowns.TryGet(category);
        if (!remaining)
            continue;
        *remaining -= dt;
        // Time past the end is dropped: with 0.1 seconds left and a dt of 0.25, the cooldown
        // simply ends.
        if (*remaining <= 0)
            SetCooldown(category, 0);
    }
}

void QuimbleCharacteristics::AddCooldownEventListener(ActivityRecordCategory category, CooldownListener callback) {
    _onActivityCooldown[category].Add(std::move(callback));
}

void QuimbleCharacteristics::RemoveCooldownEventListener(ActivityRecordCategory category,
                                                         const CooldownListener& callback) {
    // Looking up with TryGet avoids adding an empty entry for a category nobody listens to.
    if (auto* listeners = _onActivityCooldown.TryGet(category))
        listeners->Remove(callback);
}

void QuimbleCharacteristics::FireActivityCooldownEvents(ActivityRecordCategory category) const {
    if (const auto* listeners = _onActivityCooldown.TryGet(category))
        listeners->Fire(category);
}

} // namespace Tarn
