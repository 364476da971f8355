/*
 * Keeps the open scenes and carries loads and unloads from request to end. LoadAsync and
 * UnloadAsync only queue their work, and Step does it, unloads first and then loads by priority. A
 * load has two halves: Prepare builds the roots and opens a scene that is still empty, then
 * Activate links the roots in, wakes them and fires onLoaded. Load runs both halves at once. Close
 * destroys what a scene holds before its entry leaves the map, and serves both Finish and
 * CloseAll.
 */
#include "engine/scene/SceneSet.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Format.h"
#include "engine/math/Math.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <iterator>

namespace Engine {

class SceneSet::Unload final : public AsyncOperation {
    REFLECTED(Unload, AsyncOperation);

public:
    explicit Unload(Scene scene) : scene(scene) {}

    using AsyncOperation::Fail;
    using AsyncOperation::Succeed;

    const Scene scene;
};

DESCRIBE(SceneSet::Unload) {}
DESCRIBE(SceneLoad) {}

namespace {

const SceneAsset* FindSceneAsset(std::string_view key) {
    if (const SceneAsset* asset = Assets::Load<SceneAsset>(key))
        return asset;
    // A built-in scene may be asked for by its bare name, so the list supplies the full key to
    // load it by.
    const int index = Scenes::BuildIndexOf(key);
    return index < 0 ? nullptr : Assets::Load<SceneAsset>(Scenes::builtIn()[index]);
}

int ScenesBuiltPerFrame(LoadingPriority priority) {
    // Each higher value doubles the number: 0 gives 1 scene, 1 gives 2 and 2 gives 4. High lifts
    // the limit.
    return priority == LoadingPriority::High ? Math::MaxInt : 1 << static_cast<int>(priority);
}

std::string CannotLoad(std::string_view key) {
    return Format("The scene \"{0}\" cannot be loaded.", key);
}

} // namespace

SceneSet& SceneSet::Get() {
    // The set is never destroyed, so code that runs while the program exits can still reach it.
    static SceneSet& set = *new SceneSet;
    return set;
}

std::vector<SceneObject*> SceneSet::ActiveObjects() const {
    std::vector<SceneObject*> objects;
    const auto addIfActive = [&objects](SceneObject& object) {
        if (object.activeInHierarchy())
            objects.push_back(&object);
    };
    for (const auto& [scene, open] : _scenes) {
        for (const Ref<Transform>& root : open.roots)
            ForEachInTree(root->sceneObject(), addIfActive);
    }
    return objects;
}

Scene SceneSet::keepAlive() {
    // It is made on first use, and made anew if it is asked for after CloseAll, which leaves the
    // old handle invalid.
    if (!_keepAlive.IsValid())
        _keepAlive = Create("KeepAlive");
    return _keepAlive;
}

Scene SceneSet::active() {
    if (_chosenActive.IsValid())
        return _chosenActive;
    for (const auto& [scene, open] : _scenes) {
        // A scene that is prepared but waits for activation is open without being loaded, and is
        // passed over.
        if (open.isLoaded && scene != _keepAlive)
            return scene;
    }
    return keepAlive();
}

bool SceneSet::SetActive(Scene scene) {
    // A scene that is not loaded is refused, and the earlier choice stands.
    if (scene.isLoaded())
        _chosenActive = scene;
    return scene.isLoaded();
}

Scene SceneSet::Create(std::string name) {
    const Scene scene = Open(std::move(name), {});
    // An empty scene has nothing to wake, so it counts as loaded at once.
    _scenes.at(scene).isLoaded = true;
    return scene;
}

Shared<SceneLoad> SceneSet::LoadAsync(std::string_view key, bool allowActivation, int priority) {
    const Shared<SceneLoad> operation = MakeShared<SceneLoad>();
    operation->setAllowsActivation(allowActivation);
    // The key is not looked up until Step reaches the load, so a wrong one shows only then, as a
    // failed operation.
    _loads.push_back({operation, std::string(key), priority});
    return operation;
}

Scene SceneSet::Load(std::string_view key) {
    const int errorsBefore = Log::errorCount();
    std::optional<Prepared> prepared = Prepare(key);
    if (!prepared) {
        // A bad file has logged its own error.
        if (Log::errorCount() == errorsBefore)
            Log::Error(CannotLoad(key));
        return {};
    }
    // The handle is copied out first, since the next line gives the prepared scene away.
    const Scene scene = prepared->scene;
    Activate(std::move(*prepared));
    return scene;
}

Shared<AsyncOperation> SceneSet::UnloadAsync(Scene scene) {
    return _unloads.emplace_back(MakeShared<Unload>(scene));
}

void SceneSet::Move(SceneObject& root, Scene scene) {
    if (root.transform().parent() || root.instanceId() > 0 || !scene.IsValid())
        throw InvalidArgument(Format("{0} cannot be moved: that takes a root object and an open scene.", root));
    if (root.scene() == scene || root.handle().IsDestroyed())
        return;
    root.transform().Relink(nullptr, scene);
    Lifecycle::RefreshActivity(root);
}

void SceneSet::Step() {
    // Both queues are emptied before any work is done. What hooks ask for during this step lands
    // in the fresh lists and waits for the next one, and the lists being walked here do not
    // change.
    std::vector<Loading> loads = std::exchange(_loads, {});
    for (const Shared<Unload>& unload : std::exchange(_unloads, {}))
        Finish(*unload);

    // Equal priorities keep the order in which they were asked for: 0, 5, 0 becomes 5, then the
    // two 0s as they stood.
    std::ranges::stable_sort(loads, std::greater(), &Loading::priority);
    int budget = ScenesBuiltPerFrame(loadingPriority);
    for (Loading& loading : loads) {
        // Only building uses up the budget, as a prepared load skips the second test. With a
        // budget of 1, one prepared load and two new ones, the prepared one and the first new one
        // advance and the other waits for a later step.
        if (loading.prepared || budget-- > 0)
            Advance(loading);
    }
    std::erase_if(loads, [](const Loading& loading) { return loading.operation->isDone(); });
    // Newer requests go behind the unfinished older ones, which keeps the order right for the next
    // stable sort.
    std::ranges::move(_loads, std::back_inserter(loads));
    _loads = std::move(loads);
}

void SceneSet::CloseAll() {
    while (!_scenes.empty()) {
        Scene latest = _keepAlive;
        // The last scene in opening order wins, and the keep-alive scene is left only when no
        // other is open. The search starts afresh each time, because closing a scene can run hooks
        // that open another.
        for (const auto& [scene, open] : _scenes)
            latest = scene != _keepAlive ? scene : latest;
        Close(latest);
    }
    // Clearing comes last, so requests made while the scenes were closing are dropped as well.
    _loads.clear();
    _unloads.clear();
}

Scene SceneSet::Open(std::string name, std::string path) {
    // Ids start at 1, which leaves 0 to the default-made handle.
    return _scenes.emplace(Scene(++_lastId), {std::move(name), std::move(path)}).first->first;
}

std::optional<SceneSet::Prepared> SceneSet::Prepare(std::string_view key) {
    const SceneAsset* asset = FindSceneAsset(key);
    std::optional<std::vector<Own<SceneObject>>> roots = asset ? asset->BuildRoots() : std::nullopt;
    if (!roots)
        return std::nullopt;
    // The scene is opened only once its roots are built, so a bad file leaves no empty scene
    // behind.
    return Prepared{Open(asset->name(), asset->key()), std::move(*roots)};
}

void SceneSet::Activate(Prepared prepared) {
    // What the first scene's objects create as they wake belongs in that scene.
    if (!_chosenActive.IsValid() && active() == _keepAlive)
        _chosenActive = prepared.scene;

    std::vector<SceneObject*> roots;
    for (Own<SceneObject>& root : prepared.roots) {
        // From here on the scene owns the root, not the prepared list.
        roots.push_back(&*root.Release());
        roots.back()->transform().Relink(nullptr, prepared.scene);
    }
    // All roots are linked before any of them wakes, so the first object to wake can already find
    // the others.
    Lifecycle::RefreshActivity(roots);
    _scenes.at(prepared.scene).isLoaded = true;
    Guarded(nullptr, [&] { onLoaded.Fire(prepared.scene); });
}

void SceneSet::Advance(Loading& loading) {
    SceneLoad& operation = *loading.operation;
    if (!loading.prepared) {
        Guarded(&operation, [&] { loading.prepared = Prepare(loading.key); });
        if (!loading.prepared) {
            operation.Fail(CannotLoad(loading.key));
            return;
        }
        operation._scene = loading.prepared->scene;
        operation.setProgress(SceneLoad::kReadyProgress);
    }
    // With activation allowed, a load can be built and activated in the same step. Otherwise it
    // stays prepared, and this is asked again in each later step.
    if (operation.allowsActivation()) {
        Activate(std::move(*loading.prepared));
        operation.Succeed();
    }
}

void SceneSet::Finish(Unload& unload) {
    // This also catches a second request for the same scene, and a scene that is still waiting to
    // be activated.
    if (!unload.scene.isLoaded() || unload.scene == _keepAlive) {
        unload.Fail("The scene is not one that can be unloaded.");
        return;
    }
    Close(unload.scene);
    Guarded(&unload, [&] { onUnloaded.Fire(unload.scene); });
    unload.Succeed();
}

void SceneSet::Close(Scene scene) {
    OpenScene& open = _scenes.at(scene);
    // From now on the scene can be neither chosen nor picked as the active one, so objects that
    // hooks create while it closes are not sent to it by default.
    open.isLoaded = false;
    if (_chosenActive == scene)
        _chosenActive = {};

    // A hook may move a root away, or bring a new one.
    while (!open.roots.empty()) {
        // This walks a copy, since destroying a root changes the scene's own list. A root that an
        // earlier hook has moved elsewhere is spared.
        for (const Ref<SceneObject>& root : scene.roots()) {
            if (root->scene() == scene)
                DestroyNow(root);
        }
    }
    _scenes.erase(scene);
}

} // namespace Engine
