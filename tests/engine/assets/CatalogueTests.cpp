/*
 * Checks how content files become assets: finding them by key, address, resource path or label,
 * linking them to each other, reporting faults, loading over several frames, and releasing. A test
 * adds files as pairs of key and JSON text, loads some of them, and compares the objects and the
 * exact list of errors. The Note counts its own hook calls, which shows whether an asset was
 * enabled or released too often. Taking the errors empties the list, so a later check in the same
 * test sees just what was reported since.
 */
#include "engine/assets/Samples.h"
#include "engine/scene/Instantiate.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Samples {
namespace {

using namespace Testing;
using testing::ElementsAre;

using CatalogueTest = EngineTest;

TEST_F(CatalogueTest, EveryRoadLeadsToOneObject) {
    // Fern.note and Fern.book differ in their ending alone, so a path without an ending has to be
    // settled by the type asked for.
    AddContent({{"notes/Fern.note", R"({"type": "Note", "$address": "First", "$resource": "R/1", "$labels": ["all"]})"},
                {"notes/Fern.book", "{}"},
                {"Index", R"({"type": "Note", "next": "notes/Fern.note"})"},
                {"read/me.txt", "plain text"}});
    // The note is reached first through another file's link; the loads by name that follow must
    // return that same object, not a second one.
    Note* note = Assets::Load<Note>("Index")->next.Get();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->name(), "Fern");
    EXPECT_GT(note->instanceId(), 0);
    for (const char* address : {"notes/Fern.note", "Fern", "First"})
        EXPECT_EQ(Assets::Load<Note>(address), note) << address;
    for (const char* path : {"notes/Fern", "R/1"})
        EXPECT_EQ(Assets::LoadResource<Note>(path), note) << path;
    // Five lookups and a link led here, yet OnEnable ran a single time.
    EXPECT_EQ(note->enables, 1);

    // A file that is not JSON comes in as text. The failed lookups after it cover an asset of
    // another type, an unknown address and a missing page.
    EXPECT_EQ(Assets::Load<TextAsset>("read/me.txt")->text(), "plain text");
    EXPECT_FALSE(Assets::Load<Book>("First"));
    EXPECT_FALSE(Assets::Load<Note>("Nobody"));
    EXPECT_FALSE(Assets::Exists("notes/Fern.book#none"));
}

