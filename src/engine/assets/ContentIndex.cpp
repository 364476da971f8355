/*
 * Collects the files of the mounted folders and finds them through hash tables whose lists it
 * hands out as spans. `Mount` fills the key tables at once and drops the alias tables; the first
 * lookup that needs an alias builds those again from the entries that a key still leads to. A span
 * points into a table, so it must not be kept across a `Mount`, whereas the entries belong to
 * `_entries` and stay where they are.
 */
#include "engine/assets/ContentIndex.h"

#include "engine/assets/FileAddress.h"
#include "engine/core/Describe.h"
#include "engine/platform/Files.h"

#include <cstring>

namespace Engine {
namespace {

// A dot may start the path or any folder or file within it: "art/.cache/a.png" is hidden,
// "art/a.png" is not.
bool IsHidden(std::string_view relativePath) {
    return relativePath.starts_with('.') || relativePath.find("/.") != std::string_view::npos;
}

/// The file's JSON, if it may have a member that starts with a dollar. Most have none, and are never parsed here.
/// A bad file is reported when it is loaded.
Json ReadIfDeclaring(const ContentFile& file) {
    try {
        const std::string text = Files::Read(file.path());
        return std::strstr(text.c_str(), "\"$") ? Json::Parse(text) : Json();
    } catch (const Exception&) {
        return {};
    }
}

} // namespace

bool ContentIndex::Mount(const std::string& folder) {
    if (!Files::FolderExists(folder))
        return false;
    // With "data" the prefix is "data/", so that "data/art/a.json" becomes "art/a.json", without a
    // leading slash.
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    for (const std::string& path : Files::List(prefix, true)) {
        const std::string relativePath = path.substr(prefix.size());
        if (IsHidden(relativePath))
            continue;
        CatalogueEntry& entry = *_entries.emplace_back(std::make_unique<CatalogueEntry>());
        entry.file = std::make_shared<ContentFile>(path, relativePath);
        // A key from an earlier mount now leads to the new entry. Both tables must change
        // together.
        _ordered[entry.file->key()] = &entry;
        _keys[entry.file->key()] = {&entry};
    }
    _aliases.reset();
    return true;
}

std::vector<std::string> ContentIndex::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _ordered)
        keys.push_back(key);
    return keys;
}

CatalogueEntry* ContentIndex::FindKey(std::string_view key) const {
    const Entries entries = Find(_keys, key);
    return entries.empty() ? nullptr : entries.front();
}

ContentIndex::Entries ContentIndex::FindKeyOrAddress(std::string_view keyOrAddress) {
    // A hit by key returns without building the aliases.
    const Entries byKey = Find(_keys, keyOrAddress);
    return byKey.empty() ? Find(aliases().addresses, keyOrAddress) : byKey;
}

ContentIndex::Entries ContentIndex::FindResource(std::string_view resourcePath) {
    return Find(aliases().resources, resourcePath);
}

ContentIndex::Entries ContentIndex::FindLabel(std::string_view label) {
    return Find(aliases().labels, label);
}

ContentIndex::Entries ContentIndex::Find(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? Entries() : found->second;
}

const ContentIndex::Aliases& ContentIndex::aliases() {
    if (_aliases)
        return *_aliases;
    // Set before the loops, since `AddDeclaredAliases` writes through it.
    _aliases = Aliases();
    for (const auto& [key, entry] : _ordered) {
        if (entry->file->isJson())
            AddDeclaredAliases(*entry);
    }
    // A second pass, so that files that declare an address come before those that merely have it
    // as their name.
    for (const auto& [key, entry] : _ordered) {
        _aliases->addresses[std::string(entry->file->name())].push_back(entry);
        _aliases->resources[std::string(entry->file->keyWithoutEndings())].push_back(entry);
    }
    return *_aliases;
}

void ContentIndex::AddDeclaredAliases(CatalogueEntry& entry) {
    const auto add = [&entry](Table& table, const Json& name) {
        if (!name.isString())
            return;
        std::vector<CatalogueEntry*>& entries = table[name.AsString()];
        // An entry adds all its declared names before the next one starts, so a look at the last
        // element is enough to keep a repeated label from listing it twice.
        if (entries.empty() || entries.back() != &entry)
            entries.push_back(&entry);
    };
    const Json json = ReadIfDeclaring(*entry.file);
    add(_aliases->addresses, json["$address"]);
    const Type* marked = entry.file->markedClass();
    if (const auto* address = marked ? marked->FindAttribute<FileAddress>() : nullptr)
        add(_aliases->addresses, address->fromStem(FileStem(entry.file->key())));
    add(_aliases->resources, json["$resource"]);
    for (std::size_t i = 0; i < json["$labels"].size(); ++i)
        add(_aliases->labels, json["$labels"][i]);
}

} // namespace Engine
