#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/ContentReader.h"

#include <unordered_set>

namespace Engine {

/// What stands behind `Assets`: it turns files into objects, once each, and owns them.
///
/// A reference is loaded as it is met, so one load may read many files. Their assets are enabled when the first file,
/// the one that was asked for, is done.
class Catalogue {
public:
    static Catalogue& Get();

    /// Whether a JSON member speaks of its object or file and is no field: "$type", "$labels" and so on.
    static bool IsReservedMember(std::string_view name);
    /// What a reference to `object` is written as; empty when the catalogue cannot find it again.
    static std::string ReferenceTo(const Object& object);

    ContentIndex& index() { return _index; }

    /// The first `type` that one of the files gives, as itself or as its `part`. Null when there is none.
    Object* LoadFirst(ContentIndex::Entries entries, std::string_view part, const Type& type);
    /// What a reference in content leads to. Throws `ContentError` when it dangles, but answers null when it leads
    /// into a bad file, which has had its own error.
    Object* Resolve(std::string_view reference, const Type& wanted);
    /// Whether the reference leads into a file that has failed to load, and so has had its error.
    bool IsInBadFile(std::string_view reference) const;
    /// Whether the reference names something that a file in the middle of being read has not made yet.
    bool IsStillToBeRead(std::string_view reference) const;
    /// Whether the file gives a `type`. It is loaded only when there is no other way to tell.
    bool Gives(CatalogueEntry& entry, const Type& type);

    /// Loads the first of `entries` that gives a `type`, or all of them, in a later frame.
    enum class Take { First, All };
    Shared<AssetLoad> StartLoad(std::string_view subject, ContentIndex::Entries entries, Take take, const Type& type);

    /// Logs a fault once, however many files lead to it. A file that cannot do without a bad one fails with the other's
    /// error (`RepeatFaultOf`), which is then not told again; a fault of its own is.
    void Report(const PlacedError& error, const ContentFile& loading);

    /// Owns and enables an asset made at run time.
    Asset& Adopt(Own<Object> asset);
    /// Every living asset, in the order in which they were made.
    std::vector<Ref<Object>> assets() const;
    /// Calls `OnEnable`, guarded. It touches nothing else, so it also serves assets that other objects hold in place.
    static void Enable(Asset& asset);
    static void Release(Asset& asset) { asset.ReleaseData(); }
    void ReleaseUnused();
    void Shutdown();

private:
    /// A file on its way to being loaded.
    struct Reading {
        CatalogueEntry* entry;
        std::unique_ptr<ContentReader> reader;
        /// Kept for what the reader has left for later.
        std::vector<std::shared_ptr<const Json>> documents;
        bool isFinished = false;
    };

    Object* Load(CatalogueEntry& entry);
    void Read(Reading& reading);
    void ReadTemplate(Reading& reading);
    void ReadAsset(Reading& reading);
    void Keep(CatalogueEntry& entry, Own<Object> object);
    /// Runs one stage of a reading; a fault makes its file bad.
    void Attempt(Reading& reading, const std::function<void()>& stage);
    void Finish(Reading& reading);
    void CompleteReadings();
    Object& Select(CatalogueEntry& entry, std::string_view part, const Type& wanted);
    Object* FindSubAsset(CatalogueEntry& entry, std::string_view name);
    void List(Object& object);

    ContentIndex _index;
    std::vector<Own<Object>> _owned;
    /// With the assets that other assets own.
    std::vector<Ref<Object>> _listed;
    std::unordered_map<Ref<Object>, std::string> _templateKeys;
    std::vector<Reading> _readings;
    int _readingDepth = 0;
    std::unordered_set<std::string> _reported;
};

} // namespace Engine