TEST_F(CatalogueTest, FilesMayReferToEachOtherInCircles) {
    // In A the link to B stands before the text. Were B enabled as soon as it was read, A's text
    // would still be empty and B would record "" instead of "a"; so the fields of the whole circle
    // must be filled before the hooks run.
    AddContent({{"A", R"({"type": "Note", "next": "B", "text": "a", "inner": {"next": "A"}})"},
                {"B", R"({"type": "Note", "next": "A", "text": "b"})"},
                {"x.book", R"({"bookmark": "#late", "pages": {"early": {"next": "Y"}, "late": {"text": "x"}}})"},
                {"Y", R"({"type": "Note", "links": ["x.book#late", null, "x.book"]})"}});
    const Note& a = *Assets::Load<Note>("A");
    EXPECT_EQ(a.next->next, &a);
    EXPECT_EQ(a.next->nextTextWhenEnabled, "a");
    EXPECT_EQ(a.inner->nextTextWhenEnabled, "a");

    const Book& book = *Assets::Load<Book>("x.book");
    // A reference that starts with "#" is relative to its own file, and the stored key is the full
    // one.
    EXPECT_EQ(book.bookmark->key(), "x.book#late");
    // A null entry keeps its place in the list as an empty reference, and a key without "#" means
    // the book itself.
    EXPECT_THAT(Assets::Load<Note>("Y")->links, ElementsAre(book.bookmark, Ref<Object>(), &book));
}

TEST_F(CatalogueTest, AnAssetHeldInPlaceIsEnabledOnceOnEveryRoad) {
    // The note is written inside the component rather than in a file of its own, and holds another
    // note in the same way. Both link to Next, so each can show whether its link was ready when it
    // was enabled.
    const std::string probe = R"({"note": {"next": "Next", "inner": {"next": "Next"}}})";
    AddContent({{"Next", R"({"type": "Note", "text": "next"})"},
                {"A.template", R"({"probe": )" + probe + "}"},
                {"A.scene", R"({"objects": [{"extends": "A.template"}]})"}});
    Probe& inTemplate = *Assets::Load<Probe>("A.template");
    Probe& inScene = *Scenes::Load("A.scene").roots().front()->GetComponent<Probe>();
    Probe& fromJson = SpawnComponent<Probe>();
    Serialization::FromJson(Json::Parse(probe), fromJson);

    // The five roads are a template, a scene, plain JSON, an instance of the template and a copy
    // of the note. A road that forgot the hook would leave enables at 0, and one that ran it at
    // two levels would leave 2.
    for (const Note* note : {inTemplate.note.Get(), inScene.note.Get(), fromJson.note.Get(),
                             Instantiate(inTemplate).note.Get(), &Assets::Copy(*inScene.note)}) {
        for (const Note* held : std::array<const Note*, 2>{note, note->inner.Get()}) {
            EXPECT_EQ(held->enables, 1);
            EXPECT_EQ(held->nextTextWhenEnabled, "next");
        }
    }
}

TEST_F(CatalogueTest, ABadFileGivesOneErrorWithItsPlace) {
    const struct {
        std::string key, text, message;
    } cases[] = {
        {"Cut", R"({"type": "Note", "links": [null, )", "$.links[1]: the text ends too early at line 1, column 34"},
        {"Untyped", "{}", R"($: the asset's "type" is missing)"},
        {"Unknown", R"({"type": "Nope"})", R"($.type: there is no type "Nope")"},
        {"NoAsset", R"({"type": "Circle"})", "$.type: Circle is no Asset"},
        {"Field", R"({"type": "Note", "inner": {"txt": ""}})", R"($.inner.txt: Note has no field "txt")"},
        {"Kind", R"({"type": "Note", "text": 1})", "$.text: expected a string, found an integer"},
        {"Huge.template", R"({"probe": {"numbers": [1, 100000000000000000000]}})",
         "$.probe.numbers[1]: 100000000000000000000 is out of range for a 32-bit integer, from -2147483648 to "
         "2147483647"},
        {"Twice", R"({"type": "Note", "inner": [{"text": "a", "text": "b"}]})",
         "$.inner[0].text: the member is repeated"},
        {"Label", R"({"type": "Note", "$labels": "one"})", "$.$labels: expected an array, found a string"},
        {"Dangling", R"({"type": "Note", "next": "Gone"})", R"($.next: "Gone" leads nowhere: there is no such file)"},
        {"Other.book", R"({"bookmark": "Other.book"})", R"($.bookmark: "Other.book" leads nowhere: it is a Book)"},
        {"Page.book", R"({"bookmark": "#x"})", R"($.bookmark: "Page.book#x" leads nowhere: the file holds no "x")"},
        {"Key.template", R"({"children": [{"colour": 1}]})", R"($.children[0].colour: an object has no "colour")"},
        {"List.template", "[]", "$: expected an object, found an array"},
        {"Bare.template", R"({"components": [{}]})", R"($.components[0]: expected an object with a "type")"},
        {"Layer.template", R"({"layer": "Sky"})", R"($.layer: there is no layer "Sky")"},
        {"Base.template", R"({"extends": "Kind"})", R"($.extends: there is no template "Kind")"},
        {"Self.template", R"({"children": [{"extends": "Self.template"}]})",
         R"($.children[0].extends: "Self.template" contains itself)"},
        {"Over.template", R"({"overrides": {"A": {}}})", R"($.overrides.A: there is no child "A" to override)"},
        {"Path.template", R"({"probe": {"other": "./A"}})", R"($.probe.other: "./A" leads nowhere: Path has no child)"},
        {"Up.template", R"({"probe": {"target": ".."}})", R"($.probe.target: ".." leads nowhere: it goes above)"},
    };
    for (const auto& [key, text, message] : cases) {
        AddContent({{key, text}});
        // The first load gives null, so the right side of the || runs too and loads the key again.
        // The second attempt must fail without adding another error, which the exact list below
        // checks.
        EXPECT_FALSE(Assets::Load<Object>(key) || Assets::Load<Object>(key)) << key;
        // The errors name the file with ".json" added to its key, then the path within the file.
        // Just the beginning is compared, so wording after it may vary.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith(key + ".json: " + message)));
    }
}

TEST_F(CatalogueTest, AFaultIsReportedOnceForAllThatLeadToIt) {
    AddContent({{"Bad.template", R"({"probe": {"oops": 1}})"},
                {"Derived.template", R"({"extends": "Bad.template"})"},
                {"Fan", R"({"type": "Note", "links": ["Derived.template", "Bad.template"], "text": "fine"})"}});
    const Note* fan = Assets::Load<Note>("Fan");
    ASSERT_TRUE(fan);
    // The links of a Note are not marked as needed, so a bad target leaves them empty and the Note
    // itself still loads.
    EXPECT_FALSE(fan->links.at(0) || fan->links.at(1));
    // Derived.template comes first in the list, so the fault in its base is met on that way and
    // the message says so. The direct link to Bad.template then adds nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(Bad.template.json: $.probe.oops: Probe has no field "oops")"
                                          " (while loading Derived.template.json)"));
}

TEST_F(CatalogueTest, WhatCannotDoWithoutABadFileIsBadWithTheSameError) {
    // Both fields of Needy are marked as needed. One fails through its single reference and Listed
    // through the second entry of its list, while Fan merely links to them and stays usable.
    AddContent({{"Bad", R"({"type": "Note", "txt": ""})"},
                {"Good", R"({"type": "Note"})"},
                {"Fan", R"({"type": "Note", "links": ["One", "Listed"]})"},
                {"One", R"({"type": "Needy", "note": "Bad"})"},
                {"Listed", R"({"type": "Needy", "note": "Good", "notes": ["Good", "Bad"]})"},
                {"Empty", R"({"type": "Needy", "note": "Good", "notes": ["Good", null]})"},
                {"Fine", R"({"type": "Needy", "note": "Good", "notes": ["Good"]})"}});
    const std::string fault = R"(Bad.json: $.txt: Note has no field "txt")";
    const Note* fan = Assets::Load<Note>("Fan");
    ASSERT_TRUE(fan);
    EXPECT_FALSE(fan->links.at(0) || fan->links.at(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(fault));
    // The fault of a file that failed because of another is the other file's text, unchanged.
    // Asking for it logs nothing, or the next list of errors would hold more than that of Empty.
    EXPECT_EQ(Assets::FaultOf("One"), fault);
    EXPECT_EQ(Assets::FaultOf("Listed"), fault);
    EXPECT_EQ(Assets::FaultOf("Fine"), "");

    EXPECT_FALSE(Assets::Load<Needy>("Empty"));
    // In a needed list a null entry is an error of its own, unlike in the links of a Note.
    EXPECT_THAT(TakeErrors(), ElementsAre("Empty.json: $.notes[1]: a Note is needed here"));
    EXPECT_TRUE(Assets::Load<Needy>("Fine"));
}

TEST_F(CatalogueTest, ANeededFieldLeftOutIsAnErrorUnlessTheObjectDoesWithoutIt) {
    AddContent({{"Bare", R"({"type": "Needy", "notes": []})"},
                {"Good", R"({"type": "Note"})"},
                {"Former", R"({"type": "Needy", "formerNote": "Good"})"},
                {"Without", R"({"type": "Needy", "$without": ["note"]})"},
                {"Wrongly", R"({"type": "Needy", "$without": ["notes", "next"]})"}});
    EXPECT_FALSE(Assets::Load<Needy>("Bare"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Bare.json: $.note: the field is missing, and a Note is needed here"));
    EXPECT_TRUE(Assets::Load<Needy>("Former"));
    EXPECT_TRUE(Assets::Load<Needy>("Without")) << "a list that is left out lists nothing that could be missing";
    EXPECT_FALSE(Assets::Load<Needy>("Wrongly"));
    // The index is 1 because "notes" at index 0 is a needed field and is accepted; "next" belongs
    // to Note, not to Needy.
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(Wrongly.json: $.$without[1]: Needy has no needed field "next")"));
}

TEST_F(CatalogueTest, AFileTellsItsOwnFaultAfterThatOfABadFileThatItNeeds) {
    AddContent({{"Bad", R"({"type": "Note", "txt": ""})"},
                {"Linked", R"({"type": "Note", "next": "Bad", "txet": ""})"},
                {"Needing", R"({"type": "Needy", "note": "Bad", "nots": []})"}});
    const std::string fault = R"(Bad.json: $.txt: Note has no field "txt")";
    EXPECT_FALSE(Assets::Load<Note>("Linked"));
    // A bad link does not end the reading of the file, so its own misspelt field is found too,
    // after the fault of the file it leads to.
    EXPECT_THAT(TakeErrors(), ElementsAre(fault, R"(Linked.json: $.txet: Note has no field "txet")"));
    EXPECT_FALSE(Assets::Load<Needy>("Needing"));
    // Bad was already reported above, so it is not repeated and just the file's own fault is left.
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(Needing.json: $.nots: Needy has no field "nots")"));

    AddContent(
        {{"Layers", R"({"type": "LayerList", "layers": {"Sky": 40}})"}, {"High.template", R"({"layer": "Sky"})"}});
    EXPECT_FALSE(Assets::Load<SceneObject>("High.template"));
    // The layer number 40 is out of range. The template fails because of it, but does not complain
    // as well that there is no layer "Sky".
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(Layers.json: $: The layer "Sky" needs a number from 0 to 31.)"));
}

TEST_F(CatalogueTest, ANeededFieldMayBeGivenByTheTemplateThatAnObjectExtends) {
    AddContent({{"Good", R"({"type": "Note"})"},
                {"Tied.template", R"({"tether": {"note": "Good"}})"},
                {"Loose.template", R"({"tether": {}})"},
                {"Kept.template", R"({"extends": "Tied.template", "tether": {}})"},
                {"Lost.template", R"({"extends": "Loose.template", "tether": {}})"}});
    ASSERT_TRUE(Assets::Load<Tether>("Kept.template"));
    // The empty "tether" object adds to the inherited one instead of replacing it, so the note
    // from Tied.template remains.
    EXPECT_EQ(Assets::Load<Tether>("Kept.template")->note, Assets::Load<Note>("Good"));
    EXPECT_FALSE(Assets::Load<Tether>("Lost.template"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Lost.template.json: $.tether.note: the field is missing, and a Note is needed here"));
}

TEST_F(CatalogueTest, AsynchronousLoadsEndInALaterFrame) {
    AddContent({{"b/Second", R"({"type": "Note", "$labels": ["core"]})"},
                {"a/First", R"({"type": "Note", "$labels": ["core", "core"]})"},
                {"c.book", R"({"$labels": ["core"], "pages": {"one": {}}})"},
                {"Bad", R"({"type": )"}});
    // The label stands twice in First but gives one entry, the book is left out by its type, and
    // the order is not that in which the files were added. Locating loads nothing, as the next
    // line shows.
    EXPECT_THAT(Assets::Locate("core", TypeOf<Note>()), ElementsAre("a/First", "b/Second"));
    EXPECT_TRUE(Assets::Loaded(TypeOf<Note>()).empty());

    const auto all = Assets::LoadAllAsync("core", TypeOf<Note>());
    const auto page = Assets::LoadAsync<Note>("c.book#one");
    // Four ways to fail: an unknown address, a wrong type, a file that cannot be parsed and a
    // label that nothing carries.
    const Shared<AssetLoad> failures[] = {Assets::LoadAsync<Note>("Nobody"), Assets::LoadAsync<Book>("First"),
                                          Assets::LoadAsync<Note>("Bad"), Assets::LoadAllAsync("none", TypeOf<Note>())};
    int completions = 0;
    page->WhenDone([&] { ++completions; });
    // Even a load that is bound to fail must not be done at once, so that callers can attach their
    // callbacks first.
    EXPECT_FALSE(all->isDone() || page->isDone() || failures[0]->isDone());
    // Forces one load to its end; the step after it must not call the callback a second time.
    page->Finish();
    Step();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(page->asset<Note>(), Assets::Load<Note>("c.book#one"));
    EXPECT_THAT(all->assets<Note>(), ElementsAre(Assets::Load<Note>("First"), Assets::Load<Note>("Second")));
    for (const Shared<AssetLoad>& load : failures)
        EXPECT_EQ(load->status(), AsyncOperation::Status::Failed);
    ExpectError("Bad.json");
}

TEST_F(CatalogueTest, ReleasingKeepsTheObjectsAndShutdownDestroysThem) {
    AddContent({{"Idle", R"({"type": "Note", "text": "t"})"}, {"Busy", R"({"type": "Note"})"}});
    const Ref<Note> idle = Assets::Load<Note>("Idle");
    const Ref<Note> busy = Assets::Load<Note>("Busy");
    const Ref<Note> copy = Assets::Copy(*idle);
    EXPECT_EQ(copy->text, "t");
    // The counter is not a described field, so the copy does not inherit the 1 of its source but
    // reaches it through its own OnEnable. Its negative id sets it apart from the loaded asset,
    // whose id is positive.
    EXPECT_EQ(copy->enables, 1);
    EXPECT_LT(copy->instanceId(), 0);

    // Marking must come before the unloading, which passes over an asset that was just used.
    busy->MarkUsed();
    Assets::Release(idle);
    const auto unloading = Assets::UnloadUnused();
    Step();
    EXPECT_TRUE(unloading->hasSucceeded());
    // Release and UnloadUnused call ReleaseData twice between them. The object itself survives, so
    // the reference can still be followed.
    EXPECT_EQ(idle->releases, 2);
    EXPECT_EQ(busy->releases, 0);

    // Left pending on purpose: the shutdown has to cope with a load that is still running.
    // Afterwards the references read as empty rather than point to destroyed objects.
    const auto unfinished = Assets::LoadAsync<Note>("Idle");
    Shutdown();
    EXPECT_FALSE(idle || busy || copy);
}

} // namespace
} // namespace Samples
