/*
 * Moves each file's entry from Unread through Reading to Loaded or Bad, and builds its object on
 * the way. Load opens a reading that Read fills, and a reading that waits for other files stays
 * open in `_readings`. When the outermost load returns, CompleteReadings finishes what is left and
 * only then enables the assets. A reference is looked up by key, loaded, and narrowed by Select to
 * a part or type. `_owned` keeps objects alive, while `_listed` also follows assets that others
 * own.
 */
#include "engine/assets/Catalogue.h"

#include "engine/assets/FileCheck.h"
#include "engine/assets/ObjectPath.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TreeReader.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

using State = CatalogueEntry::State;

/// The class of a file that is no template.
const Type& ClassOf(const ContentFile& file, ContentReader& reader) {
    // The class marked with the file's ending decides alone when the file is not JSON. For JSON it
    // is only what the reader falls back on.
    const Type* marked = file.markedClass();
    if (!file.isJson())
        return marked ? *marked : TypeOf<TextAsset>();
    const Type& type = *reader.ClassOf(*file.json(), marked ? *marked : TypeOf<Asset>());
    // Plain Asset as the answer means that neither the JSON nor the ending named a class.
    if (type == TypeOf<Asset>())
        reader.Fail("the asset's \"type\" is missing");
    return type;
}

// The values are dropped, since the reads serve only to check that each alias has the right JSON
// type.
void CheckAliases(const Json& json, FieldReader& reader) {
    reader.ReadAs<std::string>(json["$address"], "$address");
    reader.ReadAs<std::string>(json["$resource"], "$resource");
    reader.ReadAs<std::vector<std::string>>(json["$labels"], "$labels");
}

// Goes down through the children, because ReferenceTo asks any object of the tree, not just the
// root, for a positive instance id.
void MarkTreeAsCatalogued(SceneObject& object) {
    Lifetime::MarkAsCatalogued(object);
    for (const Ref<Component>& component : object.components())
        Lifetime::MarkAsCatalogued(*component);
    for (const Ref<Transform>& child : object.transform().children())
        MarkTreeAsCatalogued(child->sceneObject());
}

/// Drops dead links just before the list would grow, which keeps it in proportion to the living.
template <class Link>
void Append(std::vector<Link>& links, Link link) {
    // With 8 of 8 places taken and 3 links dead, 5 remain and the new one fits without growing.
    // The erasing keeps the order, on which Shutdown relies.
    if (links.size() == links.capacity())
        std::erase_if(links, [](const Link& old) { return !old; });
    links.push_back(std::move(link));
}

} // namespace

Catalogue& Catalogue::Get() {
    // Never destructed: `Shutdown` destroys the assets, while everything that they need is still there.
    static Catalogue& catalogue = *new Catalogue;
    return catalogue;
}

bool Catalogue::IsReservedMember(std::string_view name) {
    constexpr std::string_view kReserved[] = {"$type", "$comment", "$address", "$resource", "$labels", "$without"};
    return name.starts_with('$') && std::ranges::count(kReserved, name) > 0;
}

std::string Catalogue::ReferenceTo(const Object& object) {
    // An asset that was never given a key, such as one made at run time, yields an empty string
    // here.
    if (const auto* asset = dynamic_cast<const Asset*>(&object))
        return asset->key();
    SceneObject* root = object.instanceId() > 0 ? ObjectPath::RootOf(object) : nullptr;
    if (!root)
        return {};
    // `at` throws for an unknown root, so ReadTemplate has to enter the root before anything can
    // ask for a reference into its tree. The root is written as the bare key, anything below it as
    // the key, "#" and its path.
    const std::string& key = Get()._templateKeys.at(root);
    return root == &object ? key : Format("{0}#{1}", key, ObjectPath::FromRoot(object));
}

Object* Catalogue::LoadFirst(ContentIndex::Entries entries, std::string_view part, const Type& type) {
    for (CatalogueEntry* entry : entries) {
        Object* object = Load(*entry);
        if (!object)
            continue;
        // The plain match comes first because it needs no exception. Select then covers components
        // of a template, named parts and the sprite of a sheet, and throws when none fits.
        if (part.empty() && Instance(*object).As(type))
            return object;
        try {
            return &Select(*entry, part, type);
        } catch (const ContentError&) {
            // The next file of that name may be the one that is meant.
        }
    }
    return nullptr;
}

