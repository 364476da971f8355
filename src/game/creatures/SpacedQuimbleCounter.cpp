/*
 * Keeps the tally of creatures shown to the player, from the shots saved in the config and the
 * growth of those in space. Init picks the phase from the saved shots; a shot then runs BeginShot
 * before CountShot, and Update drives the growth until the maximum is reached. The phase decides
 * which of these steps take effect and what GetCount returns.
 */
#include "game/creatures/SpacedQuimbleCounter.h"

#include "engine/core/Describe.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/world/structures/WorldStructureOrbitalCannon.h"

namespace Tarn {

using enum QuimbleCounterBehavior;

namespace {

constexpr std::int64_t kLargestCount = 2'147'483'646;
constexpr std::int64_t kBeyondCounting = -1;
constexpr float kStepSeconds = 0.1F;

} // namespace

DESCRIBE_ENUM(QuimbleCounterBehavior, BeforeFirstSpacedQuimble, AfterFirstSpacedQuimble, AfterQuimbleCounterMaxedOut);

void SpacedQuimbleCounter::Init(QuimbleManagerConfig& config) {
    _config = config;
    const int shots = config.quimblesSpacedCountVariable.value();
    if (shots == 0)
        _counterBehavior = BeforeFirstSpacedQuimble;
    else
        _counterBehavior =
            shots < config.maxQuimbryCounterNumber ? AfterFirstSpacedQuimble : AfterQuimbleCounterMaxedOut;
}

void SpacedQuimbleCounter::BeginShot(WorldStructureOrbitalCannon& cannon, int activeCount) {
    _cannon = cannon;
    // CountShot has yet to run for this shot, so a saved 0 marks the very first one.
    if (_config->quimblesSpacedCountVariable.value() == 0) {
        _counterBehavior = AfterFirstSpacedQuimble;
    } else if (_spacedQuimblesDisplayCount + activeCount < _config->maxQuimbryCounterNumber) {
        if (_spacedQuimblesDisplayCount == _config->spacedQuimblesThreshold1)
            cannon.FireThreshold1Event();
        else if (_spacedQuimblesDisplayCount == _config->spacedQuimblesThreshold2)
            cannon.FireThreshold2Event();
    }
}

void SpacedQuimbleCounter::CountShot() {
    const SharedIntReference& shots = _config->quimblesSpacedCountVariable;
    if (_counterBehavior != AfterQuimbleCounterMaxedOut)
        shots.setValue(Math::SaturatingAdd(shots.value(), 1));
}

void SpacedQuimbleCounter::Update(float dt, int activeCount) {
    // After a load the phase can already be AfterFirstSpacedQuimble, yet nothing grows until a
    // cannon fires, since only BeginShot sets _cannon.
    if (_counterBehavior != AfterFirstSpacedQuimble || !_cannon || _cannon->CounterIsPaused())
        return;

    _elapsedTimeSinceLastSpacedQuimbleCountIncrement += dt;
    if (_elapsedTimeSinceLastSpacedQuimbleCountIncrement > kStepSeconds) {
        _elapsedTimeSinceLastSpacedQuimbleCountIncrement = 0;
        Multiply();
    }
    if (GetCount(activeCount) >= _config->maxQuimbryCounterNumber)
        MaxOut();
}

std::int64_t SpacedQuimbleCounter::GetCount(int activeCount) const {
    // The first operand has 64 bits, so the sum can pass the range of int without overflowing.
    const std::int64_t total = _spacedQuimblesDisplayCount + activeCount + _config->quimblesSpacedCountVariable.value();
    if (total > kLargestCount || _counterBehavior == AfterQuimbleCounterMaxedOut)
        return kBeyondCounting;
    return _counterBehavior == BeforeFirstSpacedQuimble ? activeCount : total;
}

void SpacedQuimbleCounter::Multiply() {
    if (_spacedQuimblesDisplayCount > kLargestCount)
        return;
    // Growth compounds at each step and only whole creatures are added: the first step gives 0.205
    // and adds 0, while the 66th gives about 1.02 and is the first to add 1.
    _spacedQuimblesPerSecond *= _spacedQuimbleMultiplicationRate;
    _spacedQuimblesDisplayCount += Math::FloorToInt(_spacedQuimblesPerSecond);
}

void SpacedQuimbleCounter::MaxOut() {
    _cannon->FireMaxedOutCounterEvent();
    // With the maximum saved as the number of shots, the next Init finds it no longer below the
    // limit and returns to the maxed out phase.
    _config->quimblesSpacedCountVariable.setValue(static_cast<int>(_config->maxQuimbryCounterNumber));
    _counterBehavior = AfterQuimbleCounterMaxedOut;
}

} // namespace Tarn
