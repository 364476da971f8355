/*
 * Puts a database inside a reflected base class and forwards its two basic look-ups, so one
 * template serves assets, singletons and plain objects. The aliases choose the base; changes and
 * other queries go through `database()`.
 */
#pragma once

#include "framework/core/Database.h"
#include "framework/core/SingletonAsset.h"

namespace BrindleTools {

/// Adds a database to an object of class `Base`.
template <class Base, class TDatabase, class TEntry>
class DatabaseHolder : public Base {
    REFLECTED_TEMPLATE(DatabaseHolder, Base) { type.Field("_database", &DatabaseHolder::_database); }

public:
    TDatabase& database() { return _database; }
    const TDatabase& database() const { return _database; }

    // `entry` is passed straight on by reference, so `TEntry` must be exactly the entry type that
    // `TDatabase` holds.
    bool TryGetEntryById(BTID id, TEntry*& entry) const { return _database.TryGetEntryById(id, entry); }
    bool TryGetEntryByName(std::string_view name, TEntry*& entry) const {
        return _database.TryGetEntryByName(name, entry);
    }

private:
    TDatabase _database;
};

template <class TDatabase, class TEntry>
using DatabaseAsset = DatabaseHolder<Asset, TDatabase, TEntry>;

template <class T>
using SimpleDatabaseAsset = DatabaseAsset<SimpleDatabase<T>, SimpleDatabaseEntry<T>>;

template <class TDatabase, class TEntry>
using SingletonDatabase = DatabaseHolder<SingletonAsset, TDatabase, TEntry>;

/// A database that another object owns.
template <class TDatabase, class TEntry>
using SerializableDatabase = DatabaseHolder<Object, TDatabase, TEntry>;

} // namespace BrindleTools
