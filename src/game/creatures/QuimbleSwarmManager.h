#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Geometry.h"
#include "engine/navigation/GridNode.h"
#include "framework/scene/ZoneReference.h"
#include "game/world/utility/TarnManager.h"

#include <map>
#include <span>
#include <vector>

namespace Tarn {

class IWorldInteractable;
class Quimble;
class QuimbleBaseAction;
class QuimbleBaseEvaluator;
class QuimbleManager;

/// One kind of gathering.
struct SwarmConfig {
    REFLECTED(SwarmConfig);

    /// Who may be summoned, or join later. Without one, anybody.
    Ref<QuimbleBaseEvaluator> evaluator;
    Ref<QuimbleBaseAction> action;
    /// The open ground that it needs, in cells. The search is for squares, and goes by the first alone.
    int minSizeX = 5;
    int minSizeZ = 5;
    int maxInstances = 1;
    /// With the host.
    int numQuimbles = 2;
    int minQuimblePopulation = 0;
    /// From the middle of the area.
    float quimbleSummonRange = 10;
    /// Seconds from one start to the next, when `maxInstances` is 1.
    float cooldownIfSingleInstance = 0;
};

class QuimbleSwarmManagerConfig final : public Asset {
    REFLECTED(QuimbleSwarmManagerConfig, Asset);

public:
    /// Seconds.
    float timeBetweenAttempts = 0;
    std::vector<SwarmConfig> configs;
    std::vector<ZoneReference> enabledInZones;
};

/// Now and then calls creatures together for a group activity, on open ground near where the player is looking.
class QuimbleSwarmManager final : public TarnManager {
    REFLECTED(QuimbleSwarmManager, TarnManager);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = QuimbleSwarmManagerConfig;

    using SquaresBySide = OrderedMap<int, std::vector<Bounds>>;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    /// How many gatherings are under way.
    int currentTotalCount() const { return static_cast<int>(_instances.size()); }

    bool CanTryStartNew() const { return _minSearchSize >= 1 && _enabled; }
    /// Starts one at most: the largest kind first, and the nearest place first.
    void TryStartNewInstance();
    /// The first that can be spared hosts it. `config` must outlast the gathering.
    void StartNewInstance(const SwarmConfig& config, const Bounds& area, std::span<const Ref<Quimble>> participants);
    /// For any host, also one that was not summoned.
    void OnHostEnded(IWorldInteractable& host, const QuimbleBaseAction& action);

    static bool IsValidTile(const GridNode& node);
    /// For each cell, the largest open square that ends in it. Good until the next call.
    SquaresBySide& GetValidAreasSquare(int minSize);
    /// For tools: for each cell, the rectangle of the open runs that end in it, at least `minY` along x and `minX`
    /// along z.
    static std::vector<Bounds> GetValidAreas(int minX, int minY);
    /// From the centre of one cell to that of another.
    static Bounds GridCoordinatesToBounds(int x1, int y1, int x2, int y2);

    void Update(float dt) override;
    void OnZoneLoaded(Ref<Zone> zone) override;
    void TeardownForCheckpoint() override;

private:
    using Quimbles = std::vector<Ref<Quimble>>;

    void InitializeInternal(Action<bool> onComplete) override;
    void SetupInternal() override;
    void TeardownInternal() override { TeardownForCheckpoint(); }

    bool IsDue(const SwarmConfig& config) const;
    bool TryStartAt(const SwarmConfig& config, const Bounds& area);
    void Host(Quimble& host, const SwarmConfig& config, const Bounds& area);

    Ref<QuimbleSwarmManagerConfig> _config;
    Ref<QuimbleManager> _quimbleManager;
    bool _enabled = true;
    float _timer = 0;
    /// The smallest side that any kind needs; 0 without one.
    int _minSearchSize = 0;
    std::map<int, std::vector<const SwarmConfig*>, std::greater<>> _preSortedConfigs;

    OrderedMap<Ref<IWorldInteractable>, const SwarmConfig*> _instances;
    OrderedMap<const SwarmConfig*, int> _instanceCounts;
    /// When each kind last started.
    OrderedMap<const SwarmConfig*, float> _cooldowns;

    /// These keep their memory from attempt to attempt.
    std::vector<int> _dpTable;
    SquaresBySide _cachedValidSquares;
    Quimbles _summoned;
};

} // namespace Tarn
