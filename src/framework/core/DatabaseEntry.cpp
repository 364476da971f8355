/*
 * Lets content name an entry by text or by number, and settles both into one id. Entries convert
 * their text once, after loading, while references keep it and hash it again at each `id()` until
 * `setId` is called.
 */
#include "framework/core/DatabaseEntry.h"

#include "engine/assets/Serialization.h"
#include "framework/core/InspectorAttributes.h"

namespace BrindleTools {
namespace {

/// A text id holds over the number beside it.
BTID Resolve(const std::string& textId, BTID id) {
    return textId.empty() ? id : BTID::FromHashString(textId);
}

void ReadReference(DatabaseEntryReference& reference, const Json& json, FieldReader& reader) {
    if (json.isObject())
        reader.ReadFields(json, Instance::Of(reference));
    else
        reference.setId(reader.ReadAs<BTID>(json));
}

} // namespace

DESCRIBE(DatabaseEntry) {
    type.Field("_id", &DatabaseEntry::_id);
    type.Field("_nid", &DatabaseEntry::_nid).With(HideInPublicInspectorAttribute{});
    type.Field("_entryName", &DatabaseEntry::_entryName);
}

BTID DatabaseEntry::id() const {
    return Resolve(_id, _nid);
}

// The text must be cleared, or `Resolve` would go on answering its hash in place of the new id.
void DatabaseEntry::setId(BTID id) {
    _nid = id;
    _id.clear();
}

// With `_id` as "narrator", `id()` gives the hash of that text, which becomes the number before
// the text is cleared. With no text and an invalid number, a new id is made.
void DatabaseEntry::OnAfterDeserialize() {
    setId(id().isValid() ? id() : BTID::New());
}

DESCRIBE(DatabaseEntryReference) {
    type.Attribute(ShortForm(&ReadReference));
    type.Field("_id", &DatabaseEntryReference::_id).Field("_nid", &DatabaseEntryReference::_nid);
}

BTID DatabaseEntryReference::id() const {
    return Resolve(_id, _nid);
}

void DatabaseEntryReference::setId(BTID id) {
    _nid = id;
    _id.clear();
}

} // namespace BrindleTools
