#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// A named node of a scene, with a transform and other components. Its scene owns it.
///
/// A template is a tree of these that the catalogue owns. It is in no scene and never wakes, but its components can be
/// read and called.
class SceneObject final : public Object, public ComponentQueries<SceneObject> {
    REFLECTED(SceneObject, Object);

public:
    /// An active object under `parent`, with the identity as its local pose; or a root of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    /// The first active object of that name in the open scenes; "A/B" is a child B of an A. Null when there is none.
    static SceneObject* Find(std::string_view path);
    static std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag);

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    int layer() const { return _layer; }
    void setLayer(int layer);

    /// Its own flag.
    bool activeSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active, in a scene.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Wakes, enables or disables what this reaches before it returns.
    void SetActive(bool active);

    Transform& transform() const { return *_transform; }
    /// Invalid for a template.
    Scene scene() const { return _scene; }

    /// Wakes and enables the new component before it returns, if the object is active.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        static_assert(Detail::Access::IsReflected<T>(), "A component needs REFLECTED(Class, Base).");
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    /// Throws `InvalidArgument` unless `type` is a component class that can be made.
    Component& AddComponent(const Type& type);

    using ComponentQueries::GetComponent;
    Component* GetComponent(const Type& type) const;
    /// In the order in which they were added; the transform comes first.
    std::vector<Ref<Component>> components() const;

    std::string ToString() const override { return _name; }

private:
    friend class Component;
    friend class ComponentSearch;
    friend class Transform;
    friend class TreeCopier;
    friend struct Lifecycle;

    SceneObject();

    /// Makes a component and leaves it asleep.
    Component& Attach(const Type& type);
    void TearDown() override;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// From when its own or an ancestor's destruction reaches it.
    bool _isEnding = false;
    Scene _scene;
    Ref<Transform> _transform;
    std::vector<Own<Component>> _components;

    /// Which of the components are of a type that the main thread has searched for, as bits by their place. It is
    /// forgotten whenever the list of components changes.
    struct Search {
        const Type* type;
        std::uint64_t matches;
    };
    mutable std::vector<Search> _searches;
};

/// Destroys `object` at the end of the frame in which that much scaled time has passed.
void DestroyAfter(const Ref<const Object>& object, float seconds);

} // namespace Engine
