#pragma once

#include "engine/platform/Screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace App {

/// What the command line asks for.
struct Options {
    std::string contentFolder;
    /// Empty for the user's own.
    std::string dataFolder;
    /// Empty for the first built-in scene.
    std::string scene;
    std::optional<std::uint64_t> seed;
    std::optional<int> frames;
    bool isHeadless = false;
    Engine::Vector2Int size = Engine::Screen::kDefaultSize;
    bool isFullScreen = false;
    /// Empty for none.
    std::string screenshotFile;
    /// A deep link that opened the game, as a phone would hand it over.
    std::optional<std::string> openedLink;
};

/// The options; or the exit status, when help, the version or a mistake has been printed instead.
std::variant<Options, int> ParseOptions(int argc, char** argv);

} // namespace App
