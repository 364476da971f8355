/*
 * Builds the page that acts on the game being played and carries out its buttons. Initialize waits
 * for a playing game and then adds the cells, while DidPushEnter fills the two template pickers;
 * either may come first, and _isFillPending passes the filling from one to the other. The cells'
 * callbacks look their services up when pressed and skip the work on a service that is missing, so
 * the page holds no manager between presses. The spawn actions read the fields that the sliders
 * write and the pickers' current choice, while killing and mood changes go through ActiveQuimbles.
 */
#include "game/debug/TarnDebugGameInstancePage.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/instancing/RunningGame.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/debug/TarnDebugDataPage.h"
#include "game/debug/TarnDebugProgressPages.h"
#include "game/flow/AutoSaveManager.h"
#include "game/ui/UIManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/input/InputManager.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/structures/IWorldStructure.h"
#include "game/world/structures/PollutionManager.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(TarnDebugGameInstancePage) {}

namespace {

using namespace BT::Packages::UITools::Debugging;

// Copies the manager's active creatures into a vector of its own, so a caller can loop over the
// result while a death changes the manager's collection. The result is empty without a manager,
// and callers still test each entry for null.
std::vector<Ref<Quimble>> ActiveQuimbles() {
    const Ref<QuimbleManager> quimbles = ServiceLocator::TryGet<QuimbleManager>();
    if (!quimbles)
        return {};
    const auto& active = quimbles->GetAllActiveQuimbles();
    return {active.begin(), active.end()};
}

// Gives food, cleanliness and play the same value. A creature whose current state can't be
// interrupted is left as it is, so one press may not reach the whole population.
void SetMood(int points) {
    for (const Ref<Quimble>& quimble : ActiveQuimbles()) {
        if (!quimble || !quimble->CanInterruptCurrentState())
            continue;
        QuimbleCharacteristics& characteristics = quimble->characteristics();
        characteristics.foodPoints()->SetValue(points);
        characteristics.cleanPoints()->SetValue(points);
        characteristics.playPoints()->SetValue(points);
    }
}

// Without an input manager this is the world origin, so spawning still works but happens around
// (0, 0, 0) instead of in view.
Vector3 CameraGroundPoint() {
    const Ref<InputManager> input = ServiceLocator::TryGet<InputManager>();
    return input ? input->CurrentCameraGroundPosition() : Vector3::zero;
}

} // namespace

Routine TarnDebugGameInstancePage::Initialize() {
    // The instance is fetched again each frame, so one that is created or replaced during the wait
    // is noticed. There is no time limit: the routine keeps yielding until some instance reports
    // Playing.
    while (true) {
        const Ref<IGameInstance> game = RunningGame::gameInstance();
        if (game && game->gameInstanceState() == GameInstanceStates::Playing)
            break;
        co_yield NextFrame{};
    }
    AddCells();
    // The push came while the loop above was still waiting, so the filling is made up for here. It
    // has to follow AddCells, which creates the pickers.
    if (_isFillPending) {
        _isFillPending = false;
        FillPickers();
    }
}

void TarnDebugGameInstancePage::DidPushEnter() {
    DebugPage::DidPushEnter();
    // AddCells creates both pickers in one go without yielding, so a null here means that the page
    // isn't built yet. Filling now would do nothing, and the flag leaves it to Initialize.
    if (!_quimbleTemplatePicker || !_itemTemplatePicker) {
        _isFillPending = true;
        return;
    }
    FillPickers();
}

void TarnDebugGameInstancePage::FillPickers() {
    SetupQuimbleTemplateList();
    SetupItemsList();
}

