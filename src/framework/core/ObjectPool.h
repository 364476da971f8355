#pragma once

#include "framework/runtime/BWBehaviour.h"

#include <vector>

namespace BrindleTools {

class ObjectPool;

/// Ties a copy to the pool that made it.
class PooledObject final : public BWBehaviour {
    REFLECTED(PooledObject, BWBehaviour);

public:
    Ref<ObjectPool> owner() const { return _owner; }
    void Initialize(Ref<ObjectPool> owner) { _owner = owner; }

    /// Gives its object back; without a pool, destroys it.
    void Return();

    bool requiresGameInstance() const override { return false; }

private:
    void BWOnDestroy();

    Ref<ObjectPool> _owner;
};

/// Keeps inactive copies of a template under a parent, for reuse. They come back as their users left them.
///
/// It starts empty and works towards a target number of copies. Over all pools, one copy is made or removed in a frame.
class ObjectPool final : public Object {
    REFLECTED(ObjectPool, Object);

public:
    /// Unless it `isFixedSize`, the target doubles when it runs dry and, if it `canShrink`, halves when few copies are
    /// in use. Even a fixed pool never refuses a claim.
    ObjectPool(Ref<const SceneObject> original, Ref<Transform> parent, int initialCapacity, bool isFixedSize = false,
               bool canShrink = false);

    /// The step that every frame takes for all pools together.
    static void UpdatePools(float deltaTime);

    /// A copy, still under the pool's parent. Empty, with an error, only when the template is gone.
    Ref<SceneObject> Claim(bool keepInactive = false);

    /// The `T` of a copy. Empty, with an error, when it has none.
    template <class T>
    Ref<T> Claim(bool keepInactive = false) {
        const Ref<SceneObject> copy = Claim(keepInactive);
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (copy && !component)
            ReturnAsLacking(*copy, TypeOf<T>());
        return component;
    }

    /// What is not from this pool is destroyed, with a message.
    void Return(const Ref<SceneObject>& gameObject);
    /// After that much scaled time.
    void Return(const Ref<SceneObject>& gameObject, float delay);
    void ReturnAll();
    bool BelongsToPool(const Ref<const SceneObject>& gameObject) const;

    /// Destroys every copy, also those in use, and stops making new ones. Its owner calls this as it tears down.
    void Destroy();
    void AlertPooledObjectDestroyed(const PooledObject& pooledObject);

    /// How many copies exist.
    int capacity() const { return used() + unused(); }
    int used() const { return static_cast<int>(_used.size()); }
    int unused() const { return static_cast<int>(_unused.size()); }
    bool isFixedSize() const { return _isFixedSize; }

    /// A label for owners that have several pools.
    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }

private:
    void TearDown() override;

    /// Has the game controller call `UpdatePools`, from the first pool on.
    static void SubscribeForUpdate();
    /// Takes one step towards the target. False when the turn may pass to the next pool.
    bool Update();
    void CreateCopy();
    void RemoveIdleCopy();
    void TakeBack(PooledObject& copy);
    void ReturnUsed(std::size_t index);
    void ReturnAsLacking(SceneObject& copy, const Type& componentType);

    static inline bool _isSubscribedForUpdate = false;
    static inline std::size_t _updateIndex = 0;
    static inline std::vector<Ref<ObjectPool>> _objectPools;

    Ref<Transform> _parent;
    /// A stack.
    std::vector<Ref<PooledObject>> _unused;
    std::vector<Ref<PooledObject>> _used;
    int _targetCapacity = 0;
    bool _isFixedSize = false;
    bool _canShrink = false;
    Ref<const SceneObject> _original;
    std::string _id;
};

} // namespace BrindleTools