Object* Catalogue::Resolve(std::string_view reference, const Type& wanted) {
    const auto [key, part] = SplitKey(reference);
    CatalogueEntry* entry = _index.FindKey(key);
    if (!entry)
        throw ContentError("there is no such file");
    // Null from Load passes through as null, while a missing part or a wrong type throws in
    // Select.
    return Load(*entry) ? &Select(*entry, part, wanted) : nullptr;
}

bool Catalogue::IsInBadFile(std::string_view reference) const {
    const CatalogueEntry* entry = _index.FindKey(SplitKey(reference).key);
    return entry && entry->state == State::Bad;
}

bool Catalogue::IsStillToBeRead(std::string_view reference) const {
    const auto [key, part] = SplitKey(reference);
    // Only a named part can be outstanding: the file's own object is kept before its fields are
    // read.
    const CatalogueEntry* entry = part.empty() ? nullptr : _index.FindKey(key);
    return entry && entry->state == State::Reading && entry->object.As<ISubAssets>();
}

bool Catalogue::Gives(CatalogueEntry& entry, const Type& type) {
    const auto loadsAsType = [&] { return LoadFirst(std::array{&entry}, {}, type) != nullptr; };
    // Past Unread, asking LoadFirst does not read this file again.
    if (entry.state != State::Unread)
        return loadsAsType();
    // A template answers for SceneObject without being loaded and is refused for an asset class.
    // For a component class its root must be built to see what it holds.
    if (TreeReader::IsTemplate(*entry.file))
        return TypeOf<SceneObject>().IsA(type) || (!type.IsA<Asset>() && loadsAsType());
    try {
        ContentReader reader(ContentReader::Mode::Strict, ContentReader::Place::Of(*entry.file));
        return ClassOf(*entry.file, reader).IsA(type);
    } catch (const Exception&) {
        // Loading meets the same fault again, but through Attempt, which marks the file bad and
        // reports it.
        return loadsAsType();
    }
}

Shared<AssetLoad> Catalogue::StartLoad(std::string_view subject, ContentIndex::Entries entries, Take take,
                                       const Type& type) {
    const Shared<AssetLoad> load = MakeShared<AssetLoad>();
    load->_subject = subject;
    load->_type = &type;
    // Runs after this call has returned, so it owns copies of the entries and of the part instead
    // of views of the caller's data.
    load->_gather = [this, files = std::vector(entries.begin(), entries.end()), take, &type,
                     part = std::string(take == Take::First ? SplitKey(subject).part : "")] {
        std::vector<Ref<Object>> assets;
        for (CatalogueEntry* entry : files) {
            // With All, files of other classes are passed over here, mostly without being loaded.
            if (take == Take::All && !Gives(*entry, type))
                continue;
            if (Object* asset = LoadFirst(std::array{entry}, part, type))
                assets.emplace_back(asset);
            if (take == Take::First && !assets.empty())
                break;
        }
        return assets;
    };

    std::vector<std::shared_ptr<const ContentFile>> unread;
    for (const CatalogueEntry* entry : entries) {
        if (entry->state == State::Unread && entry->file->isJson())
            unread.push_back(entry->file);
    }
    // The queued task only parses files, which ContentFile guards with a mutex. The catalogue's
    // entries are left to the posted Finish. Both lambdas hold the load, so it survives a caller
    // that drops it.
    Tasks::Enqueue([load, unread] {
        std::ranges::for_each(unread, &ContentFile::Prefetch);
        Tasks::Post([load] { load->Finish(); });
    });
    return load;
}

void Catalogue::Report(const PlacedError& error, const ContentFile& loading) {
    const std::string message = error.what();
    // The text is remembered without the "while loading" ending, so a second file that leads to
    // the same fault logs nothing.
    if (!_reported.insert(message).second)
        return;
    const bool isOwnFault = message.starts_with(loading.relativePath());
    Log::Error(isOwnFault ? message : Format("{0} (while loading {1})", message, loading.relativePath()));
}