void TarnDebugGameInstancePage::AddCells() {
    const Ref<IGameInstance> game = RunningGame::gameInstance();
    AddLabel("Save File Name: " + (game ? game->saveFileName() : std::string()));
    AddButton("Save Now", "", [] {
        if (const Ref<AutoSaveManager> saves = ServiceLocator::TryGet<AutoSaveManager>())
            saves->TrySaveNow(true);
    });
    // Differs from the button above just in the argument: false asks for the synchronous save,
    // true for the other kind.
    AddButton("Synchronous Save Now", "", [] {
        if (const Ref<AutoSaveManager> saves = ServiceLocator::TryGet<AutoSaveManager>())
            saves->TrySaveNow(false);
    });
    const Ref<AutoSaveManager> autoSave = ServiceLocator::TryGet<AutoSaveManager>();
    // The manager found here supplies the starting position, which is off without one. The
    // callback looks it up again instead of capturing it, so a press reaches whichever manager is
    // registered at that moment.
    AddSwitch(autoSave && autoSave->enabled(), "Auto Save", "enable auto saving", [](bool value) {
        if (const Ref<AutoSaveManager> saves = ServiceLocator::TryGet<AutoSaveManager>())
            saves->setEnabled(value);
    });
    const Ref<QuimbleManager> quimbles = ServiceLocator::TryGet<QuimbleManager>();
    AddSwitch(quimbles && quimbles->doTickQuimbleStats(), "Quimble stat tick enabled", "", [](bool value) {
        if (const Ref<QuimbleManager> manager = ServiceLocator::TryGet<QuimbleManager>())
            manager->EnableGlobalQuimbleStatTick(value);
    });
    AddSwitch(TarnDebugCheats::NO_QUIMBLE_DEATH_BY_HUNGER, "No Death By Hunger", {},
              [](bool value) { TarnDebugCheats::NO_QUIMBLE_DEATH_BY_HUNGER = value; });

    AddLabel("Modify Gems");
    std::vector<Shared<ButtonCellModel>> gems;
    for (const std::int64_t amount : {1LL, 1000LL, 100000LL, 1000000LL, -1LL, -1000LL, -100000LL, -1000000LL})
        gems.push_back(CreateAddGemsButton(amount));
    AddButtonRow(std::move(gems));
    AddLabel("========");

    // Callbacks that use the page's own fields capture this and are passed through Bind. Those
    // that call static methods need no page and capture nothing.
    AddButton("Spawn Quimbles", "Uses settings from below", Bind(this, [this] { SpawnQuimbles(); }));
    // The slider works in floats while the count is an int, so the cast drops any fraction: 7.9
    // would spawn 7.
    AddSlider(static_cast<float>(_quimbleSpawnCount), 1, 100, "Spawn Count", "How many quimbles to spawn",
              Bind(this, [this](float value) { _quimbleSpawnCount = static_cast<int>(value); }), true, "{0:F0}");
    AddSlider(_quimbleSpawnRadius, 0, 50, "Spawn Radius", "Area Size to spawn quimbles",
              Bind(this, [this](float value) { _quimbleSpawnRadius = value; }));
    _quimbleTemplatePicker = MakeShared<PickerCellModel>();
    _quimbleTemplatePicker->text = "Quimble Prefab";
    // A placeholder until FillPickers puts in the real names. The id returned by AddPicker is kept
    // because the cell has to be refreshed by id once its options change.
    _quimbleTemplatePicker->SetOptions({"Empty"});
    _quimbleTemplatePickerId = AddPicker(_quimbleTemplatePicker);
    AddLabel("========");

    AddButton("Make Quimbles Happy", "", [] { MakeAllQuimblesHappy(); });
    AddButton("Make Quimbles Sad", "", [] { MakeAllQuimbleSad(); });
    AddLabel("========");

    AddButton("Kill ALL quimbles", "", [] { KillAllQuimbles(); });
    AddButton("Kill 1 Quimble", "Chosen at Random", [] { KillRandomQuimbles(1); });
    AddLabel("========");

    AddButton("Bulk Spawn Item", "Uses settings from below", Bind(this, [this] { SpawnItems(); }));
    _itemTemplatePicker = MakeShared<PickerCellModel>();
    _itemTemplatePicker->text = "Item Prefab";
    _itemTemplatePicker->SetOptions({"Empty"});
    _itemTemplatePickerId = AddPicker(_itemTemplatePicker);
    AddSlider(static_cast<float>(_itemSpawnRadius), 0, 50, "Spawn Radius", "Area Size to spawn items",
              Bind(this, [this](float value) { _itemSpawnRadius = static_cast<int>(value); }), true, "{0:F0}");
    AddLabel("========");

    AddButton("Spawn Pollution Now", {}, [] { SpawnPollutionNow(); });
    AddPageLink<TarnDebugCaptchaPage>("CAPTCHA Window");
    AddSwitch(TarnDebugCheats::TAP_TO_CONSTRUCT, "Tap Buildings To Construct", {},
              [](bool value) { TarnDebugCheats::TAP_TO_CONSTRUCT = value; });
    AddSwitch(TarnDebugCheats::TAP_TO_SPAWN_QUIMBLE, "Tap Quimble Counter To Spawn Quimble", {},
              [](bool value) { TarnDebugCheats::TAP_TO_SPAWN_QUIMBLE = value; });
    AddSwitch(TarnDebugCheats::SHOW_AI_DEBUG_UI, "Show AI Debug On Quimble Status UI", {},
              [](bool value) { TarnDebugCheats::SHOW_AI_DEBUG_UI = value; });
    AddSwitch(TarnDebugCheats::SHOW_CAN_AUTOSAVE_STATUS, "Show Is State Saveable Status", {},
              [](bool value) { TarnDebugCheats::SHOW_CAN_AUTOSAVE_STATUS = value; });
    AddSwitch(false, "Show Personality Stats", {}, [](bool value) { TarnDebugCheats::SHOW_PERSONALITY_STATS = value; });
    AddSwitch(TarnDebugCheats::HIDE_UI, "Hide UI", {}, [](bool value) {
        // Stored before the UI manager is looked up, so the flag follows the switch even when
        // there is no HUD to hide or show.
        TarnDebugCheats::HIDE_UI = value;
        const Ref<UIManager> ui = ServiceLocator::TryGet<UIManager>();
        if (!ui)
            return;
        if (value)
            ui->RequestHideHud(nullptr);
        else
            ui->RequestShowHud();
    });
    AddPageLink<TarnDebugDataPage>("Tarn Game Data", {}, "Show emaug achievement completion rates");
}

