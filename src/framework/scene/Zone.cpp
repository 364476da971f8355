/*
 * Groups scenes into zones and sub-zones, and prepares their load targets. A zone gathers itself
 * and its nested zones into a visited set first, then works through that set, so circular nesting
 * ends and no zone is handled twice. Loading itself is left to the zone service; the code here
 * supplies targets, paths and open scenes. Setup gives targets fresh ids and Teardown clears them,
 * while the path sets are built on first use and then kept.
 */
#include "framework/scene/Zone.h"

#include "engine/assets/Serialization.h"
#include "framework/core/SerializableId.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ZoneService.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Condition.h"

namespace BrindleTools {
namespace {

using LoadTargets = std::vector<Own<LoadTarget>>;

// Needs a game instance with its services and zone service in place, as no step is tested for
// null.
IZoneService& Zones() {
    return *Game::instance()->services()->GetZoneService();
}

// Fills the cache on the first call and returns it untouched afterwards, so targets added later do
// not show. Being a set, it holds a shared path once: three targets, two with the same path, give
// two entries.
const OrderedSet<std::string>& ScenePathsOf(const LoadTargets& targets, std::optional<OrderedSet<std::string>>& cache) {
    if (!cache) {
        cache.emplace();
        for (const Ref<LoadTarget>& target : targets)
            cache->insert(target->scenePath());
    }
    return *cache;
}

// The loops over targets dereference each entry without a test, and rely on this having run after
// loading.
void DropEmptyEntries(LoadTargets& targets) {
    std::erase_if(targets, [](const Ref<LoadTarget>& target) { return !target; });
}

} // namespace

DESCRIBE(LoadTarget) {
    type.Field("_scene", &LoadTarget::_scene).Field("_condition", &LoadTarget::_condition);
    // A plain string is read as the scene alone and leaves the condition unset by this reader;
    // other JSON is read field by field.
    type.Attribute(ShortForm(+[](LoadTarget& target, const Json& json, FieldReader& reader) {
        if (json.isString())
            reader.Read(json, target._scene);
        else
            reader.ReadFields(json, Instance(target));
    }));
}

bool LoadTarget::conditionMet() const {
    return ConditionExtensions::Evaluate(_condition, true);
}

void LoadTarget::Teardown() {
    _id = Guid::empty;
    // Setup makes an id but does not set the condition up, so it may not be set up by now.
    if (_condition && _condition->isSetup())
        _condition->Teardown();
}

DESCRIBE(LoadTrigger) {
    type.Field("_drawBounds", &LoadTrigger::_drawBounds).Field("_loadBounds", &LoadTrigger::_loadBounds);
}

DESCRIBE(Zone) {
    type.Attribute(FileEnding{".zone"});
    type.Field("_id", &Zone::_id)
        .Field("_zoneName", &Zone::_zoneName)
        .Field("_localizedName", &Zone::_localizedName)
        .Field("_loadStrategyReference", &Zone::_loadStrategyReference)
        .Field("_loadTriggers", &Zone::_loadTriggers)
        .Field("_loadTargets", &Zone::_loadTargets)
        .Field("_zones", &Zone::_zones);
}

void Zone::RegenerateID() {
    _id = UniqueIdHelper::GenerateUniqueStringId();
}

const OrderedSet<std::string>& Zone::scenes() const {
    // Goes through the virtual loadTargets, so a derived zone that supplies other targets gets
    // their paths.
    return ScenePathsOf(loadTargets(), _scenes);
}

void Zone::Setup() {
    for (const Ref<const Zone>& zone : Walk(true)) {
        for (const Ref<LoadTarget>& target : zone->loadTargets())
            target->Setup();
    }
}

void Zone::Teardown() {
    for (const Ref<LoadTarget>& target : GetLoadTargets())
        target->Teardown();
}

std::vector<Ref<LoadTarget>> Zone::GetLoadTargets() const {
    std::vector<Ref<LoadTarget>> targets;
    for (const Ref<const Zone>& zone : Walk())
        targets.insert(targets.end(), zone->loadTargets().begin(), zone->loadTargets().end());
    return targets;
}

// Paths are unique within a zone but not across zones: if a zone and one nested in it both name an
// open scene, that scene is listed twice.
std::vector<Scene> Zone::GetScenes() const {
    std::vector<Scene> open;
    for (const Ref<const Zone>& zone : Walk()) {
        for (const std::string& path : zone->scenes()) {
            if (const Scene scene = SceneReference(path).scene(); scene.IsValid())
                open.push_back(scene);
        }
    }
    return open;
}

void Zone::Load(Action<> onComplete) {
    Zones().LoadZone(this, onComplete);
}

void Zone::Unload(Action<> onComplete) {
    Zones().UnloadZone(this, onComplete);
}

bool Zone::IsLoaded() {
    return Zones().IsZoneLoaded(this);
}

void Zone::OnEnable() {
    // An id from the file wins, then the asset's key; an id is generated only if both are empty.
    if (_id.empty())
        _id = key();
    if (_id.empty())
        RegenerateID();
}

Zone::Visited Zone::Walk(bool warnOfRepeats) const {
    Visited visited;
    Visit(visited, warnOfRepeats);
    return visited;
}

// The insertion is both the record and the test. If A holds B and C, and B holds A, the visits go
// A, B, A again (refused), then C. A zone shared by two parents is refused the second time too,
// and is warned of just like a circle.
void Zone::Visit(Visited& visited, bool warnOfRepeats) const {
    if (!visited.insert(this).second) {
        if (warnOfRepeats)
            Log::Warning(Format("Zone embedded recursively: ({0})", name()), this);
        return;
    }
    for (const Ref<Zone>& nested : _zones) {
        // Loading prunes empty targets but not empty nested zones, hence this test.
        if (nested)
            nested->Visit(visited, warnOfRepeats);
    }
}

void Zone::OnAfterDeserialize() {
    DropEmptyEntries(_loadTargets);
}

DESCRIBE(SubZone) {
    type.Field("_subZoneName", &SubZone::_subZoneName)
        .Field("_localizedName", &SubZone::_localizedName)
        .Field("_parent", &SubZone::_parent)
        .Field("_loadStrategyReference", &SubZone::_loadStrategyReference)
        .Field("_loadTriggers", &SubZone::_loadTriggers)
        .Field("_loadTargets", &SubZone::_loadTargets);
}

void SubZone::Initialize(Ref<Zone> parent, std::string name) {
    _parent = parent;
    _subZoneName = std::move(name);
}

// Needs a parent, from Initialize or from the file. It uses the parent's developer name, not its
// id.
std::string SubZone::GetFullName() const {
    return _parent->zoneName() + "_" + _subZoneName;
}

const OrderedSet<std::string>& SubZone::scenes() const {
    return ScenePathsOf(_loadTargets, _scenes);
}

std::vector<Scene> SubZone::GetScenes() const {
    std::vector<Scene> all;
    for (const std::string& path : scenes())
        all.push_back(SceneReference(path).scene());
    return all;
}

void SubZone::Setup() {
    // Each set-up replaces the strategy. Teardown leaves it in place, so loadStrategy does not
    // become empty again.
    _loadStrategy = _loadStrategyReference.Create();
    for (const Ref<LoadTarget>& target : _loadTargets)
        target->Setup();
}

void SubZone::Teardown() {
    for (const Ref<LoadTarget>& target : _loadTargets)
        target->Teardown();
}

void SubZone::OnAfterDeserialize() {
    DropEmptyEntries(_loadTargets);
}

} // namespace BrindleTools
