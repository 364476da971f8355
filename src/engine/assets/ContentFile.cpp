/*
 * Derives a file's key, name and endings from its relative path, and keeps its parsed JSON behind
 * a mutex until it is forgotten.
 */
#include "engine/assets/ContentFile.h"

#include "engine/assets/ContentReader.h"
#include "engine/platform/Files.h"

#include <unordered_map>

namespace Engine {

ContentFile::ContentFile(std::string path, std::string relativePath)
    : _path(std::move(path)), _relativePath(std::move(relativePath)), _key(_relativePath) {
    constexpr std::string_view kJsonEnding = ".json";
    // isJson compares the two lengths, so nothing else may shorten the key.
    if (_key.ends_with(kJsonEnding))
        _key.resize(_key.size() - kJsonEnding.size());
}

std::string_view ContentFile::keyWithoutEndings() const {
    // The search starts after the last slash, so dots in folder names do not count.
    return std::string_view(_key).substr(0, _key.find('.', nameStart()));
}

std::string_view ContentFile::name() const {
    return keyWithoutEndings().substr(nameStart());
}

std::string_view ContentFile::ending() const {
    // The last ending counts: "Lantern.big.template" gives ".template", though its name is
    // "Lantern".
    return _key.size() == keyWithoutEndings().size() ? "" : std::string_view(_key).substr(_key.rfind('.'));
}

const Type* ContentFile::markedClass() const {
    static const std::unordered_map<std::string_view, const Type*> classes = [] {
        std::unordered_map<std::string_view, const Type*> found;
        for (const Type* type : Type::All()) {
            for (const Value& attribute : type->attributes().values()) {
                if (const auto* mark = attribute.As<FileEnding>())
                    found.emplace(mark->ending, type);
            }
        }
        return found;
    }();
    const auto found = classes.find(ending());
    return found == classes.end() ? nullptr : found->second;
}

std::shared_ptr<const Json> ContentFile::json() const {
    // Held while parsing, so a second thread waits instead of reading the file twice. A failure
    // stores nothing, and the next call tries again.
    const std::scoped_lock lock(_mutex);
    try {
        if (!_json)
            _json = std::make_shared<Json>(Json::Parse(Files::Read(_path), Json::Repeats::Refused));
        return _json;
    } catch (const JsonSyntaxError& error) {
        throw PlacedError(_relativePath, error.path, error.what());
    } catch (const Exception& error) {
        throw PlacedError(_relativePath, "$", error.what());
    }
}

void ContentFile::Prefetch() const {
    try {
        json();
    } catch (const PlacedError&) {
        // Whoever needs the JSON meets the same fault.
    }
}

void ContentFile::Forget() const {
    const std::scoped_lock lock(_mutex);
    // Those who hold the JSON keep it, and a later `json` reads the file anew.
    _json.reset();
}

} // namespace Engine
