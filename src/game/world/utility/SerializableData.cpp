/*
 * Describes a number and a shared-int wrapper to the field reader, and rewrites grid rows into the
 * object form that carries its size.
 */
#include "game/world/utility/Array2D.h"
#include "game/world/utility/Dictionaries.h"
#include "game/world/utility/ObservableData.h"

namespace Tarn {

DESCRIBE(IncrementalNumber) {
    type.PublicField("mantissa", &IncrementalNumber::mantissa).PublicField("exponent", &IncrementalNumber::exponent);
}

DESCRIBE(SerializedIntReferenceWrapper) {
    type.PublicField("sharedInt", &SerializedIntReferenceWrapper::sharedInt);
    // A bare value such as 5 goes straight into the shared int, while an object is read field by
    // field.
    type.Attribute(ShortForm(+[](SerializedIntReferenceWrapper& into, const Json& json, FieldReader& reader) {
        if (json.isObject())
            reader.ReadFields(json, Instance::Of(into));
        else
            reader.Read(json, into.sharedInt);
    }));
}

Json SerializableData::ExpandRows(const Json& json) {
    if (!json.isArray())
        return json;
    // [[1,2,3],[4]] gives gridSize [3, 2], the longest row first and then the row count; short
    // rows are not padded here.
    Json cells = Json::Array();
    std::size_t width = 0;
    for (const Json& row : json.AsArray()) {
        width = std::max(width, row.size());
        cells.Add(Json::Object({{"row", row}}));
    }
    return Json::Object({{"gridSize", Json::Array({width, json.size()})}, {"cells", std::move(cells)}});
}

} // namespace Tarn
