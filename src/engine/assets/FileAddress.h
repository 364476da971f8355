#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A key without its folder and its last ending: "SYS.MENU" of "text/SYS.MENU.texts".
constexpr std::string_view FileStem(std::string_view key) {
    const std::string_view fileName = key.substr(key.rfind('/') + 1);
    return fileName.substr(0, fileName.rfind('.'));
}

/// Marks a class with a `FileEnding` whose JSON files have a further address, which follows from their stem.
struct FileAddress {
    std::string (*fromStem)(std::string_view stem) = nullptr;
};

} // namespace Engine
