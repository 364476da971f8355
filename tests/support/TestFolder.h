#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A folder that goes when the test's process ends. The processes that it starts share it.
const std::string& TemporaryFolder();

/// Points the platform's data folder into the temporary one. Every test starts so.
void UseTemporaryDataFolder();

/// A path in the repository, such as "content" or "tests/engine/ui/fixtures".
std::string SourcePath(std::string_view relativePath);

/// Writes a file, with the folders that lead to it.
void WriteFile(const std::string& path, std::string_view contents);

} // namespace Testing
