#pragma once

#include "framework/runtime/ManagerLocator.h"
#include "framework/runtime/ServiceLocator.h"

namespace BrindleTools {
class IGameInstance;
class IGameSessionController;
} // namespace BrindleTools

/// For code that may also run before the game has started or after it has gone. None of this makes a `Game`, and each
/// answer is empty when there is no such thing now.
namespace BrindleTools::RunningGame {

Ref<ServiceLocator> services();
Ref<ManagerLocator> managers();
Ref<IGameSessionController> gameSessionController();
Ref<IGameInstance> gameInstance();

template <class T>
Ref<T> FindService() {
    const Ref<ServiceLocator> locator = services();
    return locator ? locator->GetService<T>() : nullptr;
}

template <class T>
Ref<T> FindManager() {
    const Ref<ManagerLocator> locator = managers();
    return locator ? locator->GetManager<T>() : nullptr;
}

} // namespace BrindleTools::RunningGame
