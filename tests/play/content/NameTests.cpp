/*
 * Checks that the names by which code, actions and scripts ask for animations and songs can be
 * found in the content. The animation tests load the whole content first, then walk the templates
 * or the loaded assets, read the owners' fields by reflection and hand the animator and the wanted
 * names to one shared check. The test of items notes the kinds of owner it meets in a shared set,
 * so that a kind that has dropped out of the content is noticed. The song test builds the start
 * scene instead, registers its list of music and plays the table's entries one after another.
 */
#include "audio/content/AudioAsset.h"
#include "audio/mix/MusicManager.h"
#include "audio/runtime/AudioConfig.h"
#include "audio/runtime/AudioManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Instance.h"
#include "engine/core/Strings.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/BrindleScriptNodeObject.h"
#include "framework/script/nodes/DataPorts.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/activities/CleaningActivities.h"
#include "game/creatures/activities/ExpressiveActivities.h"
#include "game/creatures/activities/GroupActivities.h"
#include "game/flow/audio/AudioInitializer.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/story/chatter/TextBox.h"
#include "game/ui/hud/PollutionWarningPanel.h"
#include "game/ui/readouts/ProductionPopups.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/items/WorldObjectCorpse.h"
#include "game/world/items/WorldObjectEgg.h"
#include "game/world/items/WorldObjectFood.h"
#include "game/world/structures/WorldStructureGapingMaw.h"
#include "game/world/tools/AreaTools.h"
#include "game/world/tools/WorldTool.h"
#include "support/TestEngine.h"

#include <map>
#include <set>

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarn;

/// The names that the code plays. What content names is read from the content.
// clang-format off
const std::vector<std::string> kCreatureAnimations = {
    "Static N", "Static W", "Static S", "Static E", "Walk Front NE", "Walk Back NE",
    "Idle Eye Direction N", "Idle Eye Direction NW", "Idle Eye Direction W", "Idle Eye Direction SW",
    "Idle Eye Direction S", "Idle Eye Direction SE", "Idle Eye Direction E", "Idle Eye Direction NE",
    "Bored Kick Rock E", "Full Rotund", "React to Killing E", "Defleshing", "Sing E", "Happy",
    "Bathing Loop", "Eat", "Blink", "Death", "EarWiggleStand", "Jump", "Jump Variant A", "Roundabout",
    "Mitosis No Blood", "Lift Prop", "Drop Prop", "Sad", "Panic Run", "Lift Idle", "Happy Walk", "Sad Walk",
    "Panic Run Fire", "Lift Walk", "Walk Homed NE", "Mitosis Cutscene", "Mitosis Cutscene No Blood", "Mitosis",
    "Idle Look At Player", "Jump Low"};
/// Those whose end a state waits for, or which stop on their last frame.
const std::vector<std::string> kCreatureAnimationsPlayedOnce = {
    "Jump Variant A", "Lift Prop", "Drop Prop", "Mitosis No Blood", "Bored Kick Rock E", "Full Rotund",
    "React to Killing E", "Defleshing", "Death", "Mitosis", "Mitosis Cutscene", "Mitosis Cutscene No Blood",
    "Sing E", "Jump Low"};
// clang-format on
const std::vector<std::string> kEggAnimations = {
    "Idle", "Egg Wiggle", "Egg Wiggle Cracked", "Egg Sparkle", "Become Cracked", "Become Open", "Empty"};

/// What the scripts' animation nodes name, where they name it themselves.
std::vector<std::string> ScriptedAnimations() {
    // The key is the name of a node type, the value the input port that holds its animation's
    // name. A node of a type that is not listed here is passed over, so a new node that plays
    // animations needs an entry.
    static const std::map<std::string, std::string, std::less<>> kInputOf = {{"QuimbleAnimNode", "animation"},
                                                                             {"QuimbleGroupAnimNode", "animation"},
                                                                             {"PlayChorusAnimation", "animationName"}};
    std::vector<std::string> names;
    // Goes through the scripts that are loaded already, so LoadEverything has to run first;
    // without it the result could be empty and the creature test would check less without failing.
    for (const Ref<Object>& asset : Assets::Loaded(TypeOf<BrindleTools::BrindleScript>())) {
        for (const Shared<BrindleTools::GraphNodeObject>& node : static_cast<BrindleTools::BrindleScript&>(*asset)) {
            auto* scripted = dynamic_cast<BrindleTools::BrindleScriptNodeObject*>(node.Get());
            // A node that is no scripted node has no type to look up, and takes the same way out
            // as a type missing from the map.
            const Type* type = scripted ? scripted->internalNodeType() : nullptr;
            const auto input = type ? kInputOf.find(type->name()) : kInputOf.end();
            if (input == kInputOf.end())
                continue;
            for (const Ref<BrindleTools::DataInputPortBase>& port : scripted->GetDataInputPorts()) {
                // A connected port gets its value from another node when the script runs, so its
                // stored value says nothing about what is played. Only the stored value of an
                // unconnected port is collected, and that may be blank.
                if (port->name() == input->second && !port->hasConnection())
                    names.push_back(port->storedValue().Get<std::string>());
            }
        }
    }
    return names;
}

