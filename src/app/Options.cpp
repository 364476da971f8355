#include "app/Options.h"

#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <limits>

namespace App {
namespace {

/// Beside the program, or above it when it runs from its build folder.
std::string DefaultContentFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path inCheckout = folder.parent_path().parent_path() / "content";
    return !fs::exists(folder / "content", error) && fs::exists(inCheckout, error) ? inCheckout : folder / "content";
}

Engine::Vector2Int ParseSize(const std::string& text) {
    using namespace Engine;
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const auto side = [&](std::size_t index) { return Strings::ParseInt(sides[index]).value_or(0); };
    const Vector2Int size = sides.size() == 2 ? Vector2Int(side(0), side(1)) : Vector2Int::zero;
    if (size != Screen::ClampSize(size))
        throw CLI::ValidationError("--size",
                                   Format("{0} is not like 1280x720, with sides up to {1}", text, Screen::kMaxSide));
    return size;
}

/// The language's own reading of an unsigned number wraps "-1" round and cuts what is too large.
std::uint64_t ParseSeed(const std::string& text) {
    if (const std::optional<std::uint64_t> seed = Engine::Strings::ParseUInt64(text))
        return *seed;
    throw CLI::ValidationError("--seed", Engine::Format("{0} is not a whole number from 0 to {1}", text,
                                                        std::numeric_limits<std::uint64_t>::max()));
}

/// Without `--data` the player's own saves are used, so a name that cannot be a folder must never fall back to them.
std::string CheckDataFolder(const std::string& text) {
    namespace fs = std::filesystem;
    // A name of spaces alone is as surely a slip as an empty one.
    if (Engine::Strings::IsBlank(text))
        return "an empty or blank name is no folder; leave --data out to keep your own saves";
    std::error_code ignored;
    const fs::path folder = fs::absolute(text, ignored).lexically_normal();
    // The nearest part of the path that is there decides: a missing folder is made when the game first needs it.
    for (fs::path path = folder;; path = path.parent_path()) {
        const fs::file_status status = fs::status(path, ignored);
        if (fs::is_directory(status) || path == path.parent_path())
            return {};
        if (fs::exists(status))
            return path == folder ? Engine::Format("{0} is a file, not a folder", text)
                                  : Engine::Format("{0} cannot be a folder, since {1} is a file", text, path.string());
    }
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options{.contentFolder = DefaultContentFolder()};

    CLI::App line("Look after a colony of small creatures on an island.", "tarn");
    line.set_version_flag("--version", "tarn " TARN_VERSION);
    line.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("tarn: ") + error.what() + " (see --help)\n";
    });
    line.add_option("--content", options.contentFolder, "Where the game's content is")->type_name("DIR");
    line.add_option("--data", options.dataFolder, "Where saves and settings are kept")
        ->type_name("DIR")
        ->check(CLI::Validator(CheckDataFolder, ""));
    line.add_option("--scene", options.scene, "The scene to open in place of the first")->type_name("NAME");
    line.add_option_function<std::string>(
            "--seed", [&](const std::string& text) { options.seed = ParseSeed(text); },
            "Makes all random numbers repeatable")
        ->type_name("N");
    line.add_flag("--headless", options.isHeadless, "Runs without a window or sound; with --frames, at full speed");
    line.add_option("--frames", options.frames, "Quits after so many frames, and fails if an error was logged")
        ->type_name("N")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""));
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    line.add_flag("--fullscreen", options.isFullScreen, "Fills the display");
    line.add_option("--screenshot", options.screenshotFile, "Saves the last frame as a PNG, also with --headless")
        ->type_name("FILE");
    line.add_option("--open-link", options.openedLink, "Opens the game as a deep link to it would")->type_name("URL");

    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return line.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return options;
}

} // namespace App
