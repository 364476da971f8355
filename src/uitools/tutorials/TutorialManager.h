#pragma once

#include "framework/instancing/Manager.h"
#include "uitools/tutorials/RuntimeTutorialLibrary.h"
#include "uitools/tutorials/TutorialBehaviour.h"

namespace BrindleTools {
class IInputService;
}

namespace BT::Packages::UITools::Tutorials {

/// Shows tutorials, each with the hint that fits what the player plays with at the moment.
class TutorialManager : public Manager {
    REFLECTED(TutorialManager, Manager);

public:
    /// With the hint, which is null when the tutorial has none for the input type.
    Event<TutorialBehaviour*> onShow;
    Event<TutorialBehaviour*> onHide;

    TutorialManager(Ref<TutorialManagerConfig> config, Ref<IInputService> inputService);

    /// An empty tutorial is ignored, and so is one that is in that state already.
    void Show(Ref<TutorialConfigAsset> tutorial);
    void Hide(Ref<TutorialConfigAsset> tutorial);

    bool isShowingTutorial() const { return !_currentTutorials.empty(); }

    /// The first hint being shown that is a `T`, or null.
    template <class T>
    T* GetCurrentTutorialBehaviour() const {
        for (const auto& [tutorial, hint] : _currentTutorials) {
            if (T* found = hint.template As<T>())
                return found;
        }
        return nullptr;
    }

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;

private:
    Routine IEBuildLibraries();
    RuntimeTutorialLibrary& GetOrAddTutorialLibrary(const Ref<TutorialConfigAsset>& tutorial);
    void RefreshTutorials(InputType inputType);

    Ref<TutorialManagerConfig> _config;
    Ref<IInputService> _inputService;
    OrderedMap<Ref<TutorialConfigAsset>, Own<RuntimeTutorialLibrary>> _loadedTutorials;
    /// Those being shown, each with its current hint, which may be empty.
    OrderedMap<Ref<TutorialConfigAsset>, Ref<TutorialBehaviour>> _currentTutorials;
    Ref<Transform> _tutorialParent;
};

} // namespace BT::Packages::UITools::Tutorials
