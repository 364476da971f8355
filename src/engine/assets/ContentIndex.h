#pragma once

#include "engine/assets/ContentFile.h"
#include "engine/core/Ref.h"

#include <map>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

/// "KEY#NAME" in its two halves.
struct SplitKey {
    explicit SplitKey(std::string_view text)
        : key(text.substr(0, text.find('#'))), part(text.substr(std::min(key.size() + 1, text.size()))) {}

    std::string_view key;
    /// Empty for the file as a whole.
    std::string_view part;
};

/// A file, and what has become of it.
struct CatalogueEntry {
    enum class State { Unread, Reading, Loaded, Bad };

    /// Shared with the workers that read ahead.
    std::shared_ptr<const ContentFile> file;
    State state = State::Unread;
    /// Set as soon as it is made, so that a cycle of references finds it.
    Ref<Object> object;
    /// The one line that made it bad.
    std::string fault;
};

/// Finds the mounted files by key, address, resource path and label. Every list is in the order of the keys.
class ContentIndex {
public:
    using Entries = std::span<CatalogueEntry* const>;

    bool Mount(const std::string& folder);

    std::vector<std::string> keys() const;
    CatalogueEntry* FindKey(std::string_view key) const;
    /// The file with that key; else those that give themselves that address, then those of that name.
    Entries FindKeyOrAddress(std::string_view keyOrAddress);
    Entries FindResource(std::string_view resourcePath);
    Entries FindLabel(std::string_view label);

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Table = std::unordered_map<std::string, std::vector<CatalogueEntry*>, TextHash, std::equal_to<>>;

    struct Aliases {
        Table addresses;
        Table resources;
        Table labels;
    };

    static Entries Find(const Table& table, std::string_view name);
    /// Made on first need, since it takes a look into every JSON file.
    const Aliases& aliases();
    void AddDeclaredAliases(CatalogueEntry& entry);

    /// With those that a later mount hides, whose assets may still be in use.
    std::vector<std::unique_ptr<CatalogueEntry>> _entries;
    std::map<std::string, CatalogueEntry*> _ordered;
    Table _keys;
    std::optional<Aliases> _aliases;
};

} // namespace Engine
