/*
 * Hands out copies of one scene object and takes them back for reuse. A copy moves between an idle
 * and a used list, and its `PooledObject` component leads back to the owning pool, both when it is
 * returned and when it is destroyed. Claiming makes a copy at once if none is idle; otherwise the
 * pools approach their target sizes through the game's update, one step of one pool at a time. A
 * pool is listed for updates by its address, so `Destroy` or `TearDown` must take it off before it
 * goes.
 */
#include "framework/core/ObjectPool.h"

#include "engine/scene/Instantiate.h"
#include "framework/core/GameObjectExtensions.h"
#include "framework/instancing/AssetBundleService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/ISceneLoadingService.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/runtime/BWBehaviourRegistry.h"
#include "framework/runtime/ServiceLocator.h"

namespace BrindleTools {
namespace {

bool IsSomethingLoading() {
    const Ref<ServiceLocator> services = Game::instance()->services();
    return services && (services->GetSceneLoadingService()->areScenesProcessing() ||
                        services->GetAssetBundleService()->isLoadingAsset());
}

} // namespace

DESCRIBE(PooledObject) {
    type.Method("Return", &PooledObject::Return);
}

DESCRIBE(ObjectPool) {}

void PooledObject::Return() {
    if (_owner) {
        _owner->Return(sceneObject());
        return;
    }
    Log::Error(Format("Pooled object does not have pool! Deleting '{0}'.", name()));
    Destroy(sceneObject());
}

void PooledObject::BWOnDestroy() {
    if (_owner)
        _owner->AlertPooledObjectDestroyed(*this);
}

ObjectPool::ObjectPool(Ref<const SceneObject> original, Ref<Transform> parent, int initialCapacity, bool isFixedSize,
                       bool canShrink) {
    SubscribeForUpdate();
    if (!parent) {
        Log::Error("[ObjectPool] Must specify a parent for the object pool.");
        return;
    }
    _original = original;
    _parent = parent;
    _targetCapacity = initialCapacity;
    _isFixedSize = isFixedSize;
    _canShrink = canShrink;
    _objectPools.emplace_back(this);
}

void ObjectPool::SubscribeForUpdate() {
    const Ref<IGameController> controller = Game::doesInstanceExist() ? Game::instance()->gameController() : nullptr;
    // The exchange runs only when there is a controller, so an attempt made too early leaves the
    // flag clear for a later one.
    if (controller && !std::exchange(_isSubscribedForUpdate, true))
        controller->onUpdate.Add(&ObjectPool::UpdatePools);
}

void ObjectPool::UpdatePools(float) {
    if (_objectPools.empty())
        return;
    // The list may have shrunk since the last update.
    if (_updateIndex >= _objectPools.size())
        _updateIndex = 0;
    // A pool keeps its turn while it reports work: one that lacks three copies gets three updates,
    // and the fourth passes the turn on.
    if (!_objectPools[_updateIndex]->Update())
        _updateIndex = (_updateIndex + 1) % _objectPools.size();
}

Ref<SceneObject> ObjectPool::Claim(bool keepInactive) {
    // A copy that never woke is destroyed without telling.
    while (!_unused.empty() && !_unused.back())
        _unused.pop_back();

    if (_unused.empty()) {
        // With a target of 4 and 4 copies out, the target becomes 8; one copy is made now and
        // `Update` adds the other three. A fixed pool keeps its target, so `Update` destroys any
        // surplus once it is idle.
        if (!_isFixedSize && _targetCapacity <= capacity())
            _targetCapacity = Math::SaturatingMultiply(_targetCapacity, 2);
        CreateCopy();
    }
    if (_unused.empty()) {
        Log::Error("[ObjectPool] Cannot claim an object because the pool has nothing to copy.");
        return nullptr;
    }

    // Both lists are settled before activation, so code that it triggers finds the copy in use.
    SceneObject& copy = _used.emplace_back(_unused.back())->sceneObject();
    _unused.pop_back();
    if (!keepInactive)
        copy.SetActive(true);
    return copy;
}

void ObjectPool::Return(const Ref<SceneObject>& gameObject) {
    if (!gameObject)
        return;
    PooledObject* copy = gameObject->GetComponent<PooledObject>();
    if (copy && copy->owner() == this && _parent) {
        TakeBack(*copy);
        return;
    }

    // From here on the object is destroyed. The branches only choose the message, except the last,
    // for a copy of this pool whose parent is gone, which is taken off the lists first.
    if (!copy) {
        Log::Error(Format("[ObjectPool] Cannot return object {0} because it is not a pooled object. Destroying the "
                          "object.",
                          gameObject));
    } else if (!copy->owner().IsSet()) {
        Log::Error(Format("[ObjectPool]Cannot return object {0} because it's owner was not properly set. Destroying "
                          "the object.",
                          gameObject));
    } else if (copy->owner() != this) {
        Log::Warning(
            Format("[ObjectPool] Cannot return object {0} because it did not originate from this pool", gameObject));
    } else {
        AlertPooledObjectDestroyed(*copy);
    }
    Engine::Destroy(gameObject);
}

void ObjectPool::Return(const Ref<SceneObject>& gameObject, float delay) {
    // An object destroyed during the delay reaches `Return` as null and is ignored.
    AsyncHelper::StartBWCoroutine(Delay{delay}, CoroutineType::Core,
                                  Bind(this, [this, gameObject](bool) { Return(gameObject); }));
}

void ObjectPool::ReturnAll() {
    while (!_used.empty())
        ReturnUsed(0);
}

bool ObjectPool::BelongsToPool(const Ref<const SceneObject>& gameObject) const {
    const PooledObject* copy = gameObject ? gameObject->GetComponent<PooledObject>() : nullptr;
    return copy && copy->owner() == this;
}

void ObjectPool::Destroy() {
    _targetCapacity = 0;
    // Used copies come back first, so that the next loop destroys them along with the idle ones.
    while (!_used.empty())
        ReturnUsed(_used.size() - 1);
    while (!_unused.empty())
        RemoveIdleCopy();
    std::erase(_objectPools, this);
}

void ObjectPool::AlertPooledObjectDestroyed(const PooledObject& pooledObject) {
    std::erase(_unused, &pooledObject);
    std::erase(_used, &pooledObject);
}

// Unlike `Destroy`, this leaves the copies as they are.
void ObjectPool::TearDown() {
    std::erase(_objectPools, this);
}

bool ObjectPool::Update() {
    if (IsSomethingLoading())
        return false;
    if (capacity() > _targetCapacity) {
        RemoveIdleCopy();
        return true;
    }
    if (capacity() == _targetCapacity || !_original || !_parent)
        return false;
    CreateCopy();
    return true;
}

void ObjectPool::CreateCopy() {
    if (!_original)
        return;
    SceneObject& object = Instantiate(*_original, _parent.Get());
    PooledObject& copy = GameObjectExtensions::GetOrAddComponent<PooledObject>(object);
    copy.Initialize(this);
    object.SetActive(false);
    _unused.emplace_back(copy);
}

void ObjectPool::RemoveIdleCopy() {
    if (_unused.empty())
        return;
    if (const Ref<PooledObject> copy = _unused.back())
        Engine::Destroy(copy->sceneObject());
    _unused.pop_back();
}

void ObjectPool::TakeBack(PooledObject& copy) {
    // A second return of the same copy must not list it twice, or two claims would get the same
    // object.
    if (std::ranges::none_of(_unused, [&](const Ref<PooledObject>& idle) { return idle == &copy; }))
        _unused.emplace_back(copy);
    std::erase(_used, &copy);

    // The copy may have changed scenes behind the registry's back, so that re-parenting would not refile it.
    if (Game::doesInstanceExist())
        Game::instance()->bwBehaviourRegistry()->MoveGameObjectToScene(copy.sceneObject(),
                                                                       _parent->sceneObject().scene());
    copy.SetParent(_parent.Get());
    copy.SetActive(false);

    // Of 16 copies, a return that leaves 3 in use halves a target of 16 to 8; `Update` then
    // destroys idle copies one by one.
    if (_canShrink && !_isFixedSize && used() < capacity() / 4)
        _targetCapacity /= 2;
}

void ObjectPool::ReturnUsed(std::size_t index) {
    // The copy leaves the list before its own return, so the loops that call this end even when
    // the reference is dead.
    const Ref<PooledObject> copy = _used[index];
    _used.erase(_used.begin() + static_cast<std::ptrdiff_t>(index));
    if (copy)
        copy->Return();
}

void ObjectPool::ReturnAsLacking(SceneObject& copy, const Type& componentType) {
    Log::Error(Format("[ObjectPool] Successfully claimed a GameObject, but no component of type {0} was found. "
                      "Returning the object to the pool.",
                      componentType.name()));
    // The claim has already listed the copy as used, so it must go back here.
    Return(copy);
}

} // namespace BrindleTools
