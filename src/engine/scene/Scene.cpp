/*
 * Answers questions about open scenes and passes commands on to `SceneSet`, which holds their
 * state. A `Scene` works as a handle: its methods look up the `OpenScene` anew on each call, so
 * one kept after its scene has closed still gets an answer. Build indices come from the order of
 * the keys in the "Scenes" asset instead.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/scene/SceneSet.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

/// The content's "Scenes" asset.
class SceneList final : public Asset {
    REFLECTED(SceneList, Asset);

public:
    std::vector<std::string> scenes;
};

DESCRIBE(SceneList) {
    type.PublicField("scenes", &SceneList::scenes);
    type.Attribute(ShortForm(+[](SceneList& list, const Json& json, FieldReader& reader) {
        reader.ReadFields(json, Instance::Of(list));
        for (std::size_t i = 0; i < list.scenes.size(); ++i) {
            // Without strict reading, a key that leads nowhere stays in the list and keeps its
            // index.
            if (reader.isStrict() && !Assets::IsScene(list.scenes[i]))
                reader.Within(Format("scenes[{0}]", i), [&] {
                    reader.Fail(Format("\"{0}\" leads nowhere: there is no such scene", list.scenes[i]));
                });
        }
    }));
}

namespace {

/// An empty one for a scene that is not open.
const OpenScene& DataOf(Scene scene) {
    static const OpenScene kClosed;
    const OpenScene* open = SceneSet::Get().Find(scene);
    return open ? *open : kClosed;
}

Scene FindBy(std::string OpenScene::* field, std::string_view value) {
    for (const auto& [scene, open] : SceneSet::Get().scenes()) {
        // An empty value matches nothing, even where a scene's own field is empty. Among equal
        // names, the first in the set's order is found.
        if (!value.empty() && open.*field == value)
            return scene;
    }
    return {};
}

/// "Island" for "scenes/Island.scene".
std::string_view NameOfKey(std::string_view key) {
    // Without a slash, `rfind` gives `npos` and adding 1 wraps to 0, so nothing is removed. The
    // name ends at the first dot: "Island.v2.scene" also gives "Island".
    key.remove_prefix(key.rfind('/') + 1);
    return key.substr(0, key.find('.'));
}

} // namespace

bool Scene::IsValid() const {
    return SceneSet::Get().Find(*this) != nullptr;
}

bool Scene::isLoaded() const {
    return DataOf(*this).isLoaded;
}

std::string Scene::path() const {
    return DataOf(*this).path;
}

std::string Scene::name() const {
    return DataOf(*this).name;
}

int Scene::buildIndex() const {
    return Scenes::BuildIndexOf(DataOf(*this).path);
}

std::vector<Ref<SceneObject>> Scene::roots() const {
    // A new list, so that a caller can move roots elsewhere while going through it.
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Transform>& root : DataOf(*this).roots)
        objects.emplace_back(root->sceneObject());
    return objects;
}

std::vector<Scene> Scenes::all() {
    std::vector<Scene> scenes = SceneSet::Get().scenes().Keys();
    // The keep-alive scene is left out here, though `FindByName` and `FindByPath` do not filter
    // it.
    std::erase(scenes, keepAlive());
    return scenes;
}

Scene Scenes::FindByName(std::string_view name) {
    return FindBy(&OpenScene::name, name);
}

Scene Scenes::FindByPath(std::string_view path) {
    return FindBy(&OpenScene::path, path);
}

Scene Scenes::active() {
    return SceneSet::Get().active();
}

bool Scenes::SetActive(Scene scene) {
    return SceneSet::Get().SetActive(scene);
}

Scene Scenes::keepAlive() {
    return SceneSet::Get().keepAlive();
}

const std::vector<std::string>& Scenes::builtIn() {
    // Gives the returned reference something lasting to point at when there is no asset.
    static const std::vector<std::string> kNone;
    const SceneList* list = Assets::Load<SceneList>("Scenes");
    return list ? list->scenes : kNone;
}

int Scenes::BuildIndexOf(std::string_view path) {
    const std::vector<std::string>& keys = builtIn();
    // Takes a full key or a bare name, and the first match wins. With the keys "scenes/Menu.scene"
    // and "scenes/Island.scene", both "Island" and "scenes/Island.scene" give 1, and "Cave" gives
    // -1.
    const auto found = std::ranges::find_if(keys, [path](auto& key) { return key == path || NameOfKey(key) == path; });
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

Scene Scenes::Create(std::string name) {
    return SceneSet::Get().Create(std::move(name));
}

Shared<SceneLoad> Scenes::LoadAsync(std::string_view key, bool allowActivation, int priority) {
    return SceneSet::Get().LoadAsync(key, allowActivation, priority);
}

Scene Scenes::Load(std::string_view key) {
    return SceneSet::Get().Load(key);
}

Shared<AsyncOperation> Scenes::UnloadAsync(Scene scene) {
    return SceneSet::Get().UnloadAsync(scene);
}

void Scenes::SetLoadingPriority(LoadingPriority priority) {
    SceneSet::Get().loadingPriority = priority;
}

void Scenes::Move(SceneObject& root, Scene scene) {
    SceneSet::Get().Move(root, scene);
}

// Handed out by reference, so that handlers are added to the set's own event.
Event<Scene>& Scenes::onLoaded() {
    return SceneSet::Get().onLoaded;
}

Event<Scene>& Scenes::onUnloaded() {
    return SceneSet::Get().onUnloaded;
}

} // namespace Engine
