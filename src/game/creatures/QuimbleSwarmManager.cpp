/*
 * Starts group activities on open ground near the point the camera looks at. Update counts up to
 * an attempt, which maps the open squares, goes through the kinds from the largest side down, and
 * stops at the first kind and place with enough free creatures nearby. One participant becomes the
 * host and others join it. The counts and start times written for a host are what IsDue reads
 * later, so OnHostEnded must be told when a gathering ends, or its kind stays at its limit.
 */
#include "game/creatures/QuimbleSwarmManager.h"

#include "engine/core/Describe.h"
#include "engine/render/DebugShapes.h"
#include "engine/scene/Time.h"
#include "framework/scene/Zone.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/creatures/QuimbleManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/ManagerConfigRegistry.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// In cells, along x and z.
Vector2Int GridSize() {
    const Vector3Int size = PathingUtility::GetBoundsInt(0).size;
    // The z size travels in the result's y, which is why the loops below run z up to size.y.
    return {size.x, size.z};
}

bool IsOpen(int x, int z) {
    return QuimbleSwarmManager::IsValidTile(PathingUtility::GetGridNodeByCoordinates(x, z));
}

// A creature already in a group activity is left out even if its state can be interrupted.
bool CanSummon(Quimble& quimble, const SwarmConfig& config) {
    return quimble.CanInterruptCurrentState() && !quimble.GetCurrentState<IGroupInteractionQuimbleState>() &&
           (!config.evaluator || config.evaluator->Evaluate(quimble));
}

} // namespace

DESCRIBE(SwarmConfig) {
    type.PublicField("evaluator", &SwarmConfig::evaluator)
        .PublicField("action", &SwarmConfig::action)
        .PublicField("minSizeX", &SwarmConfig::minSizeX)
        .PublicField("minSizeZ", &SwarmConfig::minSizeZ)
        .PublicField("maxInstances", &SwarmConfig::maxInstances)
        .PublicField("numQuimbles", &SwarmConfig::numQuimbles)
        .PublicField("minQuimblePopulation", &SwarmConfig::minQuimblePopulation)
        .PublicField("quimbleSummonRange", &SwarmConfig::quimbleSummonRange)
        .PublicField("cooldownIfSingleInstance", &SwarmConfig::cooldownIfSingleInstance);
}

DESCRIBE(QuimbleSwarmManagerConfig) {
    type.PublicField("timeBetweenAttempts", &QuimbleSwarmManagerConfig::timeBetweenAttempts)
        .PublicField("configs", &QuimbleSwarmManagerConfig::configs)
        .PublicField("enabledInZones", &QuimbleSwarmManagerConfig::enabledInZones);
}

DESCRIBE(QuimbleSwarmManager) {}

void QuimbleSwarmManager::InitializeInternal(Action<bool> onComplete) {
    _config = ManagerConfigRegistry::instance()->GetManagerConfiguration<Configuration>();
    if (_config) {
        for (const SwarmConfig& entry : _config->configs) {
            // The map keeps pointers into the config's list, so that list must not grow or be
            // replaced while they are in use.
            if (entry.minSizeX >= 1)
                _preSortedConfigs[entry.minSizeX].push_back(&entry);
        }
    }
    // Keys run from large to small, so the last is the smallest: sides 8, 5 and 3 give 3. Zero
    // keeps CanTryStartNew false, so Update never reaches a null config.
    _minSearchSize = _preSortedConfigs.empty() ? 0 : _preSortedConfigs.rbegin()->first;
    TarnManager::InitializeInternal(std::move(onComplete));
}

void QuimbleSwarmManager::SetupInternal() {
    _quimbleManager = ServiceLocator::Get<QuimbleManager>();
}

void QuimbleSwarmManager::TeardownForCheckpoint() {
    _instanceCounts.clear();
    _cooldowns.clear();
    _instances.clear();
}

