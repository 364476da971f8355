#include "uitools/tutorials/TutorialManager.h"

#include "framework/core/TransformExtensions.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/InputService.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

#include <array>

namespace BT::Packages::UITools::Tutorials {
namespace {

/// The families for which hints are made.
constexpr std::array kRequiredInputTypes{InputType::Touchscreen, InputType::GenericController, InputType::DualShock,
                                         InputType::Xbox};
/// How long a hint has for going away before its object is deactivated.
constexpr float kHideSeconds = 5;

void ShowHint(const Ref<TutorialBehaviour>& hint, bool fast) {
    if (!hint)
        return;
    hint->SetActive(true);
    hint->Show(fast);
}

} // namespace

DESCRIBE(TutorialManager) {}

TutorialManager::TutorialManager(Ref<TutorialManagerConfig> config, Ref<IInputService> inputService)
    : _config(config), _inputService(inputService) {}

void TutorialManager::Show(Ref<TutorialConfigAsset> tutorial) {
    if (!tutorial || _currentTutorials.contains(tutorial))
        return;
    const Ref<TutorialBehaviour> hint = GetOrAddTutorialLibrary(tutorial).GetTutorial(_inputService->inputType());
    ShowHint(hint, false);
    _currentTutorials.emplace(tutorial, hint);
    ActionHelper::FireAction(onShow, hint.Get());
}

void TutorialManager::Hide(Ref<TutorialConfigAsset> tutorial) {
    const Ref<TutorialBehaviour> hint = _currentTutorials.GetOr(tutorial);
    if (!_currentTutorials.erase(tutorial))
        return;
    if (hint)
        hint->Hide(false);
    ActionHelper::FireAction(onHide, hint.Get());

    const auto deactivate = [hint] {
        if (hint && !hint->isShowing())
            hint->SetActive(false);
    };
    AsyncHelper::Schedule(kHideSeconds, deactivate, CoroutineType::Gameplay);
}

void TutorialManager::InitializeInternal(Action<bool> onComplete) {
    _inputService->onInputTypeChanged.Add(this, &TutorialManager::RefreshTutorials);
    _tutorialParent = TransformExtensions::FindOrCreateChild(Game::instance()->transform(), "Tutorials");
    AsyncHelper::StartBWCoroutine(IEBuildLibraries(), CoroutineType::Core,
                                  [onComplete](bool wasStopped) { ActionHelper::FireAction(onComplete, !wasStopped); });
}

void TutorialManager::TeardownInternal() {
    if (_inputService)
        _inputService->onInputTypeChanged.RemoveAll(this);
    for (const auto& [tutorial, library] : _loadedTutorials)
        library->Teardown();
}

Routine TutorialManager::IEBuildLibraries() {
    for (int i = 0; const TutorialEntry* entry = _config->database().GetEntryAt(i); ++i) {
        if (const Ref<TutorialConfigAsset> tutorial = entry->tutorialConfigAsset()) {
            GetOrAddTutorialLibrary(tutorial);
            co_yield NextFrame{};
        }
    }
}

RuntimeTutorialLibrary& TutorialManager::GetOrAddTutorialLibrary(const Ref<TutorialConfigAsset>& tutorial) {
    Own<RuntimeTutorialLibrary>& library = _loadedTutorials[tutorial];
    if (!library) {
        library = Make<RuntimeTutorialLibrary>(tutorial->configuration());
        library->Initialize(*_tutorialParent, kRequiredInputTypes);
    }
    return *library;
}

void TutorialManager::RefreshTutorials(InputType inputType) {
    for (const Ref<TutorialConfigAsset>& tutorial : _currentTutorials.Keys()) {
        Ref<TutorialBehaviour>* current = _currentTutorials.TryGet(tutorial);
        const Ref<TutorialBehaviour> next = GetOrAddTutorialLibrary(tutorial).GetTutorial(inputType);
        if (!current || *current == next)
            continue;
        if (const Ref<TutorialBehaviour> previous = std::exchange(*current, next))
            previous->Hide(true);
        ShowHint(next, true);
    }
}

} // namespace BT::Packages::UITools::Tutorials
