// The maths types in the registry, and the short forms in which content writes them.

#include "engine/assets/Serialization.h"
#include "engine/core/Format.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace Engine {

// Pointers to the `_keys` members, through which the descriptions of `Curve` and `Gradient` below
// register them as "keys".
struct Detail::StoredKeys {
    static constexpr auto kOfCurve = &Curve::_keys;
    static constexpr auto kOfGradient = &Gradient::_keys;
};

namespace {

std::string IndexStep(std::size_t index) {
    return Format("[{0}]", index);
}

/// Reads a list as the fields in their order, of which it must give at least `Fewest`; or else the long form.
template <class T, std::size_t Fewest = SIZE_MAX>
void ReadInOrder(T& value, const Json& json, FieldReader& reader) {
    const Instance instance = Instance::Of(value);
    if (json.isObject())
        return reader.ReadFields(json, instance);

    const std::span<const Member* const> fields = instance.type().fields();
    // The default `Fewest` is cut down to the field count, so every field must be given.
    // `CurveKey` passes 2 and has four fields, so its lists may hold 2 to 4 values.
    const std::size_t fewest = std::min(Fewest, fields.size());
    // The loop below indexes `fields` by the list's size, so a longer list must be stopped here.
    if (!json.isArray() || json.size() < fewest || json.size() > fields.size()) {
        const std::string count = fewest < fields.size() ? Format("{0} to {1}", fewest, fields.size()) : ToText(fewest);
        reader.Fail(Format("A {0} is a list of {1} values.", instance.type().name(), count));
    }
    // Fields past the end of a shorter list are not touched and keep what `value` held on entry.
    for (std::size_t i = 0; i < json.size(); ++i)
        reader.Read(json[i], fields[i]->In(instance), IndexStep(i));
}

// Four entries are the raw x, y, z, w, and an object names those same fields. Anything else must
// read as a `Vector3` of Euler degrees, so [0, 90, 0] is a quarter turn about y.
void ReadQuaternion(Quaternion& rotation, const Json& json, FieldReader& reader) {
    if (json.isObject() || json.size() == 4)
        ReadInOrder(rotation, json, reader);
    else
        rotation = Quaternion::Euler(reader.ReadAs<Vector3>(json));
}

template <class C>
void ReadColor(C& color, const Json& json, FieldReader& reader) {
    // A list may leave out alpha, and `ReadInOrder` keeps what it is not given. Starting from
    // white makes [1, 0, 0] an opaque red for `Color`, whatever alpha `color` had before.
    if (json.isArray())
        color = Color::white;
    if (!json.isString())
        return ReadInOrder<C, 3>(color, json, reader);
    const std::optional<Color> parsed = Color::TryParseHex(json.AsString());
    // Relies on `Fail` not returning: the dereference below needs a parsed colour.
    if (!parsed)
        reader.Fail(Format("\"{0}\" is not a colour like \"#RRGGBB\" or \"#RRGGBBAA\".", json.AsString()));
    // Hex text is parsed as a `Color` for both types; for `Color32` this assignment converts it.
    color = *parsed;
}

// Accepts "size" as well as the registered fields. `size` is not a field in the description of
// `Bounds`, so it is taken out of a copy before `ReadFields` sees the object, and set through
// `setSize` once the other fields are in place.
void ReadBounds(Bounds& bounds, const Json& json, FieldReader& reader) {
    if (!json.Contains("size"))
        return reader.ReadFields(json, Instance::Of(bounds));
    Json rest = json;
    rest.Remove("size");
    reader.ReadFields(rest, Instance::Of(bounds));
    bounds.setSize(reader.ReadAs<Vector3>(json["size"], "size"));
}

/// Keys that give no tangents are joined by straight lines.
void StraightenBareKeys(Curve& curve, const Json& keys) {
    // `keys` must be the list that `curve` was read from, so that index i means the same key in
    // both.
    for (int i = 0; i < curve.length(); ++i) {
        // Two entries are a time and a value only. Longer lists and keys written as objects keep
        // the tangents they were read with.
        if (keys[i].isArray() && keys[i].size() == 2)
            curve.SetLinearTangents(i);
    }
}

/// Reads a curve or gradient, whose keys may stand alone as a list. Answers the keys' JSON.
template <class Keyed>
const Json& ReadKeyed(Keyed& keyed, const Json& json, FieldReader& reader) {
    // Both forms fill the same stored keys: an object goes through all the fields, and anything
    // else straight into the "keys" field. The result is a reference into `json`, so it must not
    // outlive the caller's JSON.
    const Instance instance = Instance::Of(keyed);
    if (json.isObject())
        reader.ReadFields(json, instance);
    else
        reader.Read(json, instance.type().FindField("keys")->In(instance));
    // Keys are refused rather than sorted, which also keeps their indices in step with the JSON
    // for `StraightenBareKeys`. Two keys at the same time pass.
    if (!std::ranges::is_sorted(keyed.keys(), {}, [](const auto& key) { return key.time; }))
        reader.Fail("The keys are not in order of time.");
    return json.isObject() ? json["keys"] : json;
}

// A plain number is a constant curve, and two words name ready-made curves from (0, 0) to (1, 1).
// Any other text falls through to `ReadKeyed`. There `curve` is passed by reference, so its keys
// are already filled when `StraightenBareKeys` starts to run.
void ReadCurve(Curve& curve, const Json& json, FieldReader& reader) {
    if (json.isNumber())
        curve = Curve::Constant(0, 1, json.AsFloat());
    else if (json == Json("Linear"))
        curve = Curve::Linear(0, 0, 1, 1);
    else if (json == Json("EaseInOut"))
        curve = Curve::EaseInOut(0, 0, 1, 1);
    else
        StraightenBareKeys(curve, ReadKeyed(curve, json, reader));
}

// A lone string is one colour for the whole gradient, stored as a single key at time 0.
void ReadGradient(Gradient& gradient, const Json& json, FieldReader& reader) {
    if (json.isString())
        gradient = Gradient({{0, reader.ReadAs<Color>(json)}});
    else
        ReadKeyed(gradient, json, reader);
}

} // namespace