void TarnDebugGameInstancePage::SetupQuimbleTemplateList() {
    const Ref<QuimbleManager> quimbles = ServiceLocator::TryGet<QuimbleManager>();
    if (!quimbles || !_quimbleTemplatePicker)
        return;
    std::vector<std::string> names;
    for (const Ref<SceneObject>& original : quimbles->config()->GetQuimbleTemplateOptions()) {
        const Quimble* quimble = original ? original->GetComponent<Quimble>() : nullptr;
        // A template that is null or has no Quimble still gets an entry, with an empty name.
        // SpawnQuimbles uses the picker's index directly on the template list, so both must keep
        // the same length and order: if the second of three templates is null, index 2 still means
        // the third. Skipping it here would make the picker spawn the wrong creature.
        names.push_back(quimble ? quimble->nameId() : std::string());
    }
    _quimbleTemplatePicker->SetOptions(std::move(names));
    _quimbleTemplatePicker->setActiveOptionIndex(0);
    RefreshCellAt(_quimbleTemplatePickerId);
}

void TarnDebugGameInstancePage::SetupItemsList() {
    const Ref<WorldManager> world = ServiceLocator::TryGet<WorldManager>();
    if (!world || !_itemTemplatePicker)
        return;
    std::vector<std::string> names;
    for (const auto& [nameId, original] : world->config()->GetAllWorldInteractableTemplates()) {
        // Structures and null templates are left out, so a position in this picker doesn't match a
        // position in the template map. That is why SpawnItems looks the choice up by name and not
        // by index.
        if (original && !original.As<IWorldStructure>())
            names.push_back(nameId);
    }
    _itemTemplatePicker->SetOptions(std::move(names));
    // Each fill puts the choice back to the first entry, since an earlier index could point to
    // another item or past the end of the new list.
    _itemTemplatePicker->setActiveOptionIndex(0);
    RefreshCellAt(_itemTemplatePickerId);
}

