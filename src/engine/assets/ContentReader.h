#pragma once

#include "engine/assets/Serialization.h"

#include <list>
#include <string>
#include <vector>

namespace Engine {

class ContentFile;
class SceneObject;

/// A `ContentError` whose message starts with its file and JSON path. A file that is no JSON has no path.
struct PlacedError : ContentError {
    PlacedError(std::string_view file, std::string_view path, std::string_view reason);
    /// Another file's fault, which makes this one bad too. It says nothing new, so it is logged once.
    static PlacedError Repeating(std::string message);

private:
    explicit PlacedError(std::string message) : ContentError(std::move(message)) {}
};

/// The one implementation of `FieldReader`. It serves one load, which may span a template and those that it contains.
class ContentReader final : public FieldReader {
public:
    enum class Mode {
        /// For content: whatever is not understood is an error.
        Strict,
        /// For saves: unknown members, classes and enumerators and dangling references are passed over.
        Lenient,
    };

    /// Where a piece of JSON stands, and what the references in it start from.
    struct Place {
        /// The top of a file.
        static Place Of(const ContentFile& file);

        /// The file's key and its name for messages; empty for JSON that comes from no file.
        std::string key;
        std::string file;
        std::string path = "$";
        /// What "." is.
        Ref<SceneObject> object;
        /// What "/" is in a template. In a scene it is empty, and "/" lies above the scene's roots.
        Ref<SceneObject> root;
    };

    ContentReader(Mode mode, Place place) : _mode(mode), _place(std::move(place)) {}

    using FieldReader::Read;
    void Read(const Json& json, Instance into, std::string_view step = {}) override;
    void ReadFields(const Json& json, Instance into, std::string_view step = {}) override;
    void Within(std::string_view step, const std::function<void()>& work) override;
    void Later(std::function<void()> work) override;
    bool isStrict() const override { return _mode == Mode::Strict; }

    const Place& place() const { return _place; }
    /// Runs `work` at another place. Whatever it throws leaves as a `PlacedError`.
    void At(Place place, const std::function<void()>& work);
    void setSceneRoots(std::vector<Ref<SceneObject>> roots) { _sceneRoots = std::move(roots); }

    /// Reads JSON that a later `Read` overrides. Since that may move what this one made, nothing is left for later.
    void ReadOverridden(const Json& json, Instance into);

    /// The subclass of `base` that an object's "type" names, or else `base`. Null, when lenient, for an unknown name.
    const Type* ClassOf(const Json& json, const Type& base);

    /// The assets that were read in place, as against from files of their own.
    const std::vector<Ref<Object>>& innerAssets() const { return _innerAssets; }
    /// For when everything that they refer to is complete.
    void EnableInnerAssets() const;

    /// Whether `Finish` needs another file, which is still being read because it led to this one.
    bool isWaitingForOtherFiles() const { return _isWaitingForOtherFiles; }
    /// Sets the references that had to wait, then runs what was left for `Later`.
    void Finish();

private:
    class Step;

    struct Postponed {
        Place place;
        std::function<void()> work;
    };

    void ReadWithoutHook(const Json& json, Instance into);
    void ReadLongForm(const Json& json, Instance into);
    void ReadMembers(const Json& json, Instance into);
    void RequireNeededFields(const Json& json, Instance into);
    /// The needed fields that the object names as those that it does without.
    std::vector<const Member*> ReadDoneWithout(const Json& json, const Type& type);
    /// `written` is what the needed field was read from.
    void RequireTarget(const Json& written, Instance held) const;
    void ReadEnum(const Json& json, Instance into);
    void ReadList(const Json& json, Instance into);
    void ReadOptional(const Json& json, Instance into);
    void ReadMap(const Json& json, Instance into);
    void* InsertKey(const Json& key, Instance map);
    void ReadOwned(const Json& written, Instance link);
    void ReadAny(const Json& json, Value& into);
    void ReadReference(const Json& json, const Type& wanted, const std::function<void(Object*)>& assign);
    Object* FindTarget(const std::string& reference, const Type& wanted);
    const Type* FindType(const std::string& name, const Type* base) const;
    void RunPostponed(std::vector<Postponed>& queue, std::size_t first);
    /// Fails when strict.
    void Reject(std::string reason) const;

    Mode _mode;
    Place _place;
    std::vector<Ref<SceneObject>> _sceneRoots;
    std::vector<Ref<Object>> _innerAssets;
    std::vector<Postponed> _waitingReferences;
    std::vector<Postponed> _later;
    /// Long forms that stood abbreviated. What is left for later may point into them.
    std::list<Json> _expansions;
    /// False while reading into something that may not stay where it is.
    bool _canWait = true;
    /// True while reading a layer of a template that another is read over.
    bool _isReadingOverridden = false;
    bool _isWaitingForOtherFiles = false;
};

} // namespace Engine