// The loaded objects are not kept here. The point is the effect on Assets: afterwards
// Assets::Loaded can list the actions, scripts and item data by type, which the tests rely on.
void LoadEverything() {
    MountContent("content");
    for (const std::string& key : Assets::keys())
        Assets::Load<Object>(key);
}

// Pairs the key of a template with its root object, so that a failure can say which template it
// came from. The pointers are plain ones, and the callers neither free nor change what they lead
// to.
std::vector<std::pair<std::string, SceneObject*>> Templates() {
    std::vector<std::pair<std::string, SceneObject*>> templates;
    for (const std::string& key : Assets::keys()) {
        if (key.ends_with(".template"))
            templates.emplace_back(key, Assets::Load<SceneObject>(key));
    }
    return templates;
}

// Counts inactive objects too, since a part that is switched off in the template may be switched
// on during play and needs its animations then.
template <class T>
std::vector<Ref<T>> AllIn(SceneObject& root) {
    return root.GetComponentsInChildren<T>(Inactive::Include);
}

/// A field that the class keeps to itself, read as the content set it.
template <class T>
T* FieldOf(const Object& owner, std::string_view name) {
    // Looks the field up by its name in the owner's reflected type. A field that was renamed or
    // has changed its type throws here with both names in the message, so the callers may
    // dereference the result without a check of their own.
    const Instance whole(owner);
    const Member* field = whole.type().FindField(name);
    if (!field)
        throw std::logic_error(Format("{0} has no field {1}", whole.type().name(), name));
    T* value = field->In(whole).As<T>();
    if (!value)
        throw std::logic_error(Format("{0}.{1} is of another type", whole.type().name(), name));
    return value;
}

// Gives null when the field exists but the content left the reference empty. ExpectAnimations
// turns that null into a failure that names the owner's template.
SpriteAnimator* AnimatorIn(const Object& owner, std::string_view field) {
    const Ref<SpriteAnimator>* animator = FieldOf<Ref<SpriteAnimator>>(owner, field);
    return animator ? animator->Get() : nullptr;
}

/// Adds a failure for each name that the animator lacks.
void ExpectAnimations(const SpriteAnimator* animator, const std::vector<std::string>& names, std::string_view where);

/// Each kind of owner that the content was seen to have.
std::set<std::string> met;

template <class T>
std::vector<Ref<T>> Met(SceneObject& root) {
    // An owner that is not found leaves no trace in the set, which is how the count at the end of
    // the test of items can tell that a kind is missing.
    std::vector<Ref<T>> found = AllIn<T>(root);
    if (!found.empty())
        met.insert(TypeOf<T>().name());
    return found;
}

void ExpectAnimations(const SpriteAnimator* animator, const std::vector<std::string>& names, std::string_view where) {
    // A failed ASSERT leaves this function but not the test that called it. The caller goes on to
    // the next owner, and has to check the animator again if it uses it itself.
    ASSERT_TRUE(animator) << where << " has no animator";
    for (const std::string& name : names)
        EXPECT_TRUE(animator->HasAnimation(name)) << where << " lacks \"" << name << '"';
}