Asset& Catalogue::Adopt(Own<Object> object) {
    Asset& asset = *object.As<Asset>();
    // The link is taken before the next line moves the object away.
    Append(_listed, Ref<Object>(object));
    Append(_owned, std::move(object));
    Enable(asset);
    return asset;
}

std::vector<Ref<Object>> Catalogue::assets() const {
    std::vector<Ref<Object>> living = _listed;
    std::erase_if(living, [](const Ref<Object>& asset) { return !asset; });
    return living;
}

void Catalogue::ReleaseUnused() {
    for (const Ref<Object>& object : assets()) {
        // The exchange clears the mark, so an asset must set it again before the next call to keep
        // its data.
        if (Asset* asset = object.As<Asset>(); asset && !std::exchange(asset->_isUsed, false))
            Guarded(asset, [asset] { asset->ReleaseData(); });
    }
}

void Catalogue::Shutdown() {
    // One at a time, the latest first: an asset may use or load others as it is disabled.
    while (!_owned.empty()) {
        // The entry leaves the vector before `last` is destroyed at the end of the round. Whatever
        // its destruction adds is therefore appended to a consistent list and taken by a later
        // round.
        const Own<Object> last = std::move(_owned.back());
        _owned.pop_back();
    }
    *this = Catalogue();
}

Object* Catalogue::Load(CatalogueEntry& entry) {
    if (entry.state == State::Unread) {
        // Set before anything is read, so that files which refer to each other in a circle find
        // this entry begun and do not start it again.
        entry.state = State::Reading;
        Reading reading{&entry, std::make_unique<ContentReader>(ContentReader::Mode::Strict,
                                                                ContentReader::Place::Of(*entry.file))};
        ++_readingDepth;
        Attempt(reading, [&] { Read(reading); });
        // A reading that waits for other files stays open until CompleteReadings, when those have
        // had their turn.
        if (!reading.reader->isWaitingForOtherFiles())
            Finish(reading);
        _readings.push_back(std::move(reading));
        // If file A refers to B, the depth goes 1, 2 and back to 1 when B is stored, then to 0
        // after A. Only then are both completed, B first.
        if (--_readingDepth == 0)
            CompleteReadings();
    }
    // Null for a bad file, and also for one still being read that has not kept its object yet.
    return entry.object.Get();
}

void Catalogue::Read(Reading& reading) {
    const ContentFile& file = *reading.entry->file;
    if (file.isJson())
        CheckAliases(*reading.documents.emplace_back(file.json()), *reading.reader);
    if (TreeReader::IsTemplate(file))
        ReadTemplate(reading);
    else
        ReadAsset(reading);
}

void Catalogue::ReadTemplate(Reading& reading) {
    CatalogueEntry& entry = *reading.entry;
    TreeReader tree(*reading.reader);
    Own<SceneObject> root = tree.BuildTemplate(*entry.file);
    MarkTreeAsCatalogued(*root);
    _templateKeys.emplace(root, entry.file->key());
    // The root is kept before its components are read, so a component may refer back into this
    // template.
    Keep(entry, std::move(root));
    tree.ReadComponents();
}

void Catalogue::ReadAsset(Reading& reading) {
    const ContentFile& file = *reading.entry->file;
    const Type& type = ClassOf(file, *reading.reader);
    const bool isRawText = type == TypeOf<TextAsset>() && !file.isJson();
    // Raw text is built straight from the file's contents. Other classes start from their default
    // object, and one that cannot be made, or is no asset, ends in the failure below.
    Own<Object> object = isRawText ? Own<Object>(Make<TextAsset>(Files::Read(file.path()))) : type.Create();
    Asset* asset = object.As<Asset>();
    if (!asset)
        reading.reader->Fail(Format("{0} is no asset class that can be made", type.name()));
    asset->_name = file.name();
    asset->_key = file.key();
    Lifetime::MarkAsCatalogued(*asset);
    Keep(*reading.entry, std::move(object));
    if (const FileCheck* check = file.isJson() ? nullptr : type.FindAttribute<FileCheck>())
        reading.reader->At({.key = file.key(), .file = file.relativePath(), .path = ""},
                           [&] { check->check(file.path()); });

    // A scene's JSON is read each time that it is opened.
    if (file.isJson() && type != TypeOf<SceneAsset>()) {
        // Only the file's cached copy goes. The reading still holds the document that the next
        // line reads.
        file.Forget();
        reading.reader->Read(*reading.documents.front(), Instance(*asset));
    }
}

