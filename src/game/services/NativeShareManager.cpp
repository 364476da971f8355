/*
 * Writes an image or the runtime log to a file and then passes its path to whatever the platform
 * offers. An image is written at once, but sharing waits in a routine for the end of the frame,
 * and the handle of that routine lets a newer call replace a waiting one. Android gets a send
 * intent built through the Java runtime, the desktop a line in the log, and iOS nothing beyond the
 * written image.
 */
#include "game/services/NativeShareManager.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Foreign.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/services/TarnLogger.h"

namespace Tarn {

DESCRIBE(NativeShareManager) {
    type.Field("shareText", &NativeShareManager::shareText);
}

namespace {

constexpr std::string_view kIntent = "android.content.Intent";

bool isAndroid() {
    return Platform::current() == RuntimePlatform::Android;
}

bool isIos() {
    return Platform::current() == RuntimePlatform::IOS;
}

/// The desktop stands where the engine's editor would.
bool isDesktop() {
    switch (Platform::current()) {
    case RuntimePlatform::MacEditor:
    case RuntimePlatform::MacPlayer:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::LinuxEditor:
    case RuntimePlatform::LinuxPlayer: return true;
    default: return false;
    }
}

} // namespace

// A name that is given is used as it stands, with no extension added. The default for 4 March
// 2025, 15:06:07 is "quimbles_20250304150607.png", so two calls within one second get the same
// path.
std::optional<std::string> NativeShareManager::ShareTexture(const Texture* texture,
                                                            std::optional<std::string> fileName) {
    if (!texture) {
        Log::Error("Texture is null.");
        return std::nullopt;
    }
    if (!fileName)
        fileName = "quimbles_" + DateTime::Now().ToString("yyyyMMddHHmmss") + ".png";
    const std::string folder = isDesktop() ? Platform::dataFolder() : Platform::cacheFolder();
    const std::string path = folder + "/" + *fileName;
    try {
        // A render texture's pixels have to be read back with `ReadPixels`; other textures give
        // theirs through `pixels`. Reading, encoding and writing share one `try`, so a failure of
        // any of them is logged and starts no routine.
        const auto* drawn = dynamic_cast<const RenderTexture*>(texture);
        Files::Write(path, (drawn ? drawn->ReadPixels() : texture->pixels()).EncodePng());
    } catch (const std::exception& failure) {
        Log::Error("Could not write " + path + ": " + failure.what());
        return std::nullopt;
    }
    // Drops a share that still waits for its end of frame. The file it was to share has been
    // written already and stays.
    if (_shareRoutine)
        StopRoutine(_shareRoutine);
    _shareRoutine = StartRoutine(IEShare(path));
    return path;
}

// The path is taken by value because the routine outlives the call that started it. `shareText` is
// read after the wait, so a change made later in the same frame still counts.
Routine NativeShareManager::IEShare(std::string path) {
    co_yield EndOfFrame{};
    if (isDesktop())
        EditorShare(path);
    else if (isAndroid())
        AndroidShare(path, MIME_TYPE_IMAGE, shareText);
    else if (!isIos())
        Log::Warning("Sharing is only supported on Android and iOS platforms.");
}

void NativeShareManager::ShareRuntimeLog() {
    if (!isAndroid() && !isIos() && !isDesktop())
        return Log::Warning("Log sharing is only supported on Android and iOS platforms.");
    const Ref<TarnLogger> logger = TarnLogger::instance();
    // On iOS this ends without a message, as it does while there is no logger.
    if (isIos() || !logger)
        return;
    // Must come before the file is shared, or the lines still in the cache would be absent from
    // it.
    logger->WriteLogCacheToFile();
    if (isAndroid())
        AndroidShare(logger->logFilePath(), MIME_TYPE_FILE, "");
    else if (const std::string path = logger->logFilePath(); !path.empty())
        EditorShare(path);
}

// Builds an ACTION_SEND intent and opens the system's chooser for it. An exception from the Java
// side is logged and goes no further, so the caller does not learn whether anything was shared.
void NativeShareManager::AndroidShare(const std::string& filePath, const std::string& mimeType,
                                      const std::string& textToShare) {
    if (filePath.empty())
        return Log::Error("File path is null or empty.");
    try {
        ForeignRuntime& java = Foreign::runtime();
        const ForeignValue action = java.StaticField(kIntent, "ACTION_SEND");
        const ForeignValue intent = java.Construct(kIntent, {action});
        const ForeignValue activity = java.StaticField(Foreign::kPlayerClass, "currentActivity");
        // Has to match the authority of the provider declared in the app's manifest: package
        // "com.example.game" gives "com.example.game.fileprovider".
        const std::string authority = activity.Call("getPackageName").AsString() + ".fileprovider";
        const ForeignValue file = java.Construct("java.io.File", {filePath});
        // Android refuses to pass plain file paths to other apps, so the file goes out as a
        // content URI. `getUriForFile` throws for a file outside the folders that the provider is
        // configured for.
        const ForeignValue uri =
            java.InvokeStatic("androidx.core.content.FileProvider", "getUriForFile", {activity, authority, file});
        intent.Call("putExtra", java.StaticField(kIntent, "EXTRA_STREAM"), uri);
        if (!textToShare.empty())
            intent.Call("putExtra", java.StaticField(kIntent, "EXTRA_TEXT"), textToShare);
        intent.Call("setType", mimeType);
        // Without this flag the receiving app could not open the URI, since the provider's files
        // are private to this app.
        intent.Call("addFlags", java.StaticField(kIntent, "FLAG_GRANT_READ_URI_PERMISSION"));
        const std::string title = mimeType.starts_with("image/") ? "Share Image" : "Share File";
        activity.Call("startActivity", java.InvokeStatic(kIntent, "createChooser", {intent, title}));
    } catch (const std::exception& failure) {
        Log::Error(std::string("Error sharing file: ") + failure.what());
    }
}

void NativeShareManager::EditorShare(const std::string& filePath) {
    Log::Info("file written to " + filePath);
}

} // namespace Tarn
