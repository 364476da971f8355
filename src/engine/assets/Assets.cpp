/*
 * Serves as the static front of the catalogue and its content index. A load splits the key from
 * the part after it, has the index find the matching entries, and leaves it to the catalogue to
 * pick and load from them. The asynchronous loads take the same path but return an `AssetLoad`,
 * which collects its results in `Finish`. Only the list of mounted folders is kept here.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Catalogue.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Tasks.h"

namespace Engine {
namespace {

ContentIndex& Index() {
    return Catalogue::Get().index();
}

class Unloading final : public AsyncOperation {
    REFLECTED(Unloading, AsyncOperation);

public:
    // Succeeds only after the release is through, so whoever waits on the operation finds the
    // unused data already dropped.
    void Finish() {
        Catalogue::Get().ReleaseUnused();
        Succeed();
    }
};

DESCRIBE(Unloading) {}

} // namespace

DESCRIBE(AssetLoad) {}

// `_gather` is emptied before it is called, so it runs once, and a further `Finish` returns at
// once without ending the operation again. An empty result counts as failure, also for a load of
// all assets with a label.
void AssetLoad::Finish() {
    if (!_gather)
        return;
    _assets = std::exchange(_gather, nullptr)();
    if (_assets.empty())
        Fail(Format("No {0} could be loaded for \"{1}\".", _type->name(), _subject));
    else
        Succeed();
}

namespace {

std::vector<std::string>& MountedFolders() {
    static std::vector<std::string> folders;
    return folders;
}

} // namespace

// A folder is listed only once the index has accepted it, so `folders` never names one whose
// mounting failed.
bool Assets::Mount(const std::string& folder) {
    if (!Index().Mount(folder))
        return false;
    MountedFolders().push_back(folder);
    return true;
}

const std::vector<std::string>& Assets::folders() {
    return MountedFolders();
}

std::vector<std::string> Assets::keys() {
    return Index().keys();
}

bool Assets::Exists(std::string_view keyOrAddress) {
    const auto [key, part] = SplitKey(keyOrAddress);
    // A plain key or address is looked up in the index alone. One with a part is answered by
    // loading it, so this question can cost a load, and is false if the load gives nothing.
    return part.empty() ? !Index().FindKeyOrAddress(key).empty() : Load<Object>(keyOrAddress) != nullptr;
}

bool Assets::IsScene(std::string_view key) {
    const CatalogueEntry* entry = Index().FindKey(key);
    // The class must be exactly `SceneAsset`; one derived from it does not count. An unknown key
    // is no scene.
    return entry && entry->file->markedClass() == &TypeOf<SceneAsset>();
}

std::string Assets::PathOf(std::string_view key) {
    const CatalogueEntry* entry = Index().FindKey(key);
    return entry ? entry->file->path() : std::string();
}

Object* Assets::Load(std::string_view keyOrAddress, const Type& type) {
    const auto [key, part] = SplitKey(keyOrAddress);
    return Catalogue::Get().LoadFirst(Index().FindKeyOrAddress(key), part, type);
}

// Gives the fault of the first entry marked bad. An empty string therefore does not prove that the
// asset exists: an unknown key gives one too.
std::string Assets::FaultOf(std::string_view keyOrAddress) {
    for (const CatalogueEntry* entry : Index().FindKeyOrAddress(SplitKey(keyOrAddress).key)) {
        if (entry->state == CatalogueEntry::State::Bad)
            return entry->fault;
    }
    return {};
}

Object* Assets::LoadResource(std::string_view resourcePath, const Type& type) {
    const auto [path, part] = SplitKey(resourcePath);
    return Catalogue::Get().LoadFirst(Index().FindResource(path), part, type);
}

// Gives the keys of the files under the label that the catalogue says can give a `type`, in the
// order of the index.
std::vector<std::string> Assets::Locate(std::string_view label, const Type& type) {
    std::vector<std::string> keys;
    for (CatalogueEntry* entry : Index().FindLabel(label)) {
        if (Catalogue::Get().Gives(*entry, type))
            keys.push_back(entry->file->key());
    }
    return keys;
}

std::vector<Ref<Object>> Assets::Loaded(const Type& type) {
    std::vector<Ref<Object>> assets = Catalogue::Get().assets();
    std::erase_if(assets, [&type](const Ref<Object>& asset) { return !Instance(*asset).As(type); });
    return assets;
}

// The index gets the key without its part, while the catalogue gets the whole string, part
// included.
Shared<AssetLoad> Assets::LoadAsync(std::string_view keyOrAddress, const Type& type) {
    const ContentIndex::Entries entries = Index().FindKeyOrAddress(SplitKey(keyOrAddress).key);
    return Catalogue::Get().StartLoad(keyOrAddress, entries, Catalogue::Take::First, type);
}

Shared<AssetLoad> Assets::LoadResourceAsync(std::string_view resourcePath, const Type& type) {
    const ContentIndex::Entries entries = Index().FindResource(SplitKey(resourcePath).key);
    return Catalogue::Get().StartLoad(resourcePath, entries, Catalogue::Take::First, type);
}

// The label is passed on unsplit, and every entry under it is taken instead of the first that
// fits.
Shared<AssetLoad> Assets::LoadAllAsync(std::string_view label, const Type& type) {
    return Catalogue::Get().StartLoad(label, Index().FindLabel(label), Catalogue::Take::All, type);
}

// Does nothing for an object that is no `Asset`.
void Assets::Release(const Ref<const Object>& asset) {
    if (auto* releasable = asset.As<Asset>())
        Catalogue::Release(*releasable);
}

// The release runs in a posted task and not inside this call. The task shares the operation, so it
// is carried out even if the caller ignores the result.
Shared<AsyncOperation> Assets::UnloadUnused() {
    const Shared<Unloading> unloading = MakeShared<Unloading>();
    Tasks::Post([unloading] { unloading->Finish(); });
    return unloading;
}

Asset& Assets::Create(const Type& type) {
    // A class that is no asset and one that yields no object both end as null here, and so in the
    // same exception.
    Own<Object> asset = type.IsA<Asset>() ? type.Create() : nullptr;
    if (!asset)
        throw InvalidArgument(Format("{0} is no asset class that can be made.", type));
    return Catalogue::Get().Adopt(std::move(asset));
}

// A copy of "Rock" is named "Rock(Clone)", and a copy of that "Rock(Clone)(Clone)". The catalogue
// takes ownership, as in `Create`, so the reference returned does not own the copy.
Asset& Assets::Copy(const Asset& original) {
    Own<Object> copy = Serialization::Clone(original);
    copy.As<Asset>()->setName(original.name() + "(Clone)");
    return Catalogue::Get().Adopt(std::move(copy));
}

void Assets::Shutdown() {
    Catalogue::Get().Shutdown();
}

} // namespace Engine
