/*
 * Shows and hides a building's tooltip, creating its panel from a template on first use. Show and
 * Hide are the two ends of one state, held in _isActive: the first subscribes to taps anywhere,
 * selects the building and brings the camera over, and the second undoes all but the camera move.
 */
#include "game/world/structures/StructureTooltipDisplayHelper.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "framework/instancing/RunningGame.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/structures/StructureFocus.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(StructureInfoDisplayUI) {
    type.Field("_text", &StructureInfoDisplayUI::_text).Field("_header", &StructureInfoDisplayUI::_header);
}

void StructureInfoDisplayUI::Setup(std::string_view text, std::string_view header) {
    _header->setText(header);
    _text->setText(text);
}

DESCRIBE(StructureTooltipDisplayHelper) {
    type.Field("_parent", &StructureTooltipDisplayHelper::_parent)
        .Field("_uiTemplate", &StructureTooltipDisplayHelper::_uiTemplate)
        .Field("_tooltipText", &StructureTooltipDisplayHelper::_tooltipText)
        .Field("_tooltipHeader", &StructureTooltipDisplayHelper::_tooltipHeader);
}

void StructureTooltipDisplayHelper::Setup(WorldInteractable& interactable) {
    _interactable = interactable;
}

void StructureTooltipDisplayHelper::OnTap() {
    _isActive ? Hide() : Show();
}

void StructureTooltipDisplayHelper::Show() {
    // A repeated call stops here, so the tap handler is not added twice.
    if (std::exchange(_isActive, true))
        return;

    const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
    input->onTapAnywhere.Add(this, &StructureTooltipDisplayHelper::OnTapAnywhere);
    // About the ground that lies behind it in the view.
    const Vector3 position = transform().position();
    // A building at (2, 3, 5) sends the camera to (5, 0, 8).
    input->MoveCameraTo({position.x + position.y, 0, position.z + position.y}, StructureFocus::kMoveDuration,
                        Ease::OutExpo);

    if (!_ui && _uiTemplate)
        _ui = Instantiate(*_uiTemplate, _parent ? &_parent->transform() : &transform())
                  .GetComponent<StructureInfoDisplayUI>();
    if (_interactable)
        _interactable->SetSelected(true);
    // The texts are fetched at each showing, since the panel is kept and reused.
    if (_ui)
        _ui->Setup(_tooltipText.GetValue(), _tooltipHeader.GetValue());
    EnableRendering(true);
}

void StructureTooltipDisplayHelper::Hide() {
    // Teardown and OnDestroy both end up here, and the second call has nothing left to undo.
    if (!std::exchange(_isActive, false))
        return;

    if (const Ref<InputManager> input = RunningGame::FindManager<InputManager>())
        input->onTapAnywhere.Remove(this, &StructureTooltipDisplayHelper::OnTapAnywhere);
    if (_interactable)
        _interactable->SetSelected(false);
    EnableRendering(false);
}

void StructureTooltipDisplayHelper::EnableRendering(bool enable) {
    // Both conditions count, so enabling the rendering of a hidden tooltip does not bring it up.
    if (_ui)
        _ui->sceneObject().SetActive(enable && _isActive);
}

void StructureTooltipDisplayHelper::OnTapAnywhere(Vector2 screenPos) {
    // A tap on the building itself is left to OnTap. If it also hid the tooltip here, the toggle
    // could show it again at once.
    if (!InputManager::IsOverUI(screenPos) &&
        _interactable != ServiceLocator::Get<InputManager>()->GetWorldInteractableAtScreenPos(screenPos))
        Hide();
}

} // namespace Tarn
