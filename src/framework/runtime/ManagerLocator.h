#pragma once

#include "engine/core/Log.h"
#include "framework/instancing/IManager.h"
#include "framework/runtime/Locator.h"

#include <functional>

namespace BrindleTools {

/// The managers of one game instance, which owns them.
class ManagerLocator final : public Object {
    REFLECTED(ManagerLocator, Object);

public:
    /// A second manager of a class is ignored.
    void RegisterManager(Ref<IManager> manager) { _locator.RegisterObject(manager); }
    /// Only a manager whose class is exactly `T`.
    template <class T>
    bool UnregisterManager() {
        return _locator.UnregisterObject<T>();
    }
    void UnregisterAllManagers() { _locator.UnregisterAllObjects(); }

    /// The first that is a `T`; empty when there is none. Cheap enough for every frame.
    template <class T>
    Ref<T> GetManager() const {
        return _locator.GetObject<T>();
    }
    Ref<IManager> GetManager(const Type* type) const { return _locator.GetObject(type); }
    int managerCount() const { return _locator.objectCount(); }

    /// Calls `map(manager, args...)`, or a method such as `&IManager::Update`, for each in the order of registration.
    /// An exception is logged, and the others are still called.
    template <class Function, class... Args>
    void Map(Function map, Args&&... args) const {
        _locator.ForEach([&](IManager& manager) { Guarded(nullptr, [&] { std::invoke(map, manager, args...); }); });
    }

private:
    Locator<IManager> _locator;
};

} // namespace BrindleTools
