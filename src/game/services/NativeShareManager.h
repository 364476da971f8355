#pragma once

#include "game/world/utility/ComponentSingleton.h"

namespace Engine {
class Texture;
}

namespace Tarn {

/// Shares an image, or the runtime log, through the system's share sheet. On the desktop, which has none, the file
/// stays in the data folder and its path is logged.
class NativeShareManager final : public ComponentSingleton<NativeShareManager> {
    REFLECTED(NativeShareManager, ComponentSingleton<NativeShareManager>);

public:
    static constexpr const char* MIME_TYPE_FILE = "text/plain";
    static constexpr const char* MIME_TYPE_IMAGE = "image/png";

    /// An egg, an apple and a red heart, and the game's tag.
    std::string shareText = "\U0001F95A \U0001F34E \u2764\uFE0F #quimbles";

    /// Writes the texture as a PNG and shares it at the end of the frame; a later call in the same frame wins. Without
    /// a name the file is "quimbles_" and the local time. Answers the path, or nothing when it wrote none.
    std::optional<std::string> ShareTexture(const Texture* texture, std::optional<std::string> fileName = {});
    void ShareRuntimeLog();
    void AndroidShare(const std::string& filePath, const std::string& mimeType, const std::string& textToShare);
    static void EditorShare(const std::string& filePath);

private:
    Routine IEShare(std::string path);

    RoutineHandle _shareRoutine;
};

} // namespace Tarn
