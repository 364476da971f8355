/*
 * Builds trees of scene objects from the JSON of templates and scenes in two passes. The first
 * applies settings, children, overrides and templates at once, but only finds or adds components,
 * and appends a `Layer` with the JSON and place of each. `ReadComponents` is the second: it reads
 * the layers in the order they were added, so a template's values come before those of what
 * extends it. Layers point into the files' JSON, which must therefore live until the second pass
 * is over.
 */
#include "engine/assets/TreeReader.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"

#include <algorithm>

namespace Engine {
namespace {

// The table is made on the first call and kept, so a type registered after that is not found. If
// two types have the same key, the first in `Type::All()` stays.
const Type* ClassForObjectKey(std::string_view key) {
    static const std::unordered_map<std::string_view, const Type*> classes = [] {
        std::unordered_map<std::string_view, const Type*> found;
        for (const Type* type : Type::All()) {
            if (const auto* mark = type->attributes().Find<ObjectKey>())
                found.emplace(mark->key, type);
        }
        return found;
    }();
    const auto found = classes.find(key);
    return found == classes.end() ? nullptr : found->second;
}

// A number and a name that was looked up pass the same test: 0 to `kCount` - 1 is valid.
int ReadLayer(const Json& json) {
    const int layer = json.isInteger() ? json.AsInt() : Layers::Find(json.AsString());
    if (layer < 0 || layer >= Layers::kCount) {
        // A layer list that did not load has said so, and knows no names.
        if (json.isString())
            RepeatFaultOf("Layers");
        throw ContentError(Format("there is no layer {0}", json));
    }
    return layer;
}

/// The object's component number `index` among those of exactly that class, if it has so many.
Component* FindComponent(const SceneObject& object, const Type& type, int index) {
    // `index` goes down only at a component of exactly this class. With 1, the first match lowers
    // it to 0 and the second is returned.
    for (const Ref<Component>& component : object.components()) {
        if (component->runtimeType() == type && index-- == 0)
            return component.Get();
    }
    return nullptr;
}

} // namespace

Own<SceneObject> TreeReader::BuildTemplate(const ContentFile& file) {
    Own<SceneObject> root = Detached::Create({});
    ApplyTemplate(file, *root);
    return root;
}

std::vector<Own<SceneObject>> TreeReader::BuildScene(const ContentFile& file) {
    std::vector<Own<SceneObject>> roots;
    for (const Json::Member& member : file.json()->AsObject()) {
        if (Catalogue::IsReservedMember(member.name))
            continue;
        _reader.Within(member.name, [&] {
            if (member.name != "objects")
                _reader.Fail(Format("a scene has no \"{0}\", only \"objects\"", member.name));
            ForEachElement(member.value,
                           [&](const Json& json) { Apply(json, *roots.emplace_back(Detached::Create({}))); });
        });
    }
    // The roots are handed over once all of them exist, in time for `ReadComponents`, whose JSON
    // may name objects by paths from them.
    _reader.setSceneRoots({roots.begin(), roots.end()});
    return roots;
}

void TreeReader::ReadComponents() {
    std::unordered_map<Ref<Component>, const Layer*> topLayers;
    // Later layers replace earlier ones in the map, which leaves the last layer of each component.
    // Where a template and what extends it both describe a component, the template's layer goes to
    // `ReadOverridden` and the other to `Read`.
    for (const Layer& layer : _layers)
        topLayers[layer.component] = &layer;

    for (const Layer& layer : _layers) {
        _reader.At(layer.place, [&] {
            if (topLayers[layer.component] == &layer)
                _reader.Read(*layer.json, Instance(*layer.component));
            else
                _reader.ReadOverridden(*layer.json, Instance(*layer.component));
        });
    }
}

void TreeReader::ApplyTemplate(const ContentFile& file, SceneObject& object) {
    ContentReader::Place place = ContentReader::Place::Of(file);
    place.root = object;
    // A template's file keeps its JSON, so the layers may point into it.
    const Json& json = *file.json();

    // `Extend` searches this stack for files that are still being applied, so the file has to stay
    // on it until its whole content is done.
    _openTemplates.push_back(&file);
    _reader.At(std::move(place), [&] { Apply(json, object); });
    _openTemplates.pop_back();
    // This comes after `Apply`, which may have set the name of an extended template. A template
    // without a name of its own thus ends up with its file's name, not its base's.
    if (!json.Contains("name"))
        object.setName(std::string(file.name()));
}

void TreeReader::Apply(const Json& json, SceneObject& object) {
    // The base is applied first wherever "extends" stands in the object, so that the object's
    // other members win over it.
    if (const Json* base = json.Find("extends"))
        _reader.Within("extends", [&] { Extend(base->AsString(), object); });

    // The counts start anew for each object's JSON, so its first component of a class meets the
    // first inherited one.
    ClassCounts counts;
    for (const Json::Member& member : json.AsObject()) {
        if (member.name != "extends" && !Catalogue::IsReservedMember(member.name))
            _reader.Within(member.name, [&] { ApplyMember(member, object, counts); });
    }
}

void TreeReader::Extend(const std::string& key, SceneObject& object) {
    const CatalogueEntry* base = Catalogue::Get().index().FindKey(key);
    if (!base || !IsTemplate(*base->file))
        _reader.Fail(Format("there is no template \"{0}\"", key));
    // If A extends B and B has a child that extends A, A is still open when that child is reached,
    // and this ends what would be an endless recursion.
    if (std::ranges::count(_openTemplates, base->file.get()) > 0)
        _reader.Fail(Format("\"{0}\" contains itself", key));
    ApplyTemplate(*base->file, object);
}

void TreeReader::ApplyMember(const Json::Member& member, SceneObject& object, ClassCounts& counts) {
    if (ApplySetting(member, object))
        return;
    if (member.name == "children")
        return ApplyChildren(member.value, object);
    if (member.name == "overrides")
        return ApplyOverrides(member.value, object);
    if (member.name == "components") {
        return ForEachElement(member.value, [&](const Json& json) {
            const Type& type = *_reader.ClassOf(json, TypeOf<Component>());
            if (type == TypeOf<Component>())
                _reader.Fail("expected an object with a \"type\"");
            ApplyComponent(json, type, object, counts);
        });
    }
    const Type* type = ClassForObjectKey(member.name);
    if (!type)
        _reader.Fail(Format("an object has no \"{0}\"", member.name));
    ApplyComponent(member.value, *type, object, counts);
}

// Answers false for a name that is no setting, and `ApplyMember` then tries the other meanings.
bool TreeReader::ApplySetting(const Json::Member& member, SceneObject& object) {
    const auto& [name, json] = member;
    if (name == "name")
        object.setName(json.AsString());
    else if (name == "tag")
        object.setTag(json.AsString());
    else if (name == "layer")
        object.setLayer(ReadLayer(json));
    else if (name == "active")
        object.SetActive(json.AsBool());
    else if (name == "position")
        object.transform().setLocalPosition(_reader.ReadAs<Vector3>(json));
    else if (name == "rotation")
        object.transform().setLocalRotation(_reader.ReadAs<Quaternion>(json));
    else if (name == "scale")
        object.transform().setLocalScale(json.isNumber() ? Vector3::one * json.AsFloat()
                                                         : _reader.ReadAs<Vector3>(json));
    else
        return false;
    return true;
}

void TreeReader::ApplyComponent(const Json& json, const Type& type, SceneObject& object, ClassCounts& counts) {
    // If a template gave the object one Collider, the first Collider listed here has index 0 and
    // reuses it, while the second has index 1, finds none and is added.
    Component* component = FindComponent(object, type, counts[&type]++);
    if (!component)
        component = &AddComponent(type, object);
    Layer& layer = _layers.emplace_back(component, &json, _reader.place());
    layer.place.object = object;
}

Component& TreeReader::AddComponent(const Type& type, SceneObject& object) {
    // This list is taken before the new component is added, so that one cannot be found as its own
    // relative and destroyed.
    const std::vector<Ref<Component>> earlier = object.components();
    Component& added = object.AddComponent(type);
    for (const Ref<Component>& relative : earlier) {
        if (!ComponentFamily::AreRelated(type, relative->runtimeType()))
            continue;
        // Layers of the replaced component are moved to the new one, which so receives the
        // inherited fields too. This has to happen before the old one is destroyed, or they would
        // be left pointing at it.
        for (Layer& layer : _layers) {
            if (layer.component == relative)
                layer.component = added;
        }
        DestroyNow(relative);
    }
    return added;
}

void TreeReader::ApplyChildren(const Json& json, SceneObject& parent) {
    // Only children that were there beforehand can be matched. Two new elements of the same name
    // therefore make two children, instead of the second changing the first.
    const std::vector<Ref<Transform>> inherited = parent.transform().children();
    ForEachElement(json, [&](const Json& child) {
        const auto isNamesake = [&child](const Ref<Transform>& other) { return child["name"] == other->name(); };
        // A child that extends a template is a new object even if an inherited one has its name.
        const auto namesake = child.Contains("extends") ? inherited.end() : std::ranges::find_if(inherited, isNamesake);
        Apply(child,
              namesake != inherited.end() ? (*namesake)->sceneObject() : SceneObject::Create({}, &parent.transform()));
    });
}

void TreeReader::ApplyOverrides(const Json& json, SceneObject& object) {
    for (const Json::Member& member : json.AsObject()) {
        _reader.Within(member.name, [&] {
            const Transform* target = object.transform().Find(member.name);
            // The second test keeps overrides within this object's own tree, wherever the name may
            // lead.
            if (!target || !target->IsChildOf(object.transform()))
                _reader.Fail(Format("there is no child \"{0}\" to override", member.name));
            Apply(member.value, target->sceneObject());
        });
    }
}

void TreeReader::ForEachElement(const Json& array, const std::function<void(const Json&)>& visit) {
    for (std::size_t i = 0; i < array.AsArray().size(); ++i)
        _reader.Within(Format("[{0}]", i), [&] { visit(array[i]); });
}

} // namespace Engine
