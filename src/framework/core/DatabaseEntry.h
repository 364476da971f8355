#pragma once

#include "engine/core/Describe.h"
#include "framework/core/BTID.h"

#include <string>

namespace BrindleTools {

/// A row of a `Database`. Content may give its id as a text, `"_id": "narrator"`, which is hashed on loading.
class DatabaseEntry : public Object {
    REFLECTED(DatabaseEntry, Object);

public:
    BTID id() const;
    void setId(BTID id);

    virtual std::string entryName() const { return _entryName; }
    virtual void setEntryName(std::string name) { _entryName = std::move(name); }

    virtual void OnBeforeSerialize() {}
    /// Converts a text id, and replaces an invalid id with a random one.
    virtual void OnAfterDeserialize();

private:
    std::string _id;
    BTID _nid = BTID::New();
    std::string _entryName;
};

/// A link to an entry by its id. Content may write just the id, as a number or a text.
class DatabaseEntryReference {
    REFLECTED(DatabaseEntryReference);

public:
    DatabaseEntryReference() = default;
    explicit DatabaseEntryReference(BTID id) : _nid(id) {}

    BTID id() const;
    void setId(BTID id);
    bool isLinked() const { return id().isValid(); }

private:
    std::string _id;
    BTID _nid = BTID::invalid;
};

} // namespace BrindleTools