TEST(Names, EveryCreatureCanPlayWhatTheCodeAndTheActionsAskFor) {
    LoadEverything();
    const TestEngine engine;
    // Starts from the names fixed in code and adds those that the speaking, awe, singing and
    // socializing actions and the scripts name. One list serves for every creature, because an
    // action is not tied to a certain template here. Names may occur twice, which merely repeats a
    // lookup.
    std::vector<std::string> names = kCreatureAnimations;
    names.insert(names.end(), QuimbleSpeakActionState::speakAnims.begin(), QuimbleSpeakActionState::speakAnims.end());
    for (const Ref<Object>& action : Assets::Loaded(TypeOf<QuimbleAweInterAction>()))
        names.push_back(static_cast<QuimbleAweInterAction&>(*action).animationName);
    for (const Ref<Object>& action : Assets::Loaded(TypeOf<QuimbleGroupSingAction>())) {
        const auto& groups = static_cast<QuimbleGroupSingAction&>(*action).animationGroups;
        names.insert(names.end(), groups.begin(), groups.end());
    }
    for (const Ref<Object>& action : Assets::Loaded(TypeOf<QuimbleSocializeAction>())) {
        const auto& socialize = static_cast<QuimbleSocializeAction&>(*action);
        names.insert(names.end(), socialize.animationList.begin(), socialize.animationList.end());
        names.insert(names.end(), socialize.animationListSolo.begin(), socialize.animationListSolo.end());
    }
    const std::vector<std::string> scripted = ScriptedAnimations();
    names.insert(names.end(), scripted.begin(), scripted.end());
    // An action or an unconnected port may leave its animation blank, which asks for nothing. Such
    // entries would otherwise be looked up as an animation without a name.
    std::erase(names, std::string());

    int creatures = 0;
    for (const auto& [key, root] : Templates()) {
        for (const Ref<QuimbleAnimationHelper>& helper : AllIn<QuimbleAnimationHelper>(*root)) {
            ++creatures;
            const SpriteAnimator* animator = AnimatorIn(*helper, "_animator");
            ExpectAnimations(animator, names, key);
            for (const std::string& name : kCreatureAnimationsPlayedOnce) {
                // A null animation is passed over because it has been reported already: the names
                // played once are all among kCreatureAnimations too, so the check above has looked
                // for them. A missing animator was reported there as well.
                if (const SpriteAnimation* animation = animator ? animator->GetAnimationByName(name) : nullptr)
                    EXPECT_EQ(animation->animationType, SpriteAnimationType::PlayOnce) << key << ": " << name;
            }
        }
    }
    // Without a single creature the loops above would check nothing and the test would pass, so at
    // least one has to be found.
    EXPECT_GT(creatures, 0);
}

TEST(Names, ItemsToolsAndStructuresCanPlayWhatTheCodeAsksFor) {
    LoadEverything();
    const TestEngine engine;
    for (const auto& [key, root] : Templates()) {
        for (const Ref<WorldObjectEgg>& egg : Met<WorldObjectEgg>(*root))
            ExpectAnimations(AnimatorIn(*egg, "_animator"), kEggAnimations, key);
        for (const Ref<WorldObjectFood>& food : Met<WorldObjectFood>(*root)) {
            // A bite shows what is left; bugs deflesh it.
            std::vector<std::string> names = {"Deflesh"};
            // The names follow from the food's own number of bites: with 3 the list is "Deflesh",
            // "1 Bites", "2 Bites" and "3 Bites", and with 0 it is "Deflesh" alone. The form "1
            // Bites" is intended to match the content, without a singular.
            for (int bites = 1; bites <= *FieldOf<int>(*food, "_numBites"); ++bites)
                names.push_back(Format("{0} Bites", bites));
            ExpectAnimations(AnimatorIn(*food, "_animator"), names, key);
        }
        for (const Ref<WorldObjectCorpse>& corpse : Met<WorldObjectCorpse>(*root))
            ExpectAnimations(corpse->GetComponentInChildren<SpriteAnimator>(Inactive::Include), {"Deflesh"}, key);
        for (const Ref<WorldTool>& tool : Met<WorldTool>(*root)) {
            // The content chooses the name for each tool, and a powered tool has a second one for
            // its work. Either may be blank and is then dropped, but the animator is required even
            // if no name is left.
            std::vector<std::string> names = {*FieldOf<std::string>(*tool, "_animationName")};
            if (dynamic_cast<WorldToolPowered*>(tool.Get()))
                names.push_back(*FieldOf<std::string>(*tool, "_executeAnim"));
            std::erase(names, std::string());
            ExpectAnimations(AnimatorIn(*tool, "_spriteAnimator"), names, key);
        }
        for (const Ref<WorldStructureGapingMaw>& maw : Met<WorldStructureGapingMaw>(*root)) {
            std::vector<std::string> names;
            // The four names are read once for the maw and then asked of each eye on both sides.
            // Blank names are not dropped here as they are for tools, so all four have to be
            // found.
            for (std::string_view field : {"_idleAnimName", "_blinkAnimName", "_unhappyAnimName", "_happyAnimName"})
                names.push_back(*FieldOf<std::string>(*maw, field));
            for (std::string_view side : {"_leftEyes", "_rightEyes"}) {
                const auto& eyes = *FieldOf<std::vector<Ref<SpriteAnimator>>>(*maw, side);
                // An empty list would pass the loop below without a check, so a side without eyes
                // is a failure of its own.
                EXPECT_FALSE(eyes.empty()) << key << side;
                for (const Ref<SpriteAnimator>& eye : eyes)
                    ExpectAnimations(eye.Get(), names, key);
            }
        }
        for (const Ref<PollutionWarningPanel>& panel : Met<PollutionWarningPanel>(*root)) {
            ExpectAnimations(AnimatorIn(*panel, "_spriteAnimator"), {"barf"}, key);
            ExpectAnimations(AnimatorIn(*panel, "_alertSpriteAnimator"), {"flag_open"}, key);
        }
        for (const Ref<GemOutputUI>& output : Met<GemOutputUI>(*root))
            ExpectAnimations(AnimatorIn(*output, "_anim"), {"Shine"}, key);
        for (const Ref<TextBox>& box : Met<TextBox>(*root))
            ExpectAnimations(AnimatorIn(*box, "_spriteAnimator"), {"Idle", "Active"}, key);
    }
    // Eight is the number of kinds passed to Met above. A further kind has to raise it, and a
    // lower count means that the content holds no owner of some kind; the message lists those that
    // were met.
    EXPECT_EQ(met.size(), 8U) << Strings::Join(std::vector(met.begin(), met.end()), ", ");
}

