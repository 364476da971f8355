/*
 * Connects the desk to the info panel that the UI manager owns. Setup fetches the panel and
 * listens to its buttons, a tap opens it with the hints whose conditions hold, and a pressed
 * button starts the matching script. The alert icon goes out as soon as the player turns to the
 * desk, and comes back on unfocusing if there is still something to offer.
 */
#include "game/world/structures/InfoDeskStructure.h"

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "framework/script/BrindleScriptPlayer.h"
#include "game/ui/UIManager.h"
#include "game/ui/readouts/InfoDeskCanvas.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/structures/InfoDeskHintObject.h"
#include "game/world/structures/StructureFocus.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

/// The panel has that many buttons.
constexpr std::size_t kMaxHints = 4;

DESCRIBE(InfoDeskEntry) {
    type.PublicField("condition", &InfoDeskEntry::condition)
        .PublicField("data", &InfoDeskEntry::data)
        .PublicField("script", &InfoDeskEntry::script);
}

DESCRIBE(InfoDeskStructure) {
    type.Field("_entries", &InfoDeskStructure::_entries).Field("_alertIcon", &InfoDeskStructure::_alertIcon);
}

void InfoDeskStructure::Setup(WorldManager& worldManager, bool existingSceneObject,
                              const Shared<WorldInteractableStateBase>& stateData) {
    WorldStructure::Setup(worldManager, existingSceneObject, stateData);
    _canvas = ServiceLocator::Get<UIManager>()->infoUI();
    // Without a panel the desk still stands in the world, but taps and pauses leave the panel
    // logic alone.
    if (!_canvas)
        return;
    _canvas->onButtonPressed.Add(this, &InfoDeskStructure::ButtonPressed);
    _canvas->SetInfoDesk(this);
    _canvas->SetVisibleImmediate(false);
}

void InfoDeskStructure::SetPaused(bool doPause) {
    if (doPause) {
        // Remembers whether the panel was open, so that resuming reopens only a panel that the
        // pause closed. The exchange below clears the flag, so a second resume does not open it
        // again.
        _wasActiveOnPause = _canvas && _canvas->isActive();
        if (_wasActiveOnPause)
            _canvas->SetVisible(false);
    } else if (std::exchange(_wasActiveOnPause, false) && _canvas) {
        _canvas->SetVisible(true);
    }
    WorldStructure::SetPaused(doPause);
}

void InfoDeskStructure::OnTap(const RaycastHit&) {
    if (!_canvas)
        return;
    _canvas->ToggleVisible();
    // Asked after the toggle, so this is the new state: a tap that closed the panel stops here.
    if (!_canvas->isActive())
        return;
    _canvas->SetButtons(GetTopHints());
    Feedback::SetActive(_alertIcon, false);
}

std::vector<Ref<InfoDeskHintObject>> InfoDeskStructure::GetTopHints() const {
    std::vector<Ref<InfoDeskHintObject>> hints;
    for (const InfoDeskEntry& entry : _entries) {
        // The size is tested first, so no condition is evaluated once the list is full. If all of
        // six entries but the second hold, the result is entries 1, 3, 4 and 5.
        if (hints.size() < kMaxHints && ConditionExtensions::Evaluate(entry.condition, false))
            hints.push_back(entry.data);
    }
    return hints;
}

void InfoDeskStructure::ButtonPressed(Ref<InfoDeskHintObject> hint) {
    Feedback::SetActive(_alertIcon, false);
    // Matches by hint, so if several entries share one, each of their scripts begins.
    for (const InfoDeskEntry& entry : _entries) {
        if (entry.data == hint && entry.script)
            entry.script->Begin();
    }
}

void InfoDeskStructure::FocusInfoDesk() {
    StartRoutine(IEFocusInfoDesk());
}

void InfoDeskStructure::UnfocusInfoDesk() {
    StartRoutine(IEUnfocusInfoDesk());
}

Routine InfoDeskStructure::IEFocusInfoDesk() {
    // Icon and selection change before the wait for the camera routine, so the desk reacts at
    // once.
    Feedback::SetActive(_alertIcon, false);
    SetSelected(true);
    co_yield StructureFocus::IEFocus(transform().position());
}

Routine InfoDeskStructure::IEUnfocusInfoDesk() {
    SetSelected(false);
    // The conditions are evaluated afresh, as a script may have changed the story in the meantime.
    if (!GetTopHints().empty())
        Feedback::SetActive(_alertIcon, true);
    co_yield StructureFocus::IEUnfocus();
}

} // namespace Tarn
