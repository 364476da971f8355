// How identifiers and times are stored.

#include "engine/assets/AssetReference.h"
#include "engine/assets/Serialization.h"
#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"

namespace Engine {
namespace {

// Text that does not parse fails before the assignment, so `into` keeps its former value.
template <class T>
void ReadParsed(T& into, const Json& json, FieldReader& reader) {
    const std::optional<T> parsed = T::TryParse(json.AsString());
    if (!parsed)
        reader.Fail(Format("{0} is no {1}", json, TypeOf<T>().name()));
    into = *parsed;
}

} // namespace

DESCRIBE_VALUE(AssetReference) {
    // The key is stored without being looked up, so reading one that leads nowhere raises no error
    // here.
    type.Attribute(ShortForm(
        +[](AssetReference& into, const Json& json, FieldReader&) { into.key = json.AsString(); },
        +[](const AssetReference& reference) { return Json(reference.key); }));
    type.Attribute(Unset("an asset", +[](const AssetReference& reference) { return !reference.isSet(); }));
}

DESCRIBE_VALUE(Guid) {
    // The writer makes a Guid plain text in JSON, the same form that `ReadParsed` takes.
    type.Attribute(ShortForm(&ReadParsed<Guid>, +[](const Guid& guid) { return Json(guid.ToString()); }));
}

DESCRIBE_VALUE(DateTime) {
    type.Attribute(ShortForm(&ReadParsed<DateTime>, +[](const DateTime& time) { return Json(time.ToString("o")); }));
}

// With no short form set here, a time span is described by its one field, `ticks`.
DESCRIBE_VALUE(TimeSpan) {
    type.PublicField("ticks", &TimeSpan::ticks);
}

} // namespace Engine
