#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/SingletonAsset.h"
#include "framework/core/Timer.h"

#include <optional>
#include <string>
#include <vector>

namespace BrindleTools {

class LoadTarget;

/// Decides whether a load target's scene should be loaded now. The zone service does not consult these: whoever uses
/// one calls it for its target in every frame.
class LoadStrategy : public Object {
    REFLECTED(LoadStrategy, Object);

public:
    /// What stands in for a kind that cannot be made.
    static Own<LoadStrategy> GetErrorLoadStrategy();

    /// One step towards the state that it wants for the scene.
    virtual void Update(const LoadTarget& loadTarget) = 0;
    /// Whether the scene is in that state.
    virtual bool IsStable(const LoadTarget& loadTarget) = 0;
    /// A fresh one of its kind.
    virtual Own<LoadStrategy> Copy() const = 0;
};

/// The name under which designers pick a strategy.
struct LoadStrategyAttribute {
    std::string_view strategyName;
};

class AlwaysLoad final : public LoadStrategy {
    REFLECTED(AlwaysLoad, LoadStrategy);

public:
    void Update(const LoadTarget& loadTarget) override;
    bool IsStable(const LoadTarget& loadTarget) override;
    Own<LoadStrategy> Copy() const override { return Make<AlwaysLoad>(); }
};

class NeverLoad final : public LoadStrategy {
    REFLECTED(NeverLoad, LoadStrategy);

public:
    void Update(const LoadTarget& loadTarget) override;
    bool IsStable(const LoadTarget& loadTarget) override;
    Own<LoadStrategy> Copy() const override { return Make<NeverLoad>(); }
};

/// Loads while the target's condition holds, and unloads once it has been false for eight seconds. Without an avatar it
/// does nothing. One serves one target.
class PlayerPositionLoadStrategy final : public LoadStrategy {
    REFLECTED(PlayerPositionLoadStrategy, LoadStrategy);

public:
    void Update(const LoadTarget& loadTarget) override;
    bool IsStable(const LoadTarget& loadTarget) override;
    Own<LoadStrategy> Copy() const override { return Make<PlayerPositionLoadStrategy>(); }

private:
    Timer _unloadTimer{8};
};

/// Names a kind of strategy. Content may write just the name of its class.
class LoadStrategyReference {
    REFLECTED(LoadStrategyReference);

public:
    static constexpr std::string_view debugHeader = "[LoadStrategyReference]";

    const std::string& loadStrategyDisplayName() const { return _loadStrategyDisplayName; }
    const std::string& loadStrategyTypeString() const { return _loadStrategyTypeString; }

    /// The error strategy, with an error, when it names no strategy.
    Own<LoadStrategy> Create() const;

private:
    std::string _loadStrategyDisplayName;
    std::string _loadStrategyTypeString;
};

/// Orders the kinds of strategies: a kind's priority is its place in the list, from 0.
class LoadStrategyPrioritySingletonDatabase final : public SingletonAsset {
    REFLECTED(LoadStrategyPrioritySingletonDatabase, SingletonAsset);

public:
    static LoadStrategyPrioritySingletonDatabase* instance() { return getMain(_instance); }

    /// The full names of their classes.
    const std::vector<std::string>& loadStrategies() const { return _loadStrategies; }
    void setLoadStrategies(std::vector<std::string> loadStrategies) { _loadStrategies = std::move(loadStrategies); }

    /// Builds the look-up from the list, unless it is built.
    void Setup();
    std::optional<int> TryGetLoadStrategyPriority(std::string_view typeName) const;
    std::optional<int> TryGetLoadStrategyPriority(const LoadStrategy* strategy) const;

private:
    static constinit inline Ref<LoadStrategyPrioritySingletonDatabase> _instance;

    std::vector<std::string> _loadStrategies;
    OrderedMap<std::string, int> _loadStrategyPriorityLookup;
};

} // namespace BrindleTools