void QuimbleSwarmManager::OnZoneLoaded(Ref<Zone> zone) {
    const auto isThisZone = [&zone](const ZoneReference& listed) { return listed.zoneId() == zone->id(); };
    // Each load sets the switch anew, over whatever setEnabled left. The zone is tested first
    // because the lambda dereferences it.
    _enabled = zone && _config && std::ranges::any_of(_config->enabledInZones, isThisZone);
}

void QuimbleSwarmManager::Update(float dt) {
    if (!CanTryStartNew())
        return;
    _timer += dt;
    if (_timer > _config->timeBetweenAttempts) {
        // Starting again from zero drops any excess, so one long frame leads to one attempt and
        // not several.
        _timer = 0;
        TryStartNewInstance();
    }
}

void QuimbleSwarmManager::TryStartNewInstance() {
    const Vector3 groundPoint = ServiceLocator::Get<InputManager>()->CurrentCameraGroundPosition();
    const auto distance = [groundPoint](const Bounds& area) { return (area.center - groundPoint).sqrMagnitude(); };

    SquaresBySide& squares = GetValidAreasSquare(_minSearchSize);
    for (const auto& [side, entries] : _preSortedConfigs) {
        // Looking up only this exact side is enough: the side grows by at most one from a cell to
        // its diagonal neighbour, so ground with a square of 8 also has cells where it is 5.
        std::vector<Bounds>* areas = squares.TryGet(side);
        if (!areas)
            continue;
        std::ranges::sort(*areas, {}, distance);
        for (const Bounds& area : *areas) {
            // The predicate itself does the starting, and any_of stops at the first success.
            if (std::ranges::any_of(entries, [&](const SwarmConfig* entry) { return TryStartAt(*entry, area); }))
                return;
        }
    }
}

// Host records a start time only when maxInstances is 1, so the time test does not hold back the
// other kinds.
bool QuimbleSwarmManager::IsDue(const SwarmConfig& config) const {
    const float* lastStart = _cooldowns.TryGet(&config);
    return config.action && config.numQuimbles >= 1 &&
           _quimbleManager->GetActiveCount() >= config.minQuimblePopulation &&
           _instanceCounts.GetOr(&config) < config.maxInstances &&
           (!lastStart || Time::time() - *lastStart >= config.cooldownIfSingleInstance);
}

bool QuimbleSwarmManager::TryStartAt(const SwarmConfig& config, const Bounds& area) {
    if (!IsDue(config))
        return false;

    _summoned.clear();
    _quimbleManager->GetQuimblesInRange(area.center, config.quimbleSummonRange, _summoned);
    // Unfit creatures go before the count is compared, so five in range with two of them busy make
    // three.
    std::erase_if(_summoned, [&config](const Ref<Quimble>& quimble) { return !CanSummon(*quimble, config); });
    if (std::ssize(_summoned) < config.numQuimbles)
        return false;

    DebugShapes::setColor(Color::cyan);
    DebugShapes::DrawWireSphere(area.center, config.quimbleSummonRange);
    DebugShapes::DrawWireCube(area.center, area.size());
    StartNewInstance(config, area, std::span(_summoned).first(config.numQuimbles));
    return true;
}

void QuimbleSwarmManager::StartNewInstance(const SwarmConfig& config, const Bounds& area,
                                           std::span<const Ref<Quimble>> participants) {
    // The number in taken is both the count and the place passed to TryInteractWith, with the host
    // at 0. If the second of three cannot cancel, the first hosts and the third joins with 1.
    Quimble* host = nullptr;
    int taken = 0;
    for (const Ref<Quimble>& quimble : participants) {
        if (taken >= config.numQuimbles)
            return;
        if (!quimble->TryCancelCurrentInteraction())
            continue;
        if (!host) {
            host = quimble.Get();
            Host(*host, config, area);
        } else if (quimble->TryInteractWith(*host, taken)) {
            quimble->ChangeToState(*config.action);
        }
        ++taken;
    }
}

