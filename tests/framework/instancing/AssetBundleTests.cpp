/*
 * Runs the bundle managers against small JSON bundles written to a temporary folder, or served
 * from there over a local connection. A manager makes progress when it is updated, so the helpers
 * start a request, update once a frame until its callback has answered, and hand back the result.
 * Most checks follow the reference counts: a request for a bundle also holds what that bundle
 * needs, and unloading gives those holds back. Managers depend on a manifest that one of them has
 * been told to load, so the tests set that responsibility before they initialize. The last tests
 * cover the bundle service, references to bundled assets and the archive parser.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/platform/Files.h"
#include "framework/core/AssetBundleReference.h"
#include "framework/dialogue/PronunciationDictionary.h"
#include "framework/instancing/AssetBundleManager.h"
#include "framework/instancing/AssetBundleService.h"
#include "framework/runtime/AsyncHelper.h"
#include "support/LoopbackPeer.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"
#include "support/framework/TestFramework.h"
#include "support/framework/TestGame.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Testing {
namespace {

using namespace BrindleTools;

// Needs form a chain, props to textures to shared, so loading props must bring in shared although
// props does not name it. hats.red and hats.blue are variants of one base name, and just the red
// one needs shared. The name absent, used by later tests, is left out on purpose.
constexpr const char* kManifest =
    R"({ "assets": { "AssetBundleManifest": { "$type": "AssetBundleManifest", "_bundles": [
    { "name": "props", "dependencies": ["textures"] },
    { "name": "textures", "dependencies": ["shared"] },
    { "name": "shared" },
    { "name": "broken" },
    { "name": "hats.red", "dependencies": ["shared"] },
    { "name": "hats.blue" } ] } } })";

// Builds a bundle with one asset and one scene. The fixture passes the bundle's own name as the
// language, so a test can tell from a loaded dictionary which bundle it came from. Doubled braces
// come out of Format as single ones.
std::string Words(const char* language) {
    return Format(R"({{ "assets": {{ "Words": {{ "$type": "PronunciationDictionary", "_language": "{0}" }} }},
                        "scenes": ["Cave"] }})",
                  language);
}

class AssetBundleTest : public FrameworkTest {
protected:
    // Log capture starts first, as the tests look for the messages that loading writes. The folder
    // is filled before the manager is pointed at it, and nothing is loaded until a test
    // initializes a manager.
    AssetBundleTest() {
        CaptureLog();
        const std::string folder = TemporaryFolder() + "/AssetBundles/";
        // The manifest's file is named for the platform, and Initialize finds it there when it is
        // called without a name.
        WriteFile(folder + "Linux", kManifest);
        for (const char* name : {"props", "textures", "shared", "hats.red", "hats.blue"})
            WriteFile(folder + name, Words(name));
        // The JSON is cut off, so this bundle is listed and can be read but not parsed.
        WriteFile(folder + "broken", R"({ "assets": { "Words": )");
        _manager->SetSourceAssetBundleDirectory(folder);
    }

    static std::string BundleFile(const char* name) { return TemporaryFolder() + "/AssetBundles/" + name; }

    /// Updates `manager` once a frame until `answered` holds; false when a manager that reads files has not answered
    /// in the time that it may take. A download takes real time, which frames on a stepped clock outrun by far on a
    /// busy machine, so one that downloads is waited for until it answers: each download ends, by its time-out if
    /// nothing else.
    static bool Answered(AssetBundleManager& manager, const std::function<bool()>& answered) {
        // Updates first and asks afterwards, so an answer that arrives during an update is seen in
        // the same frame.
        const auto updated = [&] {
            manager.Update();
            return answered();
        };
        if (!dynamic_cast<WebRequestAssetBundleManager*>(&manager))
            return StepUntil(updated);
        while (!updated()) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // leaves the core to the download
        }
        return true;
    }

    /// Initializes a manager and waits for its answer.
    static bool Initialized(AssetBundleManager& manager) {
        // The optional keeps "no answer yet" apart from an answer of false. A manager that stays
        // silent fails the expectation and is then reported as false.
        std::optional<bool> answer;
        manager.Initialize([&answer](bool ok) { answer = ok; });
        EXPECT_TRUE(Answered(manager, [&] { return answer.has_value(); }));
        return answer.value_or(false);
    }

    PronunciationDictionary* Load(const std::string& bundle, const std::string& asset) {
        return Load(*_manager, bundle, asset);
    }

    // Returns null both for a failed load and for one that never answered, but the second also
    // fails the expectation. A successful load leaves a hold on the bundle, which the caller gives
    // back with UnloadAssetBundle when the counts matter.
    static PronunciationDictionary* Load(AssetBundleManager& manager, const std::string& bundle,
                                         const std::string& asset) {
        std::optional<PronunciationDictionary*> answer;
        manager.LoadAssetAsync<PronunciationDictionary>(bundle, asset,
                                                        [&answer](PronunciationDictionary* words) { answer = words; });
        EXPECT_TRUE(Answered(manager, [&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }

    // Gives 0 whenever GetLoadedAssetBundle finds nothing. That is so for a bundle that is not
    // loaded, and also for a loaded one when something it needs is gone, so 0 does not prove that
    // the bundle's own record has been dropped.
    int Count(const std::string& bundle) const {
        std::string error;
        const LoadedAssetBundle* loaded = _manager->GetLoadedAssetBundle(bundle, error);
        return loaded ? loaded->referenceCount() : 0;
    }

    Own<LoadFromFileAssetBundleManager> _manager = Make<LoadFromFileAssetBundleManager>();
};

TEST_F(AssetBundleTest, LoadsABundleWithItsDependenciesAndUnloadsThemByCount) {
    _manager->setHasManifestResponsibility(true);
    ASSERT_TRUE(Initialized(*_manager));

    std::vector<std::string> answers;
    // Both requests are made before the first update, so the second finds the bundle already on
    // its way. The ending in Words.asset is cut to reach the asset named Words.
    for (int i = 0; i < 2; ++i) {
        _manager->LoadAssetAsync<PronunciationDictionary>("props", "Words.asset", [&](PronunciationDictionary* words) {
            answers.push_back(words ? words->language() : "none");
            EXPECT_TRUE(_manager->AreDependenciesLoadedForAssetBundle("props")) << "no asset before its bundle's needs";
        });
    }
    EXPECT_TRUE(_manager->isLoadingAsset());
    ExpectInfo("Loading asset bundle textures as a dependent asset bundle for props.");
    ExpectInfo("Loading asset bundle shared as a dependent asset bundle for props.");
    // Nothing has been updated yet, so the needs have been asked for but have not arrived.
    EXPECT_FALSE(_manager->AreDependenciesLoadedForAssetBundle("props"));
    ASSERT_TRUE(StepUntil([&] {
        _manager->Update();
        return answers.size() == 2;
    }));
    EXPECT_EQ(answers, (std::vector<std::string>{"props", "props"}));
    ExpectInfo("Finished loading asset bundle shared, which was dependent for props.");
    ExpectInfo("Finished loading all dependent asset bundles for props.");
    EXPECT_EQ(Count("props"), 1) << "one record for both requests";
    EXPECT_EQ(Count("textures"), 1);
    EXPECT_EQ(Count("shared"), 1);

    // Unlike the pair above, this request finds props loaded and adds a hold: props and textures
    // go from 1 to 2.
    EXPECT_NE(Load("props", "Words"), nullptr);
    EXPECT_EQ(Count("props"), 2);
    EXPECT_EQ(Count("textures"), 2) << "a request for a loaded bundle holds its needs too";

    // Each unload takes one hold from props and from its needs, so the counts go from 2 to 1 and
    // then to 0, and the bundles go together.
    _manager->UnloadAssetBundle("props");
    EXPECT_EQ(Count("props"), 1);
    EXPECT_EQ(Count("shared"), 1);
    _manager->UnloadAssetBundle("props");
    for (const char* name : {"props", "textures", "shared"})
        EXPECT_EQ(Count(name), 0) << name;
    // One unload more than there were holds does nothing.
    _manager->UnloadAssetBundle("props");
    EXPECT_FALSE(_manager->isLoadingAsset());

    ASSERT_NE(Load("props", "Words"), nullptr);
    std::optional<PronunciationDictionary*> late;
    // props is loaded, so this request adds a second hold. The two unloads below take back both
    // before the next update, which leaves the request without a bundle to read from.
    _manager->LoadAssetAsync<PronunciationDictionary>("props", "Words",
                                                      [&late](PronunciationDictionary* words) { late = words; });
    _manager->UnloadAssetBundle("props");
    _manager->UnloadAssetBundle("props");
    EXPECT_TRUE(StepUntil([&] {
        _manager->Update();
        return late.has_value();
    }));
    // An empty optional does not equal nullptr, so this requires an answer and requires it to be
    // null.
    EXPECT_EQ(late, nullptr) << "a bundle let go of before its asset came gives none";
}

TEST_F(AssetBundleTest, ARequestForALoadedBundleHoldsEachOfItsNeedsOnce) {
    _manager->setHasManifestResponsibility(true);
    ASSERT_TRUE(Initialized(*_manager));
    ASSERT_NE(Load("props", "Words"), nullptr);
    // Unloading textures also lets go of shared, which textures needs, and leaves props loaded
    // without either.
    _manager->UnloadAssetBundle("textures");
    EXPECT_EQ(Count("textures") + Count("shared"), 0) << "let go of under props";

    // The first hold on props no longer has needs behind it. The new request raises props to 2 but
    // loads textures and shared afresh, with 1 each.
    ASSERT_NE(Load("props", "Words"), nullptr);
    EXPECT_EQ(Count("props"), 2);
    EXPECT_EQ(Count("textures"), 1) << "loaded again for the request";
    EXPECT_EQ(Count("shared"), 1);
    // This gives back the newer hold, with one from each need: props keeps its older hold while
    // textures and shared drop to 0. Counting the needs twice for the reload would leave them at 1
    // here.
    _manager->UnloadAssetBundle("props");
    EXPECT_EQ(Count("textures") + Count("shared"), 0) << "each goes with the hold that it was given";
}

TEST_F(AssetBundleTest, ANeedThatFailsToArriveIsOwedNothing) {
    _manager->setHasManifestResponsibility(true);
    ASSERT_TRUE(Initialized(*_manager));
    ASSERT_NE(Load("props", "Words"), nullptr);
    // shared goes while props and textures stay loaded, so the next request has to fetch it from
    // the file again.
    _manager->UnloadAssetBundle("shared");

    // The request for textures finds shared on its way, and owes it a hold that is never given, as it fails.
    WriteFile(BundleFile("shared"), "{");
    std::optional<PronunciationDictionary*> damaged;
    _manager->LoadAssetAsync<PronunciationDictionary>("shared", "Words",
                                                      [&damaged](PronunciationDictionary* words) { damaged = words; });
    // textures still gives its asset although the load of shared, which it was waiting for, fails.
    ASSERT_NE(Load("textures", "Words"), nullptr);
    EXPECT_EQ(damaged, nullptr);
    ExpectError("Could not load asset \"Words\" from asset bundle \"shared\".");

    // The failed load does not stand in the way of a new one once the file is whole again.
    WriteFile(BundleFile("shared"), Words("shared"));
    ASSERT_NE(Load("shared", "Words"), nullptr);
    _manager->UnloadAssetBundle("shared");
    std::string error;
    // The single load of shared gave it one hold and the unload took it, so props lacks a need and
    // is not returned. Had the failed load left an extra hold behind, shared would have gone from
    // 2 to 1 and props would still be found.
    EXPECT_EQ(_manager->GetLoadedAssetBundle("props", error), nullptr) << "shared, held once, is gone";
}

TEST_F(AssetBundleTest, ADamagedOrMissingBundleReportsItsError) {
    _manager->setHasManifestResponsibility(true);
    ASSERT_TRUE(Initialized(*_manager));

    EXPECT_EQ(Load("broken", "Words"), nullptr);
    ExpectError("Could not load asset \"Words\" from asset bundle \"broken\".");
    std::string error;
    // The cause of a failed load is kept with the manager: the log names the asset that was asked
    // for, while this error tells why the bundle has none.
    EXPECT_EQ(_manager->GetLoadedAssetBundle("broken", error), nullptr);
    EXPECT_EQ(error, "Failed downloading bundle broken: Could not load asset bundle broken from " +
                         _manager->baseDirectory() + ".");

    EXPECT_EQ(Load("absent", "Words"), nullptr);
    ExpectError("Could not load asset \"Words\" from asset bundle \"absent\".");
    EXPECT_TRUE(_manager->GetLoadedAssetBundle("absent", error) == nullptr &&
                error.starts_with("Failed downloading bundle absent"));

    // Cutting one ending leaves Words.asset, which is not the name of an asset in the bundle.
    EXPECT_EQ(Load("props", "Words.asset.old"), nullptr) << "only a final ending is cut";
    EXPECT_EQ(Load("props", "Missing"), nullptr);

    bool sceneAnswered = false;
    // The scene callback carries no result. It is called after a failure too, so a caller is not
    // left waiting, and the failure shows in the log.
    _manager->LoadSceneAsync("absent", "Cave", true, [&] { sceneAnswered = true; });
    EXPECT_TRUE(StepUntil([&] {
        _manager->Update();
        return sceneAnswered;
    }));
    ExpectError("Could not load scene \"Cave\" from asset bundle \"absent\".");
}

TEST_F(AssetBundleTest, ManagersWaitForTheOneThatLoadsTheManifest) {
    const Own<LoadFromFileAssetBundleManager> second = Make<LoadFromFileAssetBundleManager>();
    std::optional<bool> waiting;
    // Without responsibility for the manifest, this manager starts no load of its own and holds
    // its answer back until the other one has the manifest.
    second->Initialize([&waiting](bool ok) { waiting = ok; });
    // A load before the manifest is there answers null at once instead of queueing, and logs both
    // the cause and the asset that was not loaded.
    EXPECT_EQ(Load("props", "Words"), nullptr);
    ExpectError("Cannot load asset bundle props because the manifest is not loaded.");
    ExpectError("Could not load asset \"Words\" from asset bundle \"props\".");

    _manager->setHasManifestResponsibility(true);
    EXPECT_TRUE(Initialized(*_manager));
    // `second` is not updated here; the manifest loaded by the other manager is enough for it to
    // answer.
    EXPECT_TRUE(StepUntil([&] { return waiting.has_value(); }));
    EXPECT_EQ(waiting, true);

    std::optional<bool> again;
    // The manifest is already loaded, so the new name is not looked up and the answer comes within
    // the call.
    _manager->Initialize("Elsewhere", [&again](bool ok) { again = ok; });
    EXPECT_EQ(again, true) << "a second call answers at once";
}

TEST_F(AssetBundleTest, AManifestThatCannotBeLoadedFailsEveryManager) {
    const Own<LoadFromFileAssetBundleManager> second = Make<LoadFromFileAssetBundleManager>();
    std::optional<bool> waiting;
    second->Initialize([&waiting](bool ok) { waiting = ok; });
    _manager->setHasManifestResponsibility(true);
    std::optional<bool> answer;
    // No file has this name. The failure must reach both callbacks, or `second` would wait forever
    // for a manifest that is not coming.
    _manager->Initialize("Nowhere", [&answer](bool ok) { answer = ok; });
    EXPECT_TRUE(StepUntil([&] {
        _manager->Update();
        return answer.has_value() && waiting.has_value();
    }));
    EXPECT_EQ(answer, false);
    EXPECT_EQ(waiting, false);
    ExpectError("Failed to load the asset bundle manifest Nowhere.");
}

TEST_F(AssetBundleTest, UnloadsEveryVariantByItsBaseName) {
    _manager->setHasManifestResponsibility(true);
    ASSERT_TRUE(Initialized(*_manager));
    EXPECT_EQ(Load("hats.red", "Words")->language(), "hats.red");
    EXPECT_EQ(Load("hats.blue", "Words")->language(), "hats.blue");
    EXPECT_EQ(Count("shared"), 1);

    // The second load takes hats.red to 2 holds, while hats.blue stays at 1.
    PronunciationDictionary* kept = Load("hats.red", "Words");
    // No bundle is called just hats, so the name stands for its variants and one hold is taken
    // from each: red goes from 2 to 1 and blue from 1 to 0. The second call takes the last hold on
    // red and, with it, shared.
    _manager->UnloadAssetBundle("hats");
    EXPECT_EQ(Count("hats.red"), 1);
    EXPECT_EQ(Count("hats.blue"), 0);
    _manager->UnloadAssetBundle("hats");
    EXPECT_EQ(Count("hats.red") + Count("shared"), 0);
    EXPECT_EQ(kept->language(), "hats.red") << "what was taken from a bundle outlives it";
}

TEST_F(AssetBundleTest, DownloadsBundlesFromAnAddress) {
    const std::string folder = _manager->baseDirectory();
    // Serves the fixture's files by the last piece of the path, and answers 404 for other folders
    // and unknown names. The folder is copied into the handler.
    LoopbackPeer peer([folder](const PeerRequest& request) -> PeerReply {
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        if (!request.path.starts_with("/bundles/") || !Files::Exists(folder + name))
            return {404, "Not Found"};
        return Files::Read(folder + name);
    });
    // Declared after the peer and so destroyed before it, which keeps the server up for as long as
    // the manager exists.
    const Own<WebRequestAssetBundleManager> web = Make<WebRequestAssetBundleManager>();
    // The address is given without a final slash, and the manager has to add it, as the handler
    // accepts just paths that begin with /bundles/.
    web->SetSourceAssetBundleURL(peer.url() + "bundles");
    web->setHasManifestResponsibility(true);
    ASSERT_TRUE(Initialized(*web));

    PronunciationDictionary* words = Load(*web, "props", "Words");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->language(), "props");
    std::string error;
    ASSERT_NE(web->GetLoadedAssetBundle("textures", error), nullptr) << "with what it needs";

    // Two failures that must stay apart: absent fails as a download and reports the HTTP status,
    // while broken arrives whole and fails when it is parsed.
    EXPECT_EQ(Load(*web, "absent", "Words"), nullptr);
    EXPECT_EQ(web->GetLoadedAssetBundle("absent", error), nullptr);
    EXPECT_EQ(error, "Failed downloading bundle absent: HTTP/1.1 404");
    EXPECT_EQ(Load(*web, "broken", "Words"), nullptr);
    EXPECT_EQ(web->GetLoadedAssetBundle("broken", error), nullptr);
    EXPECT_EQ(error, "broken is not a valid asset bundle.");
    ExpectError("Could not load asset \"Words\" from asset bundle \"absent\".");
    ExpectError("Could not load asset \"Words\" from asset bundle \"broken\".");
}

/// The service of a project that uses bundles, with a second manager whose bundles are nowhere.
class BundleService final : public AssetBundleService {
    REFLECTED(BundleService, AssetBundleService);

public:
    using AssetBundleService::InitializeAssetBundleManagers;

    std::string folder;

protected:
    // Runs during the service's initialization, so `folder` must be set before that starts. The
    // default manager has to be registered by then, as `at` throws when the key is missing.
    void RegisterAdditionalAssetBundleManagers() override {
        _assetBundleManagers.at(kDefaultManager)->SetSourceAssetBundleDirectory(folder);
        Own<AssetBundleManager> remote = Make<WebRequestAssetBundleManager>();
        remote->SetSourceAssetBundleURL("http://127.0.0.1:9/bundles"); // waits for the manifest, and asks for nothing
        _assetBundleManagers.insert_or_assign("remote", std::move(remote));
    }
};

DESCRIBE(BundleService) {}

TEST_F(AssetBundleTest, TheServiceReportsOnceEveryManagerHasAnswered) {
    const Own<BundleService> service = Make<BundleService>();
    service->folder = _manager->baseDirectory();
    std::optional<bool> answer;
    service->InitializeAssetBundleManagers([&answer](bool ok) { answer = ok; });
    EXPECT_TRUE(StepUntil([&] {
        // The service passes its updates on to its managers, so the test does not touch them
        // itself.
        service->Update(0);
        return answer.has_value();
    }));
    EXPECT_EQ(answer, true) << "the second manager waits for the manifest of the first";
}

TEST_F(GameTest, AnAssetBundleReferenceHearsBackOnceFromAServiceWithoutBundles) {
    // A reference needs both names to count as linked, and a copy keeps them.
    EXPECT_FALSE(AssetBundleReference("props", "").isLinked());
    EXPECT_FALSE(AssetBundleReference("", "Words").isLinked());
    const AssetBundleReference words("nowhere", "Words");
    EXPECT_TRUE(words.isLinked()) << "whether or not the bundle exists";
    EXPECT_TRUE(AssetBundleReference(words).isLinked());

    CaptureLog();
    Boot();
    std::vector<bool> answers;
    // Stores true for a null result. No frame is stepped before the final check, so both callbacks
    // must have run within their calls, and exactly once each.
    words.LoadAsset<PronunciationDictionary>([&answers](PronunciationDictionary* found) { answers.push_back(!found); });
    ExpectError("[AssetBundleReference]: Asset Words in asset bundle nowhere either doesn't exist or is not of type "
                "PronunciationDictionary.");
    words.LoadGameObject<AsyncHelper>([&answers](AsyncHelper* found) { answers.push_back(!found); });
    ExpectError("[AssetBundleReference]: Asset Words in asset bundle nowhere either doesn't exist or is not a "
                "GameObject.");
    // Unloading a bundle that was never loaded does no harm.
    words.UnloadAssetBundle();
    EXPECT_EQ(answers, (std::vector{true, true}));
}

TEST(AssetBundleHelper, NamesPlatforms) {
    EXPECT_EQ(AssetBundleHelper::GetPlatformForAssetBundles(RuntimePlatform::LinuxPlayer), "Linux");
    EXPECT_EQ(AssetBundleHelper::GetPlatformForAssetBundles(RuntimePlatform::MacPlayer), "OSX");
    EXPECT_EQ(AssetBundleHelper::GetPlatformForAssetBundles(RuntimePlatform::GameCoreXboxSeries), "GameCoreXboxSeries");
    // Editor platforms have no bundle name of their own and fall to the fallback name.
    EXPECT_EQ(AssetBundleHelper::GetPlatformForAssetBundles(RuntimePlatform::LinuxEditor), "UnknownPlatform");
}

TEST(AssetBundle, ReadsArchivesAndTellsWhyOneIsNone) {
    std::string error;
    const Shared<AssetBundle> bundle = AssetBundle::Parse(Words("fr"), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"Words"});
    EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Cave"});
    // The type must fit the asset: an unrelated one gives null, while the base type Asset further
    // down returns the very same object.
    EXPECT_EQ(bundle->LoadAsset("Words", TypeOf<AssetBundleManifest>()), nullptr) << "of another type";
    Object* words = bundle->LoadAsset("Words", TypeOf<PronunciationDictionary>());
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(bundle->LoadAsset("Words", TypeOf<Asset>()), words) << "made once";
    // Unloading with false empties the archive but leaves the objects already made from it alive,
    // so the dictionary can still be read.
    bundle->Unload(false);
    EXPECT_FALSE(bundle->Contains("Words"));
    EXPECT_EQ(dynamic_cast<PronunciationDictionary*>(words)->language(), "fr");

    // Each text gets one step further than the one before: parsing, the assets object, an asset's
    // type, then the scene names. The reason is written to `error`.
    const std::pair<const char*, const char*> bad[] = {
        {"{", "it is no JSON document"},
        {"[]", "it has no \"assets\" object"},
        {R"({ "assets": { "A": {} } })", "its asset \"A\" has no \"$type\""},
        {R"({ "assets": {}, "scenes": [1] })", "its \"scenes\" holds something other than a name"},
    };
    for (const auto& [text, reason] : bad) {
        EXPECT_FALSE(AssetBundle::Parse(text, error)) << text;
        EXPECT_EQ(error, reason);
    }
    // This is the standard check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(AssetBundle::Crc32("123456789"), 0xCBF43926U);
}

} // namespace
} // namespace Testing
