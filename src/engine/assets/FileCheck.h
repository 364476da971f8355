#pragma once

#include <string>

namespace Engine {

/// Marks an asset class whose files are no JSON with what checks one as the catalogue loads it: it throws
/// `ContentError`, with the reason, for a file that is no use, which then loads as null.
struct FileCheck {
    void (*check)(const std::string& path);
};

} // namespace Engine
