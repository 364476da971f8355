#pragma once

#include "engine/core/Ref.h"
#include "framework/social/SocialTypes.h"

#include <string>

namespace BrindleTools {

class GameData;
class IGameInstance;

/// What the framework's own events carry. Good news is in the message, bad news in the error message.
class BrindleToolsEventArgs {
public:
    explicit BrindleToolsEventArgs(std::string message = {}, std::string errorMessage = {})
        : _message(std::move(message)), _errorMessage(std::move(errorMessage)) {}

    const std::string& message() const { return _message; }
    const std::string& errorMessage() const { return _errorMessage; }

private:
    std::string _message;
    std::string _errorMessage;
};

class GameControllerEventArgs : public BrindleToolsEventArgs {
public:
    using BrindleToolsEventArgs::BrindleToolsEventArgs;
};

class GameInstanceEventArgs : public BrindleToolsEventArgs {
public:
    GameInstanceEventArgs(Ref<GameData> gameData, std::string message, std::string errorMessage)
        : BrindleToolsEventArgs(std::move(message), std::move(errorMessage)), _gameData(gameData) {}

    Ref<GameData> saveData() const { return _gameData; }

private:
    Ref<GameData> _gameData;
};

class GameSessionControllerEventArgs : public BrindleToolsEventArgs {
public:
    GameSessionControllerEventArgs(Ref<IGameInstance> gameInstance, Ref<GameLocalUser> user, std::string message,
                                   std::string errorMessage)
        : BrindleToolsEventArgs(std::move(message), std::move(errorMessage)),
          _gameInstance(gameInstance),
          _user(user) {}

    /// The current one, or the one that has just ended. An error event may have none.
    Ref<IGameInstance> gameInstance() const { return _gameInstance; }
    Ref<GameLocalUser> user() const { return _user; }

private:
    Ref<IGameInstance> _gameInstance;
    Ref<GameLocalUser> _user;
};

} // namespace BrindleTools