void Catalogue::Keep(CatalogueEntry& entry, Own<Object> object) {
    // From here on other files can reach the object, even while its fields are still being filled.
    entry.object = object;
    Append(_listed, entry.object);
    Append(_owned, std::move(object));
}

void Catalogue::Attempt(Reading& reading, const std::function<void()>& stage) {
    CatalogueEntry& entry = *reading.entry;
    try {
        reading.reader->At(ContentReader::Place::Of(*entry.file), stage);
    } catch (const PlacedError& error) {
        entry.state = State::Bad;
        entry.fault = error.what();
        // Keeps a later Finish from running on the half-read object that is destroyed next.
        // CompleteReadings then finds the entry without an object and skips it.
        reading.isFinished = true;
        DestroyNow(entry.object);
        Report(error, *entry.file);
    }
}

void Catalogue::Finish(Reading& reading) {
    // The flag is set first, so a reading that Load has already finished passes through
    // CompleteReadings unharmed.
    if (std::exchange(reading.isFinished, true))
        return;
    Attempt(reading, [&reading] {
        reading.reader->Finish();
        reading.entry->state = State::Loaded;
    });
}

void Catalogue::CompleteReadings() {
    // Finishing and enabling may load more, which makes a batch of its own.
    std::vector<Reading> readings = std::exchange(_readings, {});
    for (Reading& reading : readings)
        Finish(reading);
    // A second pass, so that OnEnable of one asset never runs before the others of its batch are
    // finished. Inner assets are enabled ahead of the asset that holds them.
    for (const Reading& reading : readings) {
        if (!reading.entry->object)
            continue;
        for (const Ref<Object>& inner : reading.reader->innerAssets()) {
            if (inner)
                List(*inner);
        }
        reading.reader->EnableInnerAssets();
        if (Asset* asset = reading.entry->object.As<Asset>())
            Enable(*asset);
    }
}

Object& Catalogue::Select(CatalogueEntry& entry, std::string_view part, const Type& wanted) {
    if (auto* root = entry.object.As<SceneObject>())
        return ObjectPath::Follow(part, {root, root}, wanted);

    // An empty part means the file's own object.
    Object* object = part.empty() ? entry.object.Get() : FindSubAsset(entry, part);
    if (!object)
        throw ContentError(Format("the file holds no \"{0}\"", part));
    if (Instance(*object).As(wanted))
        return *object;
    // A sheet of one picture stands for the sprite of the same name.
    if (Object* namesake = part.empty() ? FindSubAsset(entry, entry.file->name()) : nullptr;
        namesake && Instance(*namesake).As(wanted))
        return *namesake;
    throw ContentError(Format("it is a {0}, not a {1}", object->runtimeType().name(), wanted.name()));
}

Object* Catalogue::FindSubAsset(CatalogueEntry& entry, std::string_view name) {
    auto* container = entry.object.As<ISubAssets>();
    Object* object = container ? container->FindSubAsset(name) : nullptr;
    // An empty key marks a sub-asset that is found for the first time. "Glow" in "items/Lantern"
    // gets the key "items/Lantern#Glow", and later calls leave it alone.
    if (auto* asset = dynamic_cast<Asset*>(object); asset && asset->_key.empty()) {
        asset->_key = Format("{0}#{1}", entry.file->key(), name);
        if (asset->_name.empty())
            asset->_name = name;
        List(*asset);
    }
    return object;
}

void Catalogue::List(Object& object) {
    // A positive id means that the object is listed already, so FindSubAsset and CompleteReadings
    // may both pass the same one.
    if (object.instanceId() > 0)
        return;
    Lifetime::MarkAsCatalogued(object);
    Append(_listed, Ref<Object>(object));
}

void Catalogue::Enable(Asset& asset) {
    asset._isEnabled = true;
    Guarded(&asset, [&asset] { asset.OnEnable(); });
}

} // namespace Engine
