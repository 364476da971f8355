#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"
#include "uitools/util/SplashImage.h"

namespace BT::Packages::UITools::Util {

/// Plays the logos at the start, each between a fade from black and a fade back. It leaves the screen black.
class SplashScreen final : public Component {
    REFLECTED(SplashScreen, Component);

public:
    /// Yield the answer to wait for the end.
    RoutineHandle PlaySequence() { return StartRoutine(IEPlaySequence()); }
    Routine IEPlaySequence();

private:
    /// Deactivates the objects of all entries.
    void Prep();
    Routine IEPlayEntry(Ref<SplashImage> entry);

    std::vector<Own<SplashImage>> _splashImages;
    Ref<InputAction> _skipAction;
    int _currentIndex = -1;
};

} // namespace BT::Packages::UITools::Util
