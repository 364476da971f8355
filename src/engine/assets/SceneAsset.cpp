/*
 * Builds a scene's objects, then reads their components, and turns a placed error into one report
 * and an empty result.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/Catalogue.h"
#include "engine/assets/TreeReader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

DESCRIBE(SceneAsset) {
    type.Attribute(FileEnding{".scene"});
}

std::optional<std::vector<Own<SceneObject>>> SceneAsset::BuildRoots() const {
    const CatalogueEntry* entry = Catalogue::Get().index().FindKey(key());
    if (!entry)
        throw InvalidOperation("A scene asset that comes from no file cannot be opened.");

    ContentReader reader(ContentReader::Mode::Strict, {});
    std::vector<Own<SceneObject>> roots;
    try {
        // The whole tree has to stand before the components are read, because their references may
        // lead to objects that come later in the file.
        reader.At(ContentReader::Place::Of(*entry->file), [&] {
            TreeReader tree(reader);
            roots = tree.BuildScene(*entry->file);
            tree.ReadComponents();
            reader.Finish();
        });
        reader.EnableInnerAssets();
        return roots;
    } catch (const PlacedError& error) {
        Catalogue::Get().Report(error, *entry->file);
        return std::nullopt;
    }
}

} // namespace Engine