TEST(Names, ScrubbingAndToolbarAnimationsAreInTheirAnimationObjects) {
    LoadEverything();
    const TestEngine engine;
    for (const Ref<Object>& asset : Assets::Loaded(TypeOf<QuimbleScrubCleanAction>())) {
        const auto& scrub = static_cast<QuimbleScrubCleanAction&>(*asset);
        // The next statement dereferences the sponge, so the test stops here at the first action
        // without one and names its key.
        ASSERT_TRUE(scrub.spongeAnim) << scrub.key();
        ExpectAnimations(scrub.spongeAnim->GetComponentInChildren<SpriteAnimator>(Inactive::Include),
                         {scrub.animationName}, scrub.key());
    }
    for (const Ref<Object>& asset : Assets::Loaded(TypeOf<BaseWorldItemData>())) {
        const auto& data = static_cast<BaseWorldItemData&>(*asset);
        // A blank name means that the item plays nothing, so it may do without an animation
        // object. Once a name is set, the object has to be there and hold it.
        if (!data.animationNameToPlay.empty()) {
            ASSERT_TRUE(data.spriteAnimationForTool) << data.key();
            EXPECT_TRUE(data.spriteAnimationForTool->TryGetAnimation(data.animationNameToPlay)) << data.key();
        }
    }
}

// The music manager finds its songs by their names among those that are loaded at the start.
TEST(Names, EverySongOfTheMusicTableIsLoadedAtTheStart) {
    MountContent("content");
    const TestEngine engine;
    const auto* scene = Assets::Load<SceneAsset>("scenes/PersistentObjects.scene");
    ASSERT_TRUE(scene);
    // The roots own the scene's objects, and the initializer found below is a plain pointer into
    // them, so they have to live until the end of the test.
    auto roots = scene->BuildRoots();
    ASSERT_TRUE(roots);
    const AudioInitializer* initializer = nullptr;
    for (const Own<SceneObject>& root : *roots) {
        if (auto* found = root->GetComponentInChildren<AudioInitializer>(Inactive::Include))
            initializer = found;
    }
    ASSERT_TRUE(initializer && initializer->audioConfiguration);
    Murmel::AudioManager::Initialize(*initializer->audioConfiguration);
    Murmel::MusicManager& music = *Murmel::MusicManager::instance();
    // Registers just the songs on the initializer's list. A song that lies in the content but was
    // left off that list is thus not found when the table asks for it.
    for (const Ref<Murmel::AudioAsset>& song : initializer->Music)
        music.LoadSong(song.Get());

    // A name that is not loaded is an error, which fails the test.
    for (int index = 0; index < 12; ++index) {
        music.PlayAutomatic(index);
        EXPECT_TRUE(music.musicIsPlaying()) << index;
        // Silence before the next index matters: if the last song played on, musicIsPlaying would
        // be true for the next entry even if that one had not started.
        music.Stop(true);
        TestEngine::Step();
    }
}

} // namespace
} // namespace Testing
