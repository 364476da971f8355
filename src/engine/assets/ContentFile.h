#pragma once

#include "engine/core/Json.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Engine {

class Type;

/// A file of a mounted folder. Any thread may use it.
class ContentFile {
public:
    ContentFile(std::string path, std::string relativePath);

    const std::string& path() const { return _path; }
    /// "items/Lantern.template.json", as messages name it.
    const std::string& relativePath() const { return _relativePath; }
    /// "items/Lantern.template".
    const std::string& key() const { return _key; }
    /// "items/Lantern".
    std::string_view keyWithoutEndings() const;
    /// "Lantern".
    std::string_view name() const;
    /// ".template"; empty when the key has none.
    std::string_view ending() const;
    /// The class that is marked with its ending, or null.
    const Type* markedClass() const;
    bool isJson() const { return _key.size() != _relativePath.size(); }

    /// Read once and then kept. Throws `PlacedError` when the file cannot be read or is not JSON.
    std::shared_ptr<const Json> json() const;
    /// Reads ahead for `json`, which is left to report any fault.
    void Prefetch() const;
    /// Frees the JSON of a file that will not be read again.
    void Forget() const;

private:
    std::size_t nameStart() const { return _key.rfind('/') + 1; }

    std::string _path;
    std::string _relativePath;
    std::string _key;
    mutable std::mutex _mutex;
    mutable std::shared_ptr<const Json> _json;
};

} // namespace Engine
