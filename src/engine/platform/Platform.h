#pragma once

#include <string>

namespace Engine {

/// The systems that game code and content can tell apart.
enum class RuntimePlatform {
    MacEditor,
    MacPlayer,
    WindowsPlayer,
    WindowsEditor,
    LinuxPlayer,
    LinuxEditor,
    Android,
    IOS,
    TvOS,
    WebGL,
    PS4,
    PS5,
    XboxOne,
    GameCoreXboxOne,
    GameCoreXboxSeries,
    Switch,
};

/// What the game knows about the system it runs on. The setters are for start-up, before any worker runs.
namespace Platform {

RuntimePlatform current();
/// Makes the game behave as on another system.
void setCurrent(RuntimePlatform platform);

/// The processor time that the calling thread has used, in seconds.
double threadSeconds();

/// Whether the debug facilities are built in.
bool isDebugBuild();
/// There is no editor: the game is always playing.
constexpr bool isPlaying() {
    return true;
}

/// Where saves and settings are kept, without a final slash: `$XDG_DATA_HOME/tarn`. It may not exist yet.
std::string dataFolder();
/// Where files go that may be lost at any time: `$XDG_CACHE_HOME/tarn`. It may not exist yet.
std::string cacheFolder();
/// Keeps everything the game stores, the cache included, under `folder`.
void setDataFolder(const std::string& folder);
/// Keeps other copies of the game off `dataFolder()`, which must exist, until this process ends, however it ends.
/// Throws `FolderInUse`, naming the copy that has it where that can be told, or `FileError`; see `FolderClaim`. For
/// start-up, before anything in the folder is read or written.
void ClaimDataFolder();

/// The user's language as an IETF tag, such as "pt-BR"; "en" when the system names none.
std::string systemLanguage();

/// Shows the URL in the user's browser. A failure is logged as a warning.
void OpenUrl(const std::string& url);

} // namespace Platform
} // namespace Engine
