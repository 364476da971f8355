#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Json.h"

#include <functional>
#include <string_view>

namespace Engine {

/// What is wrong with a piece of JSON. The reader adds the file and the JSON path.
struct ContentError : Exception {
    using Exception::Exception;
};

/// Reads JSON into registered types. Importers and short forms use it for their parts, so that errors name their
/// place and references are set once their targets exist.
class FieldReader {
public:
    /// Reads any value, through its short form if it has one. `step` is what `json` adds to the JSON path, if anything.
    virtual void Read(const Json& json, Instance into, std::string_view step = {}) = 0;
    /// Reads the members of an object into the fields of that name, passing over the type's own short form.
    virtual void ReadFields(const Json& json, Instance into, std::string_view step = {}) = 0;

    /// Runs `work` with `step` added to the JSON path.
    virtual void Within(std::string_view step, const std::function<void()>& work) = 0;
    /// Runs `work` once every reference in the file is set. Its errors name the present place.
    virtual void Later(std::function<void()> work) = 0;

    /// Whether this is content, in which a name that leads nowhere is an error. Only then may it load assets.
    virtual bool isStrict() const = 0;

    /// Throws `ContentError`.
    [[noreturn]] void Fail(std::string reason) const;

    template <class T>
    void Read(const Json& json, T& into, std::string_view step = {}) {
        Read(json, Instance::Of(into), step);
    }

    /// For values that hold no reference.
    template <class T>
    T ReadAs(const Json& json, std::string_view step = {}) {
        T value{};
        Read(json, value, step);
        return value;
    }

protected:
    ~FieldReader() = default;
};

/// Marks a type, and those derived from it, that content may write in a form of its own, such as `[x, y, z]`:
/// `type.Attribute(ShortForm(+[](Vector3& into, const Json& json, FieldReader& reader) {...}))`.
/// The function gets every form, and calls `ReadFields` for the long one, which is what gets written.
struct ShortForm {
    template <class T>
    explicit ShortForm(void (*function)(T& into, const Json& json, FieldReader& reader))
        : read([function](Instance into, const Json& json, FieldReader& reader) {
              function(*into.As<T>(), json, reader);
          }) {}

    /// For a value without stored fields, which has no long form: it is written by `writer` and copied as a whole.
    template <class T>
    ShortForm(void (*function)(T& into, const Json& json, FieldReader& reader), Json (*writer)(const T& value))
        : ShortForm(function) {
        write = [writer](Instance value) { return writer(*value.As<T>()); };
    }

    std::function<void(Instance into, const Json& json, FieldReader& reader)> read;
    std::function<Json(Instance value)> write;
};

/// Marks a class that an `Own` or `Shared` may name by a word in place of its "type". With
/// `Keyword{"hide", "_target", R"({"_isShown": false})"}`, `{"hide": "./Door"}` stands for
/// `{"type": "ThatClass", "_target": "./Door", "_isShown": false}`. A class may have several; subclasses inherit none.
struct Keyword {
    std::string_view word;
    /// Gets the word's value.
    std::string_view field;
    /// What else the word implies.
    std::string_view otherFields = "{}";
};

/// Marks a base class whose `Own`s and `Shared`s may be written as something other than an object or a class's name.
/// It does not reach a link to a subclass that has a `ShortForm`.
struct Shorthand {
    /// Answers the object that such JSON stands for, and throws `ContentError` when there is none.
    Json (*expand)(const Json& json) = nullptr;
};

/// Marks the asset class that files with this ending load as: ".png", or ".sheet" for "NAME.sheet.json". A class may
/// have several. JSON is read into it without a "type"; any other file it reads itself, from `Assets::PathOf(key())`.
struct FileEnding {
    std::string_view ending;
};

/// Marks a reference field, a list of references, or a field of a type marked `Unset`, without whose assets its holder
/// is of no use: content that leaves one out, or null, is an error, and one that leads into a bad file makes the holder
/// bad, with that file's error. A list that is left out lists nothing that could be missing. An object that does
/// without some on purpose, as a test's small fixture may, names them in its "$without".
struct Needed {};

/// For content that cannot do without the asset that `keyOrAddress` leads to, and did not get it: when that is in a bad
/// file, throws the file's error, which makes this content bad too and is told once. Otherwise it does nothing, and the
/// caller says what is missing.
void RepeatFaultOf(std::string_view keyOrAddress);

/// Marks a type of value that content writes as a reference, such as a scene's, with what tells one that is not set:
/// `type.Attribute(Unset("a scene", +[](const SceneReference& reference) { return !reference.isLinked(); }))`.
struct Unset {
    template <class T>
    Unset(std::string_view what, bool (*isUnset)(const T& value))
        : what(what), test([isUnset](Instance value) { return isUnset(*value.As<T>()); }) {}

    /// What a needed one must lead to, for messages.
    std::string_view what;
    std::function<bool(Instance value)> test;
};

/// Marks a component class of whose subclasses an object has one. What extends a template may name another of them,
/// which then takes the inherited one's place, along with its fields.
struct ComponentFamily {
    const Type* base = nullptr;

    static bool AreRelated(const Type& a, const Type& b);
};

/// An asset whose file holds further assets, which it owns.
class ISubAssets {
public:
    virtual ~ISubAssets() = default;

    /// What "KEY#name" refers to, or null.
    virtual Object* FindSubAsset(std::string_view name) = 0;
};

/// An object's stored fields as JSON and back. A type's `OnBeforeSerialize()` runs before it is written or copied, and
/// its `OnAfterDeserialize()` after it is read or copied into.
///
/// An `Own` or `Shared` is written in place with its "type", a `Ref` to an asset as its key. Without references to
/// assets, any thread may use these.
namespace Serialization {

Json ToJson(Instance value);

/// Lenient: unknown members are passed over, and a reference that leads nowhere is left empty. Fields that `json`
/// lacks keep their values. Throws `ContentError` for a value of the wrong kind.
void FromJson(const Json& json, Instance into);

/// Answers what a copied `Ref` to `target` points at.
using Remap = std::function<Object*(Object& target)>;

/// Copies the stored fields, deeply: what an `Own` or `Shared` holds is copied too. Both have one type.
void CopyFields(Instance from, Instance to, const Remap& remap = {});

/// A new object with the stored fields of `original`.
Own<Object> Clone(const Object& original);

template <std::derived_from<Object> T>
Own<T> CloneAs(const T& original) {
    return Own<T>::Adopt(static_cast<T*>(Clone(original).Release().Get()));
}

} // namespace Serialization
} // namespace Engine
