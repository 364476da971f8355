/*
 * Builds, finds, changes and takes apart the named nodes of a scene. Attach makes a component that
 * sleeps and links it to its object, and Lifecycle then decides whether it wakes. Searches by path
 * and tag walk the active objects that SceneSet gathers. The remembered component searches go by
 * place in the component list, so code that changes the list must clear them too. A delayed
 * destruction waits in a system of its own, which looks through its list at the end of the frame.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Format.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneSet.h"
#include "engine/scene/Timing.h"

namespace Engine {
namespace {

class DelayedDestruction final : public System {
    REFLECTED(DelayedDestruction, System);

public:
    DelayedDestruction() { RunIn(Phase::EndOfFrame, {this, &DelayedDestruction::DestroyDue}); }

    void Add(const Ref<const Object>& object, double time) { _sentences.push_back({object, time}); }

private:
    struct Sentence {
        Ref<const Object> object;
        double time;
    };

    void DestroyDue() {
        std::erase_if(_sentences, [](const Sentence& sentence) {
            const bool isDue = HasReached(Time::timeAsDouble(), sentence.time);
            if (isDue)
                Destroy(sentence.object);
            // An object that was destroyed some other way takes its entry with it, however far off
            // its time still is.
            return isDue || !sentence.object;
        });
    }

    std::vector<Sentence> _sentences;
};

DESCRIBE(DelayedDestruction) {}

/// The first active object that `path` leads to from `object`, whose name is the path's first step.
SceneObject* Follow(SceneObject& object, std::string_view path) {
    // For "A/B/C" the first step is "A" and the children are asked for "B/C". Without a slash the
    // position is npos, and the whole path is the name.
    const std::size_t slash = path.find('/');
    if (!object.activeInHierarchy() || object.name() != path.substr(0, slash))
        return nullptr;
    if (slash == std::string_view::npos)
        return &object;
    // Siblings may share a name, so a branch that leads nowhere is given up for the next one. With
    // two children B, "A/B/C" still finds a C that only the second has.
    for (const Ref<Transform>& child : object.transform().children()) {
        if (SceneObject* found = Follow(child->sceneObject(), path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

} // namespace

DESCRIBE(SceneObject) {
    type.Property("name", &SceneObject::name, &SceneObject::setName)
        .Property("tag", &SceneObject::tag, &SceneObject::setTag)
        .Property("layer", &SceneObject::layer, &SceneObject::setLayer)
        .Property("active", &SceneObject::activeSelf, &SceneObject::SetActive)
        .Method("SetActive", &SceneObject::SetActive, "active");
}

SceneObject::SceneObject() {
    // This goes through Attach because AddComponent refuses a transform. It takes place 0, and
    // TearDown relies on finding it there.
    _transform = static_cast<Transform&>(Attach(TypeOf<Transform>()));
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return Detached::Place(Detached::Create(std::move(name)), parent);
}

SceneObject* SceneObject::Find(std::string_view path) {
    // The path may start at any depth, not just at a root: "A/B" also finds an A that is itself a
    // child.
    for (SceneObject* object : SceneSet::Get().ActiveObjects()) {
        if (SceneObject* found = Follow(*object, path))
            return found;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::FindWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> tagged;
    for (SceneObject* object : SceneSet::Get().ActiveObjects()) {
        if (object->tag() == tag)
            tagged.emplace_back(object);
    }
    return tagged;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount)
        throw InvalidArgument(Format("There is no layer {0}.", layer));
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    // Setting the value it already has does nothing. Otherwise the flag is stored before the
    // refresh, which has to see the new value.
    if (std::exchange(_activeSelf, active) != active)
        Lifecycle::RefreshActivity(*this);
}

Component& SceneObject::AddComponent(const Type& type) {
    if (!type.IsA<Component>() || !type.operations().create || type == TypeOf<Transform>())
        throw InvalidArgument(Format("{0} is not a component that can be added.", type));
    // Requirements go in first, each with its own requirements, so they are in place before this
    // component can wake. One that is being destroyed does not count as present, because
    // GetComponent passes over it.
    for (const Type* required : ComponentClass::Of(type).requirements) {
        if (!GetComponent(*required))
            AddComponent(*required);
    }
    Component& component = Attach(type);
    Lifecycle::Refresh(component);
    return component;
}

Component* SceneObject::GetComponent(const Type& type) const {
    for (const Own<Component>& component : _components) {
        if (!component->isBeingDestroyed() && Instance(*component).As(type))
            return &*component;
    }
    return nullptr;
}

std::vector<Ref<Component>> SceneObject::components() const {
    return {_components.begin(), _components.end()};
}

Component& SceneObject::Attach(const Type& type) {
    if (handle().IsDestroyed())
        throw InvalidOperation(Format("{0} has been destroyed and takes no {1}.", _name, type));
    // The component gets its object and its class before it joins the list, so nothing can find it
    // there half linked.
    Own<Component> made = Own<Component>::Adopt(static_cast<Component*>(type.operations().create()));
    made->_sceneObject = this;
    made->_componentLife.componentClass = &ComponentClass::Of(type);
    _searches.clear();
    return *_components.emplace_back(std::move(made));
}

void SceneObject::TearDown() {
    Lifecycle::End(*this);
    // The parent hears of the change only after this transform has left its children.
    _transform->LeaveSiblings();
    Lifecycle::SendChildrenChanged(_transform->parent());

    // Each is taken out of its list first: destroying it may run code that adds to the lists.
    while (!_transform->_children.empty() || _components.size() > 1) {
        // The whole list is taken at once, and children that are added meanwhile are met by the
        // next round of the outer loop.
        for (const Ref<Transform>& child : std::exchange(_transform->_children, {}))
            DestroyNow(child->sceneObject());
        // One component goes per round, the latest first, and it leaves the list before it dies at
        // the end of this block. With a transform, A and B, the order is B, then A. The transform
        // stays until the end, since the loop itself still uses it.
        if (_components.size() > 1) {
            const Own<Component> last = std::move(_components.back());
            _components.pop_back();
            _searches.clear();
        }
    }
    _components.clear();
    _searches.clear();
}

void DestroyAfter(const Ref<const Object>& object, float seconds) {
    // The moment is fixed now: 2.5 seconds asked for at time 10 fall due at 12.5. A time scale of
    // 0 holds it up, while zero or negative seconds are due at the next check.
    GetSystem<DelayedDestruction>().Add(object, Time::timeAsDouble() + seconds);
}

} // namespace Engine
