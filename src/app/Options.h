#pragma once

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
};

/// The options; or the exit status, when help, the version or a mistake has been printed instead.
std::variant<Options, int> ParseOptions(int argc, char** argv);

} // namespace App
