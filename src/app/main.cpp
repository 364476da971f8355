#include "app/Options.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderClaim.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "framework/instancing/Game.h"
#include "game/services/AttributionClient.h"
#include "sdk/local/LocalLibrary.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace App {
namespace {

using namespace Engine;

constexpr std::chrono::duration<double> kHeadlessFrame(1.0 / 60);
constexpr std::chrono::seconds kLongestWaitForSaves(10);

std::atomic<bool> wasInterrupted = false;
std::atomic<int> framesBegun = 0;

/// The errors that the log has written to the error stream, so that the last line does not say one of them again.
struct WrittenErrors {
    std::mutex mutex;
    std::set<std::string, std::less<>> texts;

    static void Note(const LogMessage& message);
    bool Has(std::string_view text);
};

WrittenErrors& Written() {
    static WrittenErrors& written = *new WrittenErrors;
    return written;
}

void WrittenErrors::Note(const LogMessage& message) {
    if (!message.isError())
        return;
    const std::scoped_lock lock(Written().mutex);
    Written().texts.insert(message.text);
}

bool WrittenErrors::Has(std::string_view text) {
    const std::scoped_lock lock(mutex);
    return texts.contains(text);
}

/// Nobody watches such a run, so it need not take its time, and it is the same every time.
bool IsUnattended(const Options& options) {
    return options.isHeadless && options.frames;
}

void Configure(const Options& options) {
    if (!Assets::Mount(options.contentFolder))
        throw InvalidArgument(
            Format("There is no content in {0}; name its folder with --content.", options.contentFolder));
    if (!options.dataFolder.empty())
        Platform::setDataFolder(options.dataFolder);
    // A game that cannot keep its saves would lose the player's island when it closes.
    try {
        Files::CreateFolder(Platform::dataFolder());
        // Two copies on one folder would each write over what the other saved.
        Platform::ClaimDataFolder();
    } catch (const FolderInUse& error) {
        throw InvalidArgument(Format("{0}; close it first, or name another folder with --data.", error.what()));
    } catch (const FileError& error) {
        throw InvalidArgument(Format("{0}; name another folder with --data.", error.what()));
    }
    if (options.seed) {
        Random::SetSeed(*options.seed);
        Guid::SetSeed(*options.seed);
    }
    Screen::setDisplay({.windowSize = options.size});
    if (IsUnattended(options)) {
        Tasks::SetLockStep(true);
        Frame::SetClock([] { return framesBegun * kHeadlessFrame.count(); });
    }
    Vantle::LocalLibrary::Install(TARN_VERSION);
    Tarn::DesktopAttributionClient::OpenLink(options.openedLink);
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { wasInterrupted = true; });
}

/// False, with the reason logged, when the scene does not load.
bool OpenFirstScene(const Options& options) {
    if (options.scene.empty() && Scenes::builtIn().empty()) {
        Log::Error(Format("The content in {0} names no scene to start with.", options.contentFolder));
        return false;
    }
    return Scenes::Load(options.scene.empty() ? Scenes::builtIn().front() : options.scene).IsValid();
}

void RunFrames(const Options& options) {
    while (framesBegun != options.frames && !wasInterrupted && !Frame::isQuitRequested()) {
        ++framesBegun;
        Frame::Run();
        if (options.isHeadless && !IsUnattended(options))
            std::this_thread::sleep_for(kHeadlessFrame);
    }
}

/// The game saves when it is paused. That save, or one that was under way, may need more frames.
void PauseAndFinishSaves() {
    Frame::SetPaused(true);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForSaves;
    while (BrindleTools::Game::hasUnfinishedSaves()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Log::Error("A save did not finish before the game closed; the one before it is kept.");
            return;
        }
        ++framesBegun;
        Frame::Run();
        std::this_thread::sleep_for(kHeadlessFrame);
    }
}

bool Play(const Options& options) {
    const bool wantsScreenshot = !options.screenshotFile.empty();
    if (!options.isHeadless || wantsScreenshot)
        Window::Open({"Tarn", options.size, options.isFullScreen, options.isHeadless});
    if (!options.isHeadless)
        Audio::OpenDevice();
    if (!OpenFirstScene(options))
        return false;
    RunFrames(options);
    if (wantsScreenshot)
        Files::Write(std::filesystem::absolute(options.screenshotFile), Graphics::ReadScreen().EncodePng());
    return true;
}

/// Runs `step`, which answers whether it went well. An exception is one line on the terminal.
bool Attempt(const auto& step) {
    try {
        return step();
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "tarn: %s\n", exception.what());
        return false;
    }
}

bool Run(const Options& options) {
    Log::AddListener(&WrittenErrors::Note);
    Configure(options);
    Frame::Start();
    const bool hasPlayed = Attempt([&] { return Play(options); });
    PauseAndFinishSaves();
    const std::string fault = Frame::fault();
    Frame::Shutdown();
    // A content error that stopped the game has been told as it was found.
    if (!fault.empty() && !Written().Has(fault))
        std::fprintf(stderr, "tarn: %s\n", fault.c_str());
    return hasPlayed && fault.empty() && (!options.frames || Log::errorCount() == 0);
}

} // namespace
} // namespace App

int main(int argc, char** argv) {
    const std::variant<App::Options, int> parsed = App::ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;

    return App::Attempt([&] { return App::Run(std::get<App::Options>(parsed)); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
