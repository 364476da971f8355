#include "framework/instancing/RunningGame.h"

#include "framework/instancing/Game.h"

namespace BrindleTools::RunningGame {

Ref<ServiceLocator> services() {
    return Game::doesInstanceExist() ? Game::instance()->services() : nullptr;
}

Ref<ManagerLocator> managers() {
    return Game::doesInstanceExist() ? Game::instance()->managers() : nullptr;
}

} // namespace BrindleTools::RunningGame
