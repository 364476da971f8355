/*
 * Plays a list of splash entries in order, as one routine that waits for each step before it takes
 * the next. Every entry is prepared behind a black screen before the first one starts, and each
 * that belongs on the current platform is then switched on, played, switched off and followed by
 * its check and delay. Prep only hides the entries, and the sequence does not call it.
 */
#include "uitools/util/SplashScreen.h"

#include "engine/input/InputAction.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/RunningGame.h"
#include "uitools/util/ColorCard.h"

namespace BT::Packages::UITools::Util {
namespace {

constexpr float kSecondsBeforeFirstEntry = 0.1F;

RuntimePlatform CurrentPlatform() {
    const Ref<IInputService> input = RunningGame::FindService<IInputService>();
    return input ? input->currentPlatform() : Platform::current();
}

} // namespace

DESCRIBE(SplashScreen) {
    type.Field("_splashImages", &SplashScreen::_splashImages)
        .Field("_skipAction", &SplashScreen::_skipAction)
        .Method("Prep", &SplashScreen::Prep);
}

Routine SplashScreen::IEPlaySequence() {
    _currentIndex = 0;
    ColorCard::FadeToBlack(0);
    for (std::size_t i = 0; i < _splashImages.size(); ++i)
        co_yield _splashImages[i]->Prepare();
    co_yield Delay{kSecondsBeforeFirstEntry};
    if (_skipAction)
        _skipAction->Enable();

    for (; _currentIndex < std::ssize(_splashImages); ++_currentIndex) {
        co_yield NextFrame{};
        const Ref<SplashImage> entry = _splashImages[_currentIndex];
        if (entry->PlaysOn(CurrentPlatform()))
            co_yield IEPlayEntry(entry);
    }
}

void SplashScreen::Prep() {
    for (const Own<SplashImage>& entry : _splashImages)
        entry->SetParentActive(false);
}

Routine SplashScreen::IEPlayEntry(Ref<SplashImage> entry) {
    entry->SetParentActive(true);
    co_yield entry->Play(_skipAction);
    entry->SetParentActive(false);
    // The check runs once the entry is hidden again, and the delay counts only from its end.
    if (entry->postSplashCheck)
        co_yield entry->postSplashCheck->PostSplashYield();
    co_yield Delay{entry->postScreenDelay};
}

} // namespace BT::Packages::UITools::Util