void QuimbleSwarmManager::Host(Quimble& host, const SwarmConfig& config, const Bounds& area) {
    // Recorded before the activity begins, so that an ending reported during the calls below would
    // find its entry.
    _instances[host] = &config;
    ++_instanceCounts[&config];
    if (config.maxInstances == 1)
        _cooldowns[&config] = Time::time();
    host.HostActivity(config.numQuimbles, config.evaluator, *config.action, 0, area);
    host.ChangeToState(*config.action);
}

void QuimbleSwarmManager::OnHostEnded(IWorldInteractable& host, const QuimbleBaseAction&) {
    // A host that was not started from here has no entry and changes no count. The start time
    // stays, since the cooldown runs from the start and not from the end.
    if (const SwarmConfig* config = _instances.GetOr(host)) {
        --_instanceCounts[config];
        _instances.erase(host);
    }
}

bool QuimbleSwarmManager::IsValidTile(const GridNode& node) {
    return node && PathingUtility::CanQuimbleIdleOnNode(node);
}

QuimbleSwarmManager::SquaresBySide& QuimbleSwarmManager::GetValidAreasSquare(int minSize) {
    const Vector2Int size = GridSize();
    // Cells begin at 0 and closed ones are skipped below, so they keep 0 and no square can grow
    // across them.
    _dpTable.assign(static_cast<std::size_t>(size.x) * size.y, 0);
    for (auto& [side, squares] : _cachedValidSquares)
        squares.clear();

    const auto sideAt = [&](int x, int z) { return x < 0 || z < 0 ? 0 : _dpTable[x * size.y + z]; };
    for (int x = 0; x < size.x; ++x) {
        for (int z = 0; z < size.y; ++z) {
            if (!IsOpen(x, z))
                continue;
            // A square is one larger than the smallest of the three that end beside it: sides 2, 2
            // and 2 give 3, but 2, 1 and 2 give 2. The scan order has all three worked out by now.
            const int side = 1 + std::min({sideAt(x - 1, z), sideAt(x, z - 1), sideAt(x - 1, z - 1)});
            _dpTable[x * size.y + z] = side;
            // The cell is the far corner: x at 6 with a side of 3 covers 4 to 6.
            if (side >= minSize)
                _cachedValidSquares[side].push_back(GridCoordinatesToBounds(x - side + 1, z - side + 1, x, z));
        }
    }
    return _cachedValidSquares;
}

std::vector<Bounds> QuimbleSwarmManager::GetValidAreas(int minX, int minY) {
    const Vector2Int size = GridSize();
    std::vector<Bounds> areas;
    // Runs along x continue from one x to the next, so each z needs its own counter, while the run
    // along z begins afresh with each x.
    std::vector<int> runsAlongX(size.y);
    for (int x = 0; x < size.x; ++x) {
        int runAlongZ = 0;
        for (int z = 0; z < size.y; ++z) {
            const bool isOpen = IsOpen(x, z);
            int& runAlongX = runsAlongX[z];
            runAlongX = isOpen ? runAlongX + 1 : 0;
            runAlongZ = isOpen ? runAlongZ + 1 : 0;
            if (isOpen && runAlongX >= minY && runAlongZ >= minX)
                areas.push_back(GridCoordinatesToBounds(x - runAlongX + 1, z - runAlongZ + 1, x, z));
        }
    }
    return areas;
}

Bounds QuimbleSwarmManager::GridCoordinatesToBounds(int x1, int y1, int x2, int y2) {
    const Vector3 from = PathingUtility::GetGridNodeByCoordinates(x1, y1).position();
    const Vector3 to = PathingUtility::GetGridNodeByCoordinates(x2, y2).position();
    // Positions 3 and 7 give a centre of 5 and a size of 4, one spacing less than the cells
    // covered; a single cell gives 0. Abs lets the corners come in either order.
    return {{(from.x + to.x) / 2, 0, (from.z + to.z) / 2}, {Math::Abs(to.x - from.x), 1, Math::Abs(to.z - from.z)}};
}

} // namespace Tarn
