/*
 * Keeps entries in a vector and answers look-ups by id or name through two caches that lead from
 * key to index. `IndexIn` builds a cache when it is missing and gives -1 on a miss, which
 * `GetEntryAt` turns into null. Removal shifts the indices behind it, so a change to the list must
 * drop the caches or extend them. `SimpleDatabase` adds the way back from an object to its id, by
 * scanning the list.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/DatabaseEntry.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace BrindleTools {

/// An ordered list of entries that are found by id or by name. Look-ups that find nothing answer false, null or -1.
template <class T>
class IDatabase {
public:
    virtual ~IDatabase() = default;

    virtual bool TryGetEntryById(BTID id, T*& entry) const = 0;
    virtual bool TryGetEntryByName(std::string_view name, T*& entry) const = 0;
    virtual T* GetEntryAt(int index) const = 0;
    /// Refuses, with an error, an id that is there already and an entry beyond the limit.
    virtual void AddEntry(Shared<T> entry) = 0;
    virtual void RemoveEntryAt(int index) = 0;
    virtual void RemoveEntry(const Ref<T>& entry) = 0;
    virtual void RemoveEntryById(BTID id) = 0;
    virtual void RemoveEntryByName(std::string_view name) = 0;
    virtual bool ContainsEntryWithId(BTID id) const = 0;
    virtual bool ContainsEntryWithName(std::string_view name) const = 0;
    virtual std::vector<std::string> GetEntryNames() const = 0;
    virtual std::vector<BTID> GetEntryIds() const = 0;
    /// The list, for code that does not know `T`.
    virtual Instance listReference() const = 0;
    virtual const std::vector<Shared<T>>& entries() const = 0;
};

/// Where stored entries share an id or a name, the first is found. Main thread only.
template <class T>
class Database : public IDatabase<T> {
    // Only the list is stored. The caches are rebuilt from it on demand.
    REFLECTED_TEMPLATE(Database, IDatabase<T>) { type.Field("_entries", &Database::_entries); }

public:
    // With 9,999 entries stored one more is admitted; with 10,000 the next is refused.
    static constexpr int kMaxEntries = 10000;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    const std::vector<Shared<T>>& entries() const final { return _entries; }
    Instance listReference() const final { return Instance::Of(_entries); }

    int GetIndexOfEntryWithId(BTID id) const { return IndexIn(_entryIdLookup, &T::id, id); }
    // Built from what `entryName()` answers, so an entry type that overrides it decides the name
    // it is found by.
    int GetIndexOfEntryWithName(std::string_view name) const { return IndexIn(_entryNameLookup, &T::entryName, name); }

    // Takes any index, including the -1 of a failed look-up, and answers null when it is out of
    // range.
    T* GetEntryAt(int index) const final { return HasIndex(index) ? _entries[index].Get() : nullptr; }
    T* GetEntryById(BTID id) const { return GetEntryAt(GetIndexOfEntryWithId(id)); }
    T* GetEntryByName(std::string_view name) const { return GetEntryAt(GetIndexOfEntryWithName(name)); }

    // A miss also sets `entry` to null, so whatever the caller had in it is overwritten.
    bool TryGetEntryById(BTID id, T*& entry) const final { return (entry = GetEntryById(id)) != nullptr; }
    bool TryGetEntryByName(std::string_view name, T*& entry) const final {
        return (entry = GetEntryByName(name)) != nullptr;
    }

    bool ContainsEntryWithId(BTID id) const final { return GetEntryById(id) != nullptr; }
    bool ContainsEntryWithName(std::string_view name) const final { return GetEntryByName(name) != nullptr; }

    std::vector<std::string> GetEntryNames() const final { return Collect<std::string>(&T::entryName); }
    std::vector<BTID> GetEntryIds() const final { return Collect<BTID>(&T::id); }

    // A null entry is dropped silently; the other refusals log their reason in `Admits`.
    void AddEntry(Shared<T> entry) final {
        if (!entry || !Admits(*entry))
            return;
        // `Admits` has just built the look-up by id. Keeping it up makes filling a database linear.
        _entryIdLookup->emplace(entry->id(), static_cast<int>(_entries.size()));
        // The name cache is dropped, not extended, and the next look-up by name builds it again.
        _entryNameLookup.reset();
        // This comes last: the id is read from `entry` before it is moved away, and `size()` is
        // the new entry's index only until the push. With three entries stored, the new one gets
        // index 3.
        _entries.push_back(std::move(entry));
    }

    // An index out of range is ignored. Entries behind the removed one move down by one, which
    // makes the cached indices wrong until they are reset.
    void RemoveEntryAt(int index) final {
        if (!HasIndex(index))
            return;
        _entries.erase(_entries.begin() + index);
        ResetLookup();
    }
    // Compares handles, not ids, so another entry that happens to share the id stays.
    void RemoveEntry(const Ref<T>& entry) final {
        RemoveWhere([handle = entry.handle()](const T& other) { return other.handle() == handle; });
    }
    void RemoveEntryById(BTID id) final {
        RemoveWhere([id](const T& entry) { return entry.id() == id; });
    }
    // Removes every entry of that name. Names may repeat, because `Admits` checks only the id.
    void RemoveEntryByName(std::string_view name) final {
        RemoveWhere([name](const T& entry) { return entry.entryName() == name; });
    }

    // Loading fills `_entries` directly, past `AddEntry` and its checks. Null entries are erased
    // because the other methods dereference each element without a test, and the caches are
    // dropped because they may describe the earlier list.
    void OnAfterDeserialize() {
        std::erase_if(_entries, [](const Shared<T>& entry) { return !entry; });
        ResetLookup();
    }

protected:
    virtual std::string_view debugHeader() const { return "[Database]:"; }

private:
    /// From a key to its index in `_entries`; built on first use after a change.
    template <class Key>
    using Lookup = std::optional<OrderedMap<Key, int>>;

    // `std::ssize` is signed, so the comparison with an `int` involves no unsigned conversion.
    bool HasIndex(int index) const { return index >= 0 && index < std::ssize(_entries); }

    // The id check does more than refuse duplicates: it builds the id cache, which `AddEntry`
    // dereferences right afterwards. Keep it on the path of every entry that is admitted.
    bool Admits(const T& entry) const {
        if (ContainsEntryWithId(entry.id())) {
            Log::Error(Format("Database already contains entry with id {0}.", entry.id()));
            return false;
        }
        if (std::ssize(_entries) >= kMaxEntries) {
            Log::Error(Format("Database already contains the maximum number of entries. Cannot have more than {0} "
                              "entries per database.",
                              kMaxEntries));
            return false;
        }
        return true;
    }

    // The first call after a reset walks the whole list; later calls only search the cache.
    // `emplace` leaves a key that is already there alone, so of two entries named alike at indices
    // 2 and 5, the answer is 2.
    template <class Key>
    int IndexIn(Lookup<Key>& lookup, auto keyOf, const auto& key) const {
        if (!lookup) {
            lookup.emplace();
            for (int index = 0; index < std::ssize(_entries); ++index)
                lookup->emplace(std::invoke(keyOf, *_entries[index]), index);
        }
        return lookup->GetOr(key, -1);
    }

    template <class Key>
    std::vector<Key> Collect(auto keyOf) const {
        std::vector<Key> keys;
        for (const Shared<T>& entry : _entries)
            keys.push_back(std::invoke(keyOf, *entry));
        return keys;
    }

    // The shared end of the removals by handle, id and name. The caches are reset even if nothing
    // matched, which costs a rebuild but no correctness.
    void RemoveWhere(auto matches) {
        std::erase_if(_entries, [&](const Shared<T>& entry) { return matches(*entry); });
        ResetLookup();
    }

    void ResetLookup() {
        _entryIdLookup.reset();
        _entryNameLookup.reset();
    }

    std::vector<Shared<T>> _entries;
    // Mutable because const look-ups fill the caches. Even reading therefore writes, which is why
    // one thread must do it all.
    mutable Lookup<BTID> _entryIdLookup;
    mutable Lookup<std::string> _entryNameLookup;
};

/// An entry that stands for an asset or scene object.
template <class T>
class SimpleDatabaseEntry : public DatabaseEntry {
    REFLECTED_TEMPLATE(SimpleDatabaseEntry, DatabaseEntry) {
        type.Field("_entryObject", &SimpleDatabaseEntry::_entryObject);
    }

public:
    T* entryObject() const { return _entryObject.Get(); }
    void setEntryObject(T* object) { _entryObject = object; }

private:
    Ref<T> _entryObject;
};

/// Gives objects ids.
template <class T>
class SimpleDatabase : public Database<SimpleDatabaseEntry<T>> {
    REFLECTED_TEMPLATE(SimpleDatabase, Database<SimpleDatabaseEntry<T>>) {}

public:
    /// Null finds the first entry whose object is missing or destroyed.
    SimpleDatabaseEntry<T>* GetEntryWithObject(const T* object) const {
        // The projection reads each entry's object through its `Ref`, one after another. No cache
        // is kept, so the cost grows with the list.
        const auto found = std::ranges::find(*this, object, &SimpleDatabaseEntry<T>::entryObject);
        return found == this->end() ? nullptr : found->Get();
    }

    // An object that has no entry gives `BTID::invalid`. Null follows the rule above and can give
    // the id of an entry whose object is gone.
    BTID GetIDForObject(const T* object) const {
        const SimpleDatabaseEntry<T>* entry = GetEntryWithObject(object);
        return entry ? entry->id() : BTID::invalid;
    }
};

} // namespace BrindleTools
