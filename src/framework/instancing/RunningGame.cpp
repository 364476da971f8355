/*
 * Each function asks whether a `Game` exists before it calls `Game::instance()`, and that order
 * must stay. The part asked for can still be null when the `Game` exists.
 */
#include "framework/instancing/RunningGame.h"

#include "framework/instancing/Game.h"

namespace BrindleTools::RunningGame {

Ref<ServiceLocator> services() {
    return Game::doesInstanceExist() ? Game::instance()->services() : nullptr;
}

Ref<ManagerLocator> managers() {
    return Game::doesInstanceExist() ? Game::instance()->managers() : nullptr;
}

Ref<IGameSessionController> gameSessionController() {
    return Game::doesInstanceExist() ? Game::instance()->gameSessionController() : nullptr;
}

Ref<IGameInstance> gameInstance() {
    return Game::doesInstanceExist() ? Game::instance()->gameInstance() : nullptr;
}

} // namespace BrindleTools::RunningGame
