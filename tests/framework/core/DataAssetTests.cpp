/*
 * Loads small JSON assets and checks how the data classes built on them find, link and identify
 * their contents. Two islands refer to each other and carry weather items, and an atlas database
 * lists one of them under a text id. The reflected types give the loader its fields, and tests
 * that need the assets add them first, since one test checks what happens before they exist.
 * Databases built in code and the tracker for unique names are tested without the islands.
 */
#include "framework/core/BWScriptableObject.h"
#include "framework/core/DatabaseAsset.h"
#include "framework/core/SerializableDictionary.h"
#include "framework/core/SerializedReference.h"
#include "framework/core/UniqueNameTracker.h"
#include "support/TestEngine.h"

namespace BrindleTools::DataAssetTests {

using namespace Testing;
using testing::ElementsAre;

struct Weather : BWScriptableData {
    REFLECTED(Weather, BWScriptableData);
};

DESCRIBE(Weather) {}

struct Storm : Weather {
    REFLECTED(Storm, Weather);

    // Differs from the class name, so a look-up by name can be told apart from one by class.
    std::string name() const override { return "Gale"; }
};

DESCRIBE(Storm) {}

struct Island : BWScriptableObject<> {
    REFLECTED(Island, BWScriptableObject);

    SerializableDictionary<int, Ref<Island>> neighbours;
    SerializedReference<Weather> weather;
    DatabaseEntryReference entry;
};

DESCRIBE(Island) {
    type.Field("neighbours", &Island::neighbours).Field("weather", &Island::weather).Field("entry", &Island::entry);
}

struct Atlas : SingletonDatabase<SimpleDatabase<Island>, SimpleDatabaseEntry<Island>> {
    REFLECTED(Atlas, DatabaseHolder);

    using DatabaseHolder::InitializeAsync;

    // Calls share one slot for the class and pass it to getMain, which gives null as long as there
    // is no asset to load.
    static Atlas* main() {
        static Ref<Atlas> slot;
        return getMain(slot);
    }
};

DESCRIBE(Atlas) {}

struct Landmark : Component, IUniquelyNamedObject {
    REFLECTED(Landmark, Component, IUniquelyNamedObject);

    // Takes the scene object's name, so two objects spawned with the same name collide.
    std::string uniqueName() const override { return name(); }
    void Register() override {}
};

DESCRIBE(Landmark) {}

class DataAssets : public EngineTest {
protected:
    // The two islands write their dictionaries in the two accepted forms, one as an object whose
    // text keys become integers, the other as lists of keys and values. The item list holds a null
    // and a plain base item on purpose, and the second atlas entry comes without a usable id.
    static void AddIslands() {
        AddContent({
            {"North", R"({"type": "Island", "entry": "north", "neighbours": {"2": "South"},
                          "weather": {"reference": "Storm"},
                          "_componentData": [null, "BWScriptableData", "Storm", "Weather"]})"},
            {"South", R"({"type": "Island", "neighbours": {"_keys": [1], "_values": ["North"]}})"},
            {"SingletonAssets/Atlas", R"({"type": "Atlas", "_database": {"_entries": [
                {"_id": "north", "_entryName": "North", "_entryObject": "North"}, {"_nid": 0}]}})"},
        });
    }

    static Shared<DatabaseEntry> Entry(std::int64_t id, std::string name = {}) {
        Shared<DatabaseEntry> entry = MakeShared<DatabaseEntry>();
        entry->setId(BTID(id));
        entry->setEntryName(std::move(name));
        return entry;
    }
};

TEST_F(DataAssets, ItemsAreFoundByClassAndName) {
    AddIslands();
    const Island& north = *Assets::Load<Island>("North");
    const std::vector<Ref<Weather>> weather = north.GetAllData<Weather>();
    // The null and the plain base item are left out; a Storm counts as Weather, and the order is
    // that of the list.
    ASSERT_EQ(weather.size(), 2U);
    EXPECT_EQ(weather[0], north.GetData<Weather>());
    // Names are matched without regard to case, so this finds the Storm by its own name, Gale.
    EXPECT_EQ(weather[0], north.GetData("GALE"));
    EXPECT_EQ(weather[1], north.GetData<Weather>("weather"));
    // The class name finds nothing once an item gives itself another name, and a type that is no
    // data item finds nothing either.
    EXPECT_FALSE(north.GetData("Storm") || north.GetData(TypeOf<Island>()));
    EXPECT_EQ(north.GetAllData(TypeOf<BWScriptableData>()).size(), 3U);
    EXPECT_TRUE(north.weather.reference.As<Storm>());
}

