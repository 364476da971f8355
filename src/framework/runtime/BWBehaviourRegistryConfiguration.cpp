/*
 * Fills in and reads the settings that pace the behaviour registry. A configuration starts with a
 * set of budgets for each priority, taken from a small table of presets, and validation then keeps
 * edited budgets at 1 or more. Scene entries stay a plain list: each query walks it and hashes
 * scene paths anew, so nothing is cached that an edit could make stale. Duplicate entries are
 * reported but kept, which is why the lookup takes the first while the total adds them all.
 */
#include "framework/runtime/BWBehaviourRegistryConfiguration.h"

#include "engine/assets/Serialization.h"
#include "engine/core/OrderedSet.h"
#include "framework/core/SceneExtensions.h"

namespace BrindleTools {

DESCRIBE_ENUM(BWDelayedStartPriority, Low, Normal, High, Max);

DESCRIBE(BWDelayedStartConfiguration) {
    using Self = BWDelayedStartConfiguration;
    type.Field("_priority", &Self::_priority)
        .Field("_initializationsPerFrame", &Self::_initializationsPerFrame)
        .Field("_delayedStartMethodsPerFrame", &Self::_delayedStartMethodsPerFrame)
        .Field("_delayedIEStartMethodsPerFrame", &Self::_delayedIEStartMethodsPerFrame)
        .Field("_delayedTimeSlicedStartMethodsPerFrame", &Self::_delayedTimeSlicedStartMethodsPerFrame);
}

DESCRIBE(BWBehaviourRegistrySceneConfiguration::SceneConfiguration) {
    type.Field("_sceneReference", &SceneConfiguration::_sceneReference)
        .Field("_bwBehaviourCount", &SceneConfiguration::_bwBehaviourCount);
}

DESCRIBE(BWBehaviourRegistrySceneConfiguration) {
    type.Field("_sceneConfigurations", &BWBehaviourRegistrySceneConfiguration::_sceneConfigurations);
}

DESCRIBE(BWBehaviourRegistryConfiguration) {
    type.Field("_bwDelayedStartConfigurations", &BWBehaviourRegistryConfiguration::_bwDelayedStartConfigurations)
        .Field("_sceneConfiguration", &BWBehaviourRegistryConfiguration::_sceneConfiguration)
        .With(Needed{});
}

// A value outside the four cases sets nothing, which leaves every budget at the 1 of its member
// initializer.
BWDelayedStartConfiguration::BWDelayedStartConfiguration(BWDelayedStartPriority priority) : _priority(priority) {
    switch (priority) {
    case BWDelayedStartPriority::Low: SetBudgets(10, 1, 1, 1); break;
    case BWDelayedStartPriority::Normal: SetBudgets(50, 5, 1, 5); break;
    case BWDelayedStartPriority::High: SetBudgets(100, 9, 1, 9); break;
    // No real count reaches this limit, so a walk with such a budget ends only with its table.
    case BWDelayedStartPriority::Max: SetBudgets(Math::MaxInt, Math::MaxInt, Math::MaxInt, Math::MaxInt); break;
    }
}

void BWDelayedStartConfiguration::OnValidate() {
    // The time-sliced budget depends on this most: at 0 the registry would admit no such start,
    // and those behaviours would wait for ever.
    for (int* budget : {&_initializationsPerFrame, &_delayedStartMethodsPerFrame, &_delayedIEStartMethodsPerFrame,
                        &_delayedTimeSlicedStartMethodsPerFrame})
        *budget = std::max(*budget, 1);
}

void BWDelayedStartConfiguration::SetBudgets(int initializations, int starts, int routineStarts, int timeSlicedStarts) {
    _initializationsPerFrame = initializations;
    _delayedStartMethodsPerFrame = starts;
    _delayedIEStartMethodsPerFrame = routineStarts;
    _delayedTimeSlicedStartMethodsPerFrame = timeSlicedStarts;
}

int BWBehaviourRegistrySceneConfiguration::SceneConfiguration::sceneHash() const {
    return SceneExtensions::GetSceneHashCodeOfPath(_sceneReference.scenePath());
}

void BWBehaviourRegistrySceneConfiguration::Initialize() const {
    OrderedSet<int> seen;
    for (const SceneConfiguration& entry : _sceneConfigurations) {
        // Three entries for one scene give two warnings, since the first insertion succeeds.
        if (!seen.insert(entry.sceneHash()).second)
            Log::Warning(Format("{0} An entry already exists for scene {1}.", debugHeader, entry.sceneHash()));
    }
}

int BWBehaviourRegistrySceneConfiguration::GetMaxBWBehaviourCount() const {
    // Starting from 0 makes this the answer for an empty list, and for one with only negative
    // counts.
    int largest = 0;
    for (const SceneConfiguration& entry : _sceneConfigurations)
        largest = std::max(largest, entry.bwBehaviourCount());
    return largest;
}

int BWBehaviourRegistrySceneConfiguration::GetTotalBWBehaviourCount() const {
    int total = 0;
    // Stops at the integer limit, as a plain sum that overflowed would be undefined behaviour.
    for (const SceneConfiguration& entry : _sceneConfigurations)
        total = Math::SaturatingAdd(total, entry.bwBehaviourCount());
    return total;
}

std::optional<int> BWBehaviourRegistrySceneConfiguration::TryGetBWBehaviourCount(int sceneHash) const {
    // Compares hashes, not paths, and stops at the first match. An unknown scene gives an empty
    // optional, which differs from an entry that expects 0 behaviours.
    const auto found = std::ranges::find(_sceneConfigurations, sceneHash, &SceneConfiguration::sceneHash);
    return found == _sceneConfigurations.end() ? std::nullopt : std::optional(found->bwBehaviourCount());
}

BWBehaviourRegistryConfiguration::BWBehaviourRegistryConfiguration() {
    using enum BWDelayedStartPriority;
    for (const BWDelayedStartPriority priority : {Low, Normal, High, Max})
        _bwDelayedStartConfigurations.emplace_back(priority);
}

} // namespace BrindleTools
