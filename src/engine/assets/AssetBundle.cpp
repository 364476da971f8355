/*
 * Reads bundles in two stages and makes their assets on demand. The asynchronous loaders share
 * `Start`, where a worker reads, checks and parses the bytes and the main thread then calls
 * `Build`; `Parse` does the same at once, without a checksum. `Build` only checks and stores the
 * JSON. `LoadAsset` later turns one entry into an object and remembers it in `_made`, until
 * `Unload` empties everything. The manifest's methods answer from its list of entries.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Exception.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Files.h"

#include <array>
#include <set>

namespace Engine {

DESCRIBE(AssetBundle) {}
DESCRIBE(AssetBundleRequest) {}
DESCRIBE(AssetBundleAssetRequest) {}

DESCRIBE_VALUE(AssetBundleManifest::Entry) {
    type.PublicField("name", &AssetBundleManifest::Entry::name);
    type.PublicField("dependencies", &AssetBundleManifest::Entry::dependencies);
}

DESCRIBE(AssetBundleManifest) {
    type.Field("_bundles", &AssetBundleManifest::_bundles);
}

namespace {

/// What a worker makes of the bytes: the document, or why there is none. The bundle is made on the main thread.
struct Reading {
    // A `readError` fails the request, while a `parseError` lets it succeed without a bundle and
    // tells why.
    std::optional<Json> document;
    std::string parseError;
    std::string readError;
};

} // namespace

// The table holds, for each byte value, the effect of eight single-bit steps, lowest bit first, so
// the loop below can take a whole byte at a time. No bytes give 0, and "123456789" gives
// 0xCBF43926.
std::uint32_t AssetBundle::Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1U) != 0 ? 0xEDB88320U ^ (value >> 1) : value >> 1;
            entries[i] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(c)) & 0xFFU] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

Shared<AssetBundleRequest> AssetBundle::LoadFromFileAsync(std::string path, std::uint32_t crc) {
    return Start([path = std::move(path)] { return Files::Read(path); }, crc);
}

Shared<AssetBundleRequest> AssetBundle::LoadFromMemoryAsync(std::string bytes, std::uint32_t crc) {
    return Start([bytes = std::move(bytes)] { return bytes; }, crc);
}

// `read` runs on a worker, so it must own what it uses; both callers move their string into it.
// The continuation holds the request, which keeps it alive even if the caller drops it.
Shared<AssetBundleRequest> AssetBundle::Start(std::function<std::string()> read, std::uint32_t crc) {
    Shared<AssetBundleRequest> request = MakeShared<AssetBundleRequest>();
    Tasks::Run([read = std::move(read), crc] {
        Reading reading;
        std::string bytes;
        try {
            bytes = read();
        } catch (const std::exception& exception) {
            reading.readError = exception.what();
            return reading;
        }
        // The checksum comes before the parsing, so damaged bytes are reported as a mismatch even
        // when they are no JSON either. A `crc` of 0 skips the check.
        if (crc != 0 && Crc32(bytes) != crc)
            reading.parseError = "its checksum does not match";
        else if (!(reading.document = Json::TryParse(bytes)))
            reading.parseError = "it is no JSON document";
        return reading;
    }).ThenOnMainThread([request](const Task<Reading>& task) {
        const Reading& reading = task.Get();
        if (!reading.readError.empty()) {
            request->Fail(reading.readError);
            return;
        }
        // Set first because `Build` takes the same string: it replaces it with its own reason, or
        // clears it on success.
        request->_parseError = reading.parseError;
        if (reading.document)
            request->_bundle = Build(*reading.document, request->_parseError);
        request->Succeed();
    });
    return request;
}

Shared<AssetBundle> AssetBundle::Parse(std::string_view bytes, std::string& error) {
    const std::optional<Json> document = Json::TryParse(bytes);
    if (!document) {
        error = "it is no JSON document";
        return nullptr;
    }
    return Build(*document, error);
}

// All or nothing: one faulty asset or scene rejects the whole bundle. `LoadAsset` relies on the
// check that each stored asset is an object with a string "$type". Whether that type exists is
// only found out when the asset is made.
Shared<AssetBundle> AssetBundle::Build(const Json& document, std::string& error) {
    const Json* assets = document.isObject() ? document.Find("assets") : nullptr;
    if (!assets || !assets->isObject()) {
        error = "it has no \"assets\" object";
        return nullptr;
    }
    const Json* scenes = document.Find("scenes");
    if (scenes && !scenes->isArray()) {
        error = "its \"scenes\" is no array";
        return nullptr;
    }
    Shared<AssetBundle> bundle = MakeShared<AssetBundle>();
    for (const Json::Member& member : assets->AsObject()) {
        const Json* type = member.value.isObject() ? member.value.Find("$type") : nullptr;
        if (!type || !type->isString()) {
            error = Format("its asset \"{0}\" has no \"$type\"", member.name);
            return nullptr;
        }
        bundle->_assets.insert_or_assign(member.name, member.value);
    }
    // "scenes" may be missing, which leaves the list empty; "assets" may not.
    for (const Json& scene : scenes ? scenes->AsArray() : Json::Elements{}) {
        if (!scene.isString()) {
            error = "its \"scenes\" holds something other than a name";
            return nullptr;
        }
        bundle->_scenes.push_back(scene.AsString());
    }
    error.clear();
    return bundle;
}

// The names come sorted, as the map keeps them, and not in the order of the document. After
// `Unload` there are none.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, json] : _assets)
        names.push_back(name);
    return names;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return !_isUnloaded && _assets.contains(assetName);
}

Object* AssetBundle::LoadAsset(std::string_view assetName, const Type& type) {
    if (_isUnloaded)
        return nullptr;
    // An asset made before is handed out again, so repeated loads share one object. If it exists
    // but is no `type`, the answer is null and no second one is made. If it is gone, the code
    // below makes it anew.
    if (const auto made = _made.find(assetName); made != _made.end() && made->second)
        return Instance(*made->second).As(type) ? made->second.Get() : nullptr;
    const auto found = _assets.find(assetName);
    if (found == _assets.end())
        return nullptr;
    const Type* stored = Type::Find(found->second["$type"].AsString());
    if (!stored || !stored->IsA<Asset>() || !stored->IsA(type))
        return nullptr;
    Asset& asset = Assets::Create(*stored);
    try {
        // When the fields cannot be read, the half-filled asset is destroyed at once and the
        // exception goes on to the caller. It was not yet entered in `_made`, so a later call
        // starts afresh.
        Serialization::FromJson(found->second, Instance(asset));
    } catch (const std::exception&) {
        DestroyNow(Ref<const Object>(&asset));
        throw;
    }
    // Set after the reading, so the name in the bundle replaces any "name" among the fields.
    asset.setName(std::string(assetName));
    _made.insert_or_assign(std::string(assetName), Ref<Object>(&asset));
    return &asset;
}

Shared<AssetBundleAssetRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, const Type& type) {
    Shared<AssetBundleAssetRequest> request = MakeShared<AssetBundleAssetRequest>();
    // The task shares ownership of the bundle and copies the name, so both last until it runs.
    // `type` is held by reference and must outlive the task. An `Unload` in between makes
    // `LoadAsset` return null, which fails the request.
    Tasks::Post([request, bundle = Shared<AssetBundle>(this), name = std::string(assetName), &type] {
        try {
            request->_asset = bundle->LoadAsset(name, type);
        } catch (const std::exception& exception) {
            request->Fail(Format("The asset \"{0}\" cannot be read: {1}", name, exception.what()));
            return;
        }
        if (request->_asset)
            request->Succeed();
        else
            request->Fail(Format("The bundle has no {0} named \"{1}\".", type.name(), name));
    });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // The flag stays set for good: from here on `Contains` is false and `LoadAsset` gives null,
    // even for assets that live on. `_made` is cleared only after the loop that destroys what it
    // refers to.
    _isUnloaded = true;
    _assets.clear();
    _scenes.clear();
    if (unloadAllLoadedObjects) {
        for (const auto& [name, asset] : _made)
            if (asset)
                Destroy(asset);
    }
    _made.clear();
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const Entry& entry : _bundles)
        names.push_back(entry.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> names;
    for (const Entry& entry : _bundles)
        if (entry.name.find('.') != std::string::npos)
            names.push_back(entry.name);
    return names;
}

// An unknown name gives an empty list, just like a bundle that needs nothing. If a name is listed
// twice, the first entry counts.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view assetBundleName) const {
    for (const Entry& entry : _bundles)
        if (entry.name == assetBundleName)
            return entry.dependencies;
    return {};
}

// Works through a list of open names, and skips those already in `needed` and the bundle itself,
// so circular dependencies end. Say the manifest lists c, b, a, where a needs b, and b needs c and
// a. For a, `open` starts with b, then gets c and a; a is skipped, and the result is c, b.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view assetBundleName) const {
    std::set<std::string, std::less<>> needed;
    std::vector<std::string> open = GetDirectDependencies(assetBundleName);
    while (!open.empty()) {
        std::string next = std::move(open.back());
        open.pop_back();
        if (next == assetBundleName || !needed.insert(next).second)
            continue;
        for (std::string& further : GetDirectDependencies(next))
            open.push_back(std::move(further));
    }
    std::vector<std::string> ordered;
    // Erasing both tests for the name and removes it, so a bundle listed twice is given once, and
    // what remains in `needed` are the names without an entry.
    for (const Entry& entry : _bundles)
        if (needed.erase(entry.name) != 0)
            ordered.push_back(entry.name);
    // Those the manifest names without listing them come last.
    ordered.insert(ordered.end(), needed.begin(), needed.end());
    return ordered;
}

} // namespace Engine
