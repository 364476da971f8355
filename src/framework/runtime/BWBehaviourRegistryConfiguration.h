#pragma once

#include "engine/assets/Asset.h"
#include "framework/scene/SceneReference.h"

#include <optional>
#include <vector>

namespace BrindleTools {

enum class BWDelayedStartPriority { Low, Normal, High, Max };

/// How much start-up work a frame may do at one priority.
class BWDelayedStartConfiguration {
    REFLECTED(BWDelayedStartConfiguration);

public:
    BWDelayedStartConfiguration() = default;
    /// With that priority's usual budgets.
    explicit BWDelayedStartConfiguration(BWDelayedStartPriority priority);

    BWDelayedStartPriority priority() const { return _priority; }
    /// Only shown: waking has no budget.
    int initializationsPerFrame() const { return _initializationsPerFrame; }
    int delayedStartMethodsPerFrame() const { return _delayedStartMethodsPerFrame; }
    /// How many routines are started in a frame.
    int delayedIEStartMethodsPerFrame() const { return _delayedIEStartMethodsPerFrame; }
    /// How many are in progress at a time.
    int delayedTimeSlicedStartMethodsPerFrame() const { return _delayedTimeSlicedStartMethodsPerFrame; }

    /// Raises each budget to at least 1. For authoring tools.
    void OnValidate();

private:
    void SetBudgets(int initializations, int starts, int routineStarts, int timeSlicedStarts);

    BWDelayedStartPriority _priority = BWDelayedStartPriority::Low;
    int _initializationsPerFrame = 1;
    int _delayedStartMethodsPerFrame = 1;
    int _delayedIEStartMethodsPerFrame = 1;
    int _delayedTimeSlicedStartMethodsPerFrame = 1;
};

/// How many behaviours each scene is expected to have. The counts size the registry's tables, and limit nothing.
class BWBehaviourRegistrySceneConfiguration final : public Asset {
    REFLECTED(BWBehaviourRegistrySceneConfiguration, Asset);

public:
    class SceneConfiguration {
        REFLECTED(SceneConfiguration);

    public:
        int sceneHash() const;
        int bwBehaviourCount() const { return _bwBehaviourCount; }

    private:
        SceneReference _sceneReference;
        int _bwBehaviourCount = 0;
    };

    static constexpr std::string_view debugHeader = "[BWBehaviourRegistrySceneConfiguration]:";

    /// Warns of each further entry for a scene.
    void Initialize() const;

    int sceneCount() const { return static_cast<int>(_sceneConfigurations.size()); }
    int GetMaxBWBehaviourCount() const;
    int GetTotalBWBehaviourCount() const;
    /// That of the scene's first entry.
    std::optional<int> TryGetBWBehaviourCount(int sceneHash) const;

private:
    std::vector<SceneConfiguration> _sceneConfigurations;
};

/// Tunes the behaviour registry, which needs the budgets of `Normal` and a scene configuration.
class BWBehaviourRegistryConfiguration final : public Asset {
    REFLECTED(BWBehaviourRegistryConfiguration, Asset);

public:
    BWBehaviourRegistryConfiguration();

    /// Of two for one priority, the later counts.
    const std::vector<BWDelayedStartConfiguration>& bwDelayedStartConfigurations() const {
        return _bwDelayedStartConfigurations;
    }
    Ref<BWBehaviourRegistrySceneConfiguration> sceneConfiguration() const { return _sceneConfiguration; }

private:
    std::vector<BWDelayedStartConfiguration> _bwDelayedStartConfigurations;
    Ref<BWBehaviourRegistrySceneConfiguration> _sceneConfiguration;
};

} // namespace BrindleTools
