/*
 * Moves a load target's scene towards loaded or unloaded, one Update call at a time. Each strategy
 * compares the scene's state with the one it wants and sends an asynchronous request where they
 * differ; it keeps no record of the request but reads loadState() afresh on the next call.
 * LoadStrategyReference turns a type name into a strategy object, and the database ranks type
 * names once its Setup has run.
 */
#include "framework/scene/LoadStrategy.h"

#include "engine/assets/Serialization.h"
#include "framework/core/PlayerControlManager.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/ManagerLocator.h"
#include "framework/scene/Zone.h"

namespace BrindleTools {
namespace {

// Additive mode leaves the scenes that are already loaded in place. The false is keepLoaded.
void RequestLoad(const LoadTarget& loadTarget) {
    loadTarget.scene().LoadSceneAsync(LoadSceneMode::Additive, false, {});
}

void RequestUnload(const LoadTarget& loadTarget) {
    loadTarget.scene().UnloadSceneAsync(false, {});
}

// False also when there is no manager locator or no player control manager, so callers need no
// null tests.
bool HasAvatar() {
    const Ref<ManagerLocator> managers = Game::instance()->managers();
    const Ref<PlayerControlManager> playerControl = managers ? managers->GetManager<PlayerControlManager>() : nullptr;
    return playerControl && playerControl->GetPlayableAvatarGameObject();
}

} // namespace

DESCRIBE(LoadStrategy) {}

Own<LoadStrategy> LoadStrategy::GetErrorLoadStrategy() {
    return Make<NeverLoad>();
}

DESCRIBE(AlwaysLoad) {
    type.Attribute(LoadStrategyAttribute{"Always Load"});
}

// Repeats the request on each call until the state is Loaded.
void AlwaysLoad::Update(const LoadTarget& loadTarget) {
    if (!IsStable(loadTarget))
        RequestLoad(loadTarget);
}

bool AlwaysLoad::IsStable(const LoadTarget& loadTarget) {
    return loadTarget.scene().loadState() == SceneState::Loaded;
}

DESCRIBE(NeverLoad) {
    type.Attribute(LoadStrategyAttribute{"Never Load"});
}

void NeverLoad::Update(const LoadTarget& loadTarget) {
    if (!IsStable(loadTarget))
        RequestUnload(loadTarget);
}

bool NeverLoad::IsStable(const LoadTarget& loadTarget) {
    return loadTarget.scene().loadState() == SceneState::Unloaded;
}

DESCRIBE(PlayerPositionLoadStrategy) {
    type.Attribute(LoadStrategyAttribute{"Player Position"});
}

// The timer advances only in calls that find an avatar, an unmet condition and a scene not yet
// unloaded. Without an avatar it is neither ticked nor reset, so the count later goes on from
// where it stood.
void PlayerPositionLoadStrategy::Update(const LoadTarget& loadTarget) {
    if (!HasAvatar())
        return;
    const bool isWanted = loadTarget.conditionMet();
    // This must come before the stability test, which returns early for a scene that is wanted and
    // loaded. Five seconds out, a moment back in and out again thus starts a new count of eight.
    if (isWanted)
        _unloadTimer.Reset();
    if (IsStable(loadTarget))
        return;
    if (isWanted)
        return RequestLoad(loadTarget);

    _unloadTimer.Tick();
    if (_unloadTimer.IsComplete()) {
        RequestUnload(loadTarget);
        // If the scene is still not unloaded after this request, the next one waits for another
        // full count.
        _unloadTimer.Reset();
    }
}

// Without an avatar any state counts as stable, in line with Update doing nothing. While the
// unload timer runs, the answer is false.
bool PlayerPositionLoadStrategy::IsStable(const LoadTarget& loadTarget) {
    return !HasAvatar() ||
           loadTarget.scene().loadState() == (loadTarget.conditionMet() ? SceneState::Loaded : SceneState::Unloaded);
}

DESCRIBE(LoadStrategyReference) {
    type.Field("_loadStrategyDisplayName", &LoadStrategyReference::_loadStrategyDisplayName)
        .Field("_loadStrategyTypeString", &LoadStrategyReference::_loadStrategyTypeString);
    type.Attribute(ShortForm(+[](LoadStrategyReference& reference, const Json& json, FieldReader& reader) {
        if (!json.isString())
            return reader.ReadFields(json, Instance::Of(reference));
        const Type* kind = Type::Find(json.AsString());
        const auto* mark = kind ? kind->FindAttribute<LoadStrategyAttribute>() : nullptr;
        // A missing type leaves the mark null too, so one test covers both. The lines below
        // dereference both pointers and rely on Fail not returning.
        if (!mark)
            reader.Fail(Format("\"{0}\" is no load strategy", json.AsString()));
        reference._loadStrategyDisplayName = mark->strategyName;
        reference._loadStrategyTypeString = kind->fullName();
    }));
}

Own<LoadStrategy> LoadStrategyReference::Create() const {
    const Type* kind = Type::Find(_loadStrategyTypeString);
    // An unknown name, a type that is no LoadStrategy and a failed creation all give null here and
    // end in the error strategy. Release hands the object over, so it has one owner throughout.
    if (Own<Object> strategy = kind && kind->IsA<LoadStrategy>() ? kind->Create() : nullptr)
        return Own<LoadStrategy>::Adopt(strategy.Release().As<LoadStrategy>());
    Log::Error(Format("{0}: Could not convert type \"{1}\" to a LoadStrategy type. Returning the default strategy of "
                      "\"Never Load\".",
                      debugHeader, _loadStrategyTypeString));
    return LoadStrategy::GetErrorLoadStrategy();
}

DESCRIBE(LoadStrategyPrioritySingletonDatabase) {
    type.Field("_loadStrategies", &LoadStrategyPrioritySingletonDatabase::_loadStrategies);
}

void LoadStrategyPrioritySingletonDatabase::Setup() {
    if (!_loadStrategyPriorityLookup.empty())
        return;
    int priority = 0;
    for (const std::string& typeName : _loadStrategies) {
        // The number advances even when the name is already there, and the first place stands: A,
        // B, A, C gives A 0, B 1 and C 3, with one error.
        if (!_loadStrategyPriorityLookup.emplace(typeName, priority++).second)
            Log::Error(Format("The load strategy {0} is listed more than once.", typeName), this);
    }
}

std::optional<int> LoadStrategyPrioritySingletonDatabase::TryGetLoadStrategyPriority(std::string_view typeName) const {
    const int* priority = _loadStrategyPriorityLookup.TryGet(typeName);
    return priority ? std::optional(*priority) : std::nullopt;
}

std::optional<int>
LoadStrategyPrioritySingletonDatabase::TryGetLoadStrategyPriority(const LoadStrategy* strategy) const {
    return strategy ? TryGetLoadStrategyPriority(strategy->runtimeType().fullName()) : std::nullopt;
}

} // namespace BrindleTools
