/*
 * Answers which system the game acts as, where its files go and what the user's language is, from
 * environment variables, the account database and one shared set of overrides. The setters fill
 * those overrides and the getters consult them on each call, so a data folder chosen later changes
 * later answers, but not a claim already made. Start-up therefore has to choose the folder first,
 * then claim it, and only then use what is in it.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/FolderClaim.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <pwd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

struct Settings {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    /// Empty for the user's own folders.
    std::string dataFolder;
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

// An unset variable and an empty one both come back as the empty string, so callers test for one
// case only.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    if (std::string home = Variable("HOME"); !home.empty())
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

/// The base directory convention has relative paths ignored.
std::string UserFolder(const char* variable, std::string_view underHome) {
    // An unset variable gives an empty path, which is not absolute. With HOME at /home/u and no
    // XDG_DATA_HOME, the data folder is /home/u/.local/share/tarn.
    const std::filesystem::path base = Variable(variable);
    return (base.is_absolute() ? base : std::filesystem::path(HomeFolder()) / underHome) / "tarn";
}

} // namespace

DESCRIBE_ENUM(RuntimePlatform, MacEditor, MacPlayer, WindowsPlayer, WindowsEditor, LinuxPlayer, LinuxEditor, Android,
              IOS, TvOS, WebGL, PS4, PS5, XboxOne, GameCoreXboxOne, GameCoreXboxSeries, Switch);

RuntimePlatform Platform::current() {
    return TheSettings().platform;
}

void Platform::setCurrent(RuntimePlatform platform) {
    TheSettings().platform = platform;
}

// Time spent asleep or waiting does not count. Only the difference between two calls on the same
// thread measures work.
double Platform::threadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool Platform::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string Platform::dataFolder() {
    const std::string& chosen = TheSettings().dataFolder;
    return chosen.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : chosen;
}

std::string Platform::cacheFolder() {
    const std::string& chosen = TheSettings().dataFolder;
    return chosen.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : chosen + "/cache";
}

void Platform::setDataFolder(const std::string& folder) {
    // The path is made absolute now, so a later change of working directory does not move the
    // folder. A final slash leaves the path without a filename, and the parent then drops it:
    // /a/./b/ becomes /a/b.
    const std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    TheSettings().dataFolder = path.has_filename() ? path : path.parent_path();
}

// The static makes the claim on the first call that succeeds. Later calls do nothing, even if the
// folder has changed since, while a call that throws leaves the next one to try again.
void Platform::ClaimDataFolder() {
    // Never given back: the system lets go of it as the process ends, after the last write.
    [[maybe_unused]] static const FolderClaim& claim = *new FolderClaim(dataFolder());
}

std::string Platform::systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Variable(variable);
        if (locale.empty())
            continue;
        // A locale is named language_TERRITORY.encoding@modifier.
        std::string tag = locale.substr(0, locale.find_first_of(".@"));
        // The first variable that is set decides, even when it names no language: LC_ALL=C.UTF-8
        // is cut to "C" and gives "en" without a look at LANG. A value of pt_BR.UTF-8 is cut to
        // pt_BR and returned as pt-BR.
        if (tag.empty() || tag == "C" || tag == "POSIX")
            break;
        std::ranges::replace(tag, '_', '-');
        return tag;
    }
    return "en";
}

void Platform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(Format("Could not open {}: {}", url, SDL_GetError()));
}

} // namespace Engine
