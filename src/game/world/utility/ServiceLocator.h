#pragma once

#include "framework/instancing/Game.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ManagerLocator.h"
#include "framework/runtime/ServiceLocator.h"
#include "game/Prelude.h"

namespace Tarn {

namespace Service {

/// How game code reaches the running game's managers and the framework's services. Without a game instance, or for a
/// service without a controller, these throw; `TryGet` is for code that may run then.
struct ServiceLocator {
    /// Empty when no manager is a `T`.
    template <class T>
    static Ref<T> Get() {
        return Game::instance()->managers()->GetManager<T>();
    }

    /// Also empty between games, and before the game has woken.
    template <class T>
    static Ref<T> TryGet() {
        return RunningGame::FindManager<T>();
    }

    template <class T>
    static Ref<T> GetService() {
        return Game::instance()->services()->GetService<T>();
    }

    /// The caller stays its owner.
    static void Register(Ref<IManager> manager) { Game::instance()->managers()->RegisterManager(manager); }

    /// Removes the manager whose class is exactly `T`.
    template <class T>
    static void Unregister() {
        Game::instance()->managers()->UnregisterManager<T>();
    }
};

} // namespace Service

using Service::ServiceLocator;

} // namespace Tarn
