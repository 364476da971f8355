/*
 * Gives each test process a temporary folder, made on first use and removed with the process's
 * static objects, and builds paths and files for fixtures.
 */
#include "support/TestFolder.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

struct Folder {
    Folder() {
        // mkdtemp replaces the six X in place, so afterwards `path` holds the real name.
        if (!mkdtemp(path.data()))
            throw Engine::InvalidOperation("Could not make a temporary folder.");
    }

    ~Folder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "tarn-test-XXXXXX";
};

} // namespace

const std::string& TemporaryFolder() {
    static const Folder folder;
    return folder.path;
}

void UseTemporaryDataFolder() {
    Engine::Platform::setDataFolder(TemporaryFolder() + "/data");
}

std::string SourcePath(std::string_view relativePath) {
    return Engine::Format("{0}/{1}", TARN_SOURCE_DIR, relativePath);
}

void WriteFile(const std::string& path, std::string_view contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode keeps the bytes exactly as given.
    std::ofstream(path, std::ios::binary) << contents;
}

} // namespace Testing
