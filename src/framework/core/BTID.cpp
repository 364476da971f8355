/*
 * Makes ids at random, from text or from numbers, and registers how content spells them. Content
 * passes through the short-form reader, which turns a text, an object with fields or a bare number
 * into an id.
 */
#include "framework/core/BTID.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Hash.h"
#include "engine/core/Strings.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/TypeIdentifiers.h"

namespace BrindleTools {
namespace {

void ReadShortForm(BTID& id, const Json& json, FieldReader& reader) {
    // A string is hashed even if it holds digits, so "12" in quotes differs from the number 12.
    if (json.isString())
        id = BTID::FromHashString(json.AsString());
    else if (json.isObject())
        reader.ReadFields(json, Instance::Of(id));
    else
        id = BTID(reader.ReadAs<std::int64_t>(json));
}

} // namespace

DESCRIBE(BTID) {
    type.Attribute(TypeIdentifierAttribute{"btid"}).Attribute(ShortForm(&ReadShortForm));
    type.Field("_id", &BTID::_id);
}

BTID BTID::New() {
    using Limits = std::numeric_limits<std::int64_t>;
    // The lower bound stays above the minimum, which is `invalid`.
    return BTID(RandomHelper::GetRandomLong(Limits::min() + 3, Limits::max() - 2));
}

BTID BTID::FromHashString(std::string_view text) {
    return BTID(StringHash(text));
}

bool BTID::TryParse(std::string_view text, BTID& result) {
    const std::optional<std::int64_t> id = Strings::ParseInt64(text);
    result = BTID(id.value_or(0));
    return id.has_value();
}

std::string BTID::ToString() const {
    return ToText(_id, "X16");
}

} // namespace BrindleTools