void TarnDebugGameInstancePage::SpawnQuimbles() {
    const Ref<QuimbleManager> quimbles = ServiceLocator::TryGet<QuimbleManager>();
    if (!quimbles || !_quimbleTemplatePicker)
        return;
    const auto& templates = quimbles->config()->GetQuimbleTemplateOptions();
    const int index = _quimbleTemplatePicker->activeOptionIndex();
    // Before the picker is filled, its "Empty" names no template.
    if (index < 0 || index >= static_cast<int>(templates.size()))
        return;
    const Ref<SceneObject> original = templates[static_cast<std::size_t>(index)];
    for (int i = 0; i < _quimbleSpawnCount; ++i) {
        // A new position is drawn for each creature, so a count of 10 scatters ten of them within
        // the radius around the camera's ground point instead of stacking them.
        const Vector3 position = QuimbleManager::GetRandomSpawnPos(CameraGroundPoint(), _quimbleSpawnRadius, true);
        quimbles->SpawnNew(position, original);
    }
}

void TarnDebugGameInstancePage::SpawnItems() {
    const Ref<WorldManager> world = ServiceLocator::TryGet<WorldManager>();
    if (!world || !_itemTemplatePicker)
        return;
    const std::string nameId = _itemTemplatePicker->activeOption();
    // TryGet gives a null pointer for a name that isn't in the map, and the entry it does find may
    // hold a null reference, so both are tested before the template is read.
    const Ref<WorldInteractable>* original = world->config()->GetAllWorldInteractableTemplates().TryGet(nameId);
    if (!original || !*original)
        return;
    const float lift = (*original)->liftHeight();
    // One item goes on each grid node in range, so the radius sets the number of items as well as
    // the area.
    for (const GridNode& node : PathingUtility::GetNodesInRange(CameraGroundPoint(), _itemSpawnRadius, -1)) {
        const Vector3Int at = node.intPosition();
        // Node positions are whole thousandths of a world unit: x = 2500 becomes 2.5. The height
        // comes from the template's lift height, and the node's own y is not used.
        world->SpawnItem(nameId, {static_cast<float>(at.x) * 0.001F, lift, static_cast<float>(at.z) * 0.001F});
    }
}

void TarnDebugGameInstancePage::KillAllQuimbles() {
    for (const Ref<Quimble>& quimble : ActiveQuimbles()) {
        if (quimble)
            quimble->Die(QuimbleCauseOfDeath::Unknown);
    }
}

void TarnDebugGameInstancePage::KillRandomQuimbles(int count) {
    for (int i = 0; i < count; ++i) {
        // Fetched again in each round, so a creature that has left the active set can't be drawn a
        // second time. With 2 creatures and a count of 5 the loop ends as soon as the set is
        // empty. A null entry uses up its round without a death.
        const std::vector<Ref<Quimble>> active = ActiveQuimbles();
        if (active.empty())
            return;
        const int index = Random::Range(0, static_cast<int>(active.size()));
        if (const Ref<Quimble>& quimble = active[static_cast<std::size_t>(index)])
            quimble->Die(QuimbleCauseOfDeath::Unknown);
    }
}

void TarnDebugGameInstancePage::MakeAllQuimblesHappy() {
    SetMood(100);
}

void TarnDebugGameInstancePage::MakeAllQuimbleSad() {
    SetMood(20);
}

void TarnDebugGameInstancePage::SpawnPollutionNow() {
    if (const Ref<PollutionManager> pollution = ServiceLocator::TryGet<PollutionManager>())
        pollution->TrySpawnPollution();
}

Shared<ButtonCellModel> TarnDebugGameInstancePage::CreateAddGemsButton(std::int64_t amount) {
    Shared<ButtonCellModel> button = MakeShared<ButtonCellModel>();
    // Format writes the minus sign itself, so a sign is added just for amounts above zero: 1000
    // gives "+1,000" and -1000 gives "-1,000".
    button->text = (amount > 0 ? "+" : "") + Format("{0:N0}", amount);
    // The amount is captured by value because the callback runs long after this call has returned.
    button->onClicked = [amount] {
        if (const Ref<InventoryManager> inventory = ServiceLocator::TryGet<InventoryManager>()) {
            if (const Ref<CurrencyItem> gems = inventory->gems())
                gems->AddDelta(amount);
        }
    };
    return button;
}

} // namespace Tarn
