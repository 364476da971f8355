#pragma once

#include "engine/assets/ContentFile.h"
#include "engine/assets/ContentReader.h"

#include <unordered_map>

namespace Engine {

class Component;

/// Reads templates and scenes, in two passes. The first makes every object and component; the second reads the
/// components' fields, so that a path finds its target wherever in the tree that is.
///
/// What extends a template is not merged with it as JSON but read over it. So each piece of JSON keeps its own file for
/// errors and its own root for paths.
class TreeReader {
public:
    static bool IsTemplate(const ContentFile& file) { return file.isJson() && file.ending() == ".template"; }

    explicit TreeReader(ContentReader& reader) : _reader(reader) {}

    /// The first pass.
    Own<SceneObject> BuildTemplate(const ContentFile& file);
    std::vector<Own<SceneObject>> BuildScene(const ContentFile& file);

    /// The second pass.
    void ReadComponents();

private:
    /// JSON for a component's fields.
    struct Layer {
        Ref<Component> component;
        const Json* json;
        ContentReader::Place place;
    };

    /// How many components of each class one piece of JSON has described so far.
    using ClassCounts = std::unordered_map<const Type*, int>;

    void ApplyTemplate(const ContentFile& file, SceneObject& object);
    void Apply(const Json& json, SceneObject& object);
    void Extend(const std::string& key, SceneObject& object);
    void ApplyMember(const Json::Member& member, SceneObject& object, ClassCounts& counts);
    bool ApplySetting(const Json::Member& member, SceneObject& object);
    void ApplyComponent(const Json& json, const Type& type, SceneObject& object, ClassCounts& counts);
    /// In place of one of its family, if there is one.
    Component& AddComponent(const Type& type, SceneObject& object);
    void ApplyChildren(const Json& json, SceneObject& parent);
    void ApplyOverrides(const Json& json, SceneObject& object);
    void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit);

    ContentReader& _reader;
    std::vector<Layer> _layers;
    /// The templates that are being applied, the outermost first.
    std::vector<const ContentFile*> _openTemplates;
};

} // namespace Engine