TEST_F(DataAssets, DictionariesMayReferToEachOthersAssetsAndAreCopied) {
    AddIslands();
    Island* north = Assets::Load<Island>("North");
    Island* south = Assets::Load<Island>("South");
    // The two assets name each other, so loading must cope with the circle and still link both
    // sides to the same objects that Load returns.
    EXPECT_EQ(north->neighbours.at(2), south);
    EXPECT_EQ(south->neighbours.at(1), north);

    south->neighbours[0] = south;
    // The keys keep the order in which they were added, 1 before 0, and the copy keeps it too.
    EXPECT_THAT(Assets::Copy(*south).neighbours.Keys(), ElementsAre(1, 0));
}

TEST_F(DataAssets, ASingletonDatabaseLoadsOnceItExistsAndResolvesTextIds) {
    // A failed look-up must not be remembered, because the atlas becomes available right after it.
    EXPECT_FALSE(Atlas::main());
    AddIslands();
    Atlas* loaded = nullptr;
    // The landmark is only there to run the routine; the result arrives through the callback in a
    // later step.
    SpawnComponent<Landmark>().StartRoutine(Atlas::InitializeAsync<Atlas>([&](Atlas* atlas) { loaded = atlas; }));
    ASSERT_TRUE(StepUntil([&] { return loaded != nullptr; }));
    EXPECT_EQ(Atlas::main(), loaded);

    const Island* north = Assets::Load<Island>("North");
    const SimpleDatabase<Island>& database = loaded->database();
    EXPECT_EQ(database.GetEntryById(north->entry.id())->entryObject(), north);
    // An id written as text is stored as its hash, so the same text always leads to the same
    // entry.
    EXPECT_EQ(database.GetIDForObject(north), BTID::FromHashString("north"));
    EXPECT_EQ(database.GetIDForObject(Assets::Load<Island>("South")), BTID::invalid);
    // The entry saved with the number 0 has been given a valid id by the time it is loaded.
    EXPECT_TRUE(database.GetEntryAt(1)->id().isValid());
}

TEST_F(DataAssets, ADatabasesLookUpsFollowItsChanges) {
    Database<DatabaseEntry> database;
    // A null entry is not stored, so Fern takes index 0 and the first Moss index 1.
    database.AddEntry(nullptr);
    database.AddEntry(Entry(1, "Fern"));
    // Asks for Moss before it is added, so a look-up table built now would give a wrong answer
    // later if it were not kept up to date. Unlike item names above, entry names are
    // case-sensitive.
    EXPECT_FALSE(database.ContainsEntryWithName("Moss") || database.ContainsEntryWithName("fern"));
    database.AddEntry(Entry(2, "Moss"));
    database.AddEntry(Entry(3, "Moss"));
    database.AddEntry(Entry(2));
    ExpectError("Database already contains entry with id 0000000000000002.");
    EXPECT_EQ(database.GetIndexOfEntryWithName("Moss"), 1);

    database.RemoveEntryAt(0);
    // Removing Fern moves the others down by one, and the look-up by id must follow: id 3 goes
    // from 2 to 1.
    EXPECT_EQ(database.GetIndexOfEntryWithId(BTID(3)), 1);
    EXPECT_FALSE(database.GetEntryById(BTID(1)) || database.GetEntryAt(-1) || database.GetEntryAt(2));
    // Removes both entries of that name, which leaves the database empty for the count below.
    database.RemoveEntryByName("Moss");
    EXPECT_TRUE(database.GetEntryNames().empty());

    // The last of the 10001 entries is refused with an error and the 10000 before it stay.
    for (int id = 1; id <= 10001; ++id)
        database.AddEntry(Entry(id));
    ExpectError("Cannot have more than 10000 entries per database.");
    EXPECT_EQ(database.GetEntryIds().size(), 10000U);
}

TEST_F(DataAssets, TheNameTrackerSeesDuplicatesUntilOneIsDestroyed) {
    AddContent({{"SingletonAssets/UniqueNameTracker", R"({"type": "UniqueNameTracker"})"}});
    Landmark& first = SpawnComponent<Landmark>("Well");
    Landmark& second = SpawnComponent<Landmark>("Well");
    // Spawning alone registers nothing, so the category is still unknown and the answer is null
    // with a logged message.
    EXPECT_FALSE(UniqueNameTracker::GetObjectWithName<Landmark>("places", "Well"));
    ExpectInfo("No category for places");

    UniqueNameTracker::UpdateCategoryWithAllAssetsOfType<Landmark>("places");
    EXPECT_TRUE(UniqueNameTracker::IsRegistered("places", second));
    EXPECT_TRUE(UniqueNameTracker::IsNameDuplicated("places", second));
    // Takes effect at once, without a step. The destroyed object no longer counts as a duplicate,
    // and the name now leads to the survivor.
    DestroyNow(first);
    EXPECT_FALSE(UniqueNameTracker::IsNameDuplicated("places", second));
    EXPECT_EQ(UniqueNameTracker::GetObjectWithName<Landmark>("places", "Well"), &second);
}

} // namespace BrindleTools::DataAssetTests