// The order of registration is also the list format: `ReadInOrder` gives entry i to field i.
// Reordering the fields of a type that uses it changes the meaning of lists already written.
DESCRIBE_VALUE(Vector2) {
    type.Attribute(ShortForm(&ReadInOrder<Vector2>)).PublicField("x", &Vector2::x).PublicField("y", &Vector2::y);
}

DESCRIBE_VALUE(Vector3) {
    type.Attribute(ShortForm(&ReadInOrder<Vector3>));
    type.PublicField("x", &Vector3::x).PublicField("y", &Vector3::y).PublicField("z", &Vector3::z);
}

DESCRIBE_VALUE(Vector4) {
    type.Attribute(ShortForm(&ReadInOrder<Vector4>));
    type.PublicField("x", &Vector4::x).PublicField("y", &Vector4::y);
    type.PublicField("z", &Vector4::z).PublicField("w", &Vector4::w);
}

DESCRIBE_VALUE(Vector2Int) {
    type.Attribute(ShortForm(&ReadInOrder<Vector2Int>));
    type.PublicField("x", &Vector2Int::x).PublicField("y", &Vector2Int::y);
}

DESCRIBE_VALUE(Vector3Int) {
    type.Attribute(ShortForm(&ReadInOrder<Vector3Int>));
    type.PublicField("x", &Vector3Int::x).PublicField("y", &Vector3Int::y).PublicField("z", &Vector3Int::z);
}

DESCRIBE_VALUE(Quaternion) {
    type.Attribute(ShortForm(&ReadQuaternion));
    type.PublicField("x", &Quaternion::x).PublicField("y", &Quaternion::y);
    type.PublicField("z", &Quaternion::z).PublicField("w", &Quaternion::w);
}

// Alpha has to stay last, as it is the entry that `ReadColor` lets a list leave out.
DESCRIBE_VALUE(Color) {
    type.Attribute(ShortForm(&ReadColor<Color>));
    type.PublicField("r", &Color::r)
        .PublicField("g", &Color::g)
        .PublicField("b", &Color::b)
        .PublicField("a", &Color::a);
}

DESCRIBE_VALUE(Color32) {
    type.Attribute(ShortForm(&ReadColor<Color32>));
    type.PublicField("r", &Color32::r).PublicField("g", &Color32::g);
    type.PublicField("b", &Color32::b).PublicField("a", &Color32::a);
}

DESCRIBE_VALUE(Rect) {
    type.Attribute(ShortForm(&ReadInOrder<Rect>)).PublicField("x", &Rect::x).PublicField("y", &Rect::y);
    type.PublicField("width", &Rect::width).PublicField("height", &Rect::height);
}

DESCRIBE_VALUE(RectInt) {
    type.Attribute(ShortForm(&ReadInOrder<RectInt>)).PublicField("x", &RectInt::x).PublicField("y", &RectInt::y);
    type.PublicField("width", &RectInt::width).PublicField("height", &RectInt::height);
}

// Only `center` and `extents` are fields; `size` is known to `ReadBounds` alone.
DESCRIBE_VALUE(Bounds) {
    type.Attribute(ShortForm(&ReadBounds))
        .PublicField("center", &Bounds::center)
        .PublicField("extents", &Bounds::extents);
}

// Has no short form, and here `size` is a field of its own.
DESCRIBE_VALUE(BoundsInt) {
    type.PublicField("position", &BoundsInt::position).PublicField("size", &BoundsInt::size);
}

// Time and value come first because a two-entry key stops after them. `StraightenBareKeys` counts
// on the same layout.
DESCRIBE_VALUE(CurveKey) {
    type.Attribute(ShortForm(&ReadInOrder<CurveKey, 2>));
    type.PublicField("time", &CurveKey::time).PublicField("value", &CurveKey::value);
    type.PublicField("inTangent", &CurveKey::inTangent).PublicField("outTangent", &CurveKey::outTangent);
}

DESCRIBE_ENUM(CurveWrap, Clamp, Loop, PingPong);

// `ReadKeyed` looks this field up by the name "keys" and takes the same name from the JSON, so all
// three must agree.
DESCRIBE_VALUE(Curve) {
    type.Attribute(ShortForm(&ReadCurve)).Field("keys", Detail::StoredKeys::kOfCurve);
    type.PublicField("preWrap", &Curve::preWrap).PublicField("postWrap", &Curve::postWrap);
}

// Both entries are required, and the second is read as a colour in its own right, so [0.5,
// "#FF0000"] is a whole key.
DESCRIBE_VALUE(GradientKey) {
    type.Attribute(ShortForm(&ReadInOrder<GradientKey>));
    type.PublicField("time", &GradientKey::time).PublicField("color", &GradientKey::color);
}

DESCRIBE_VALUE(Gradient) {
    type.Attribute(ShortForm(&ReadGradient)).Field("keys", Detail::StoredKeys::kOfGradient);
}

} // namespace Engine
