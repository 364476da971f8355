#include "uitools/screens/CancelHandler.h"

#include "engine/ui/Button.h"

namespace BT::Packages::UITools {
namespace {

/// So that the press that has brought the element up does not take it away again.
constexpr double kDeafSeconds = 0.1;

} // namespace

DESCRIBE(CancelHandler) {
    type.Field("_backButton", &CancelHandler::_backButton).Field("_cancelEvent", &CancelHandler::_cancelEvent);
}

void CancelHandler::SetBackButton(Button* backButton) {
    _backButton = backButton;
}

void CancelHandler::OnCancel() {
    if (Time::realTime() - _enableTime <= kDeafSeconds)
        return;
    if (_backButton)
        _backButton->onClick.Fire();
    _cancelEvent.Fire();
}

void CancelHandler::OnEnable() {
    _enableTime = Time::realTime();
}

} // namespace BT::Packages::UITools
