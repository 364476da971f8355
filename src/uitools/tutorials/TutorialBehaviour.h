#pragma once

#include "framework/core/InputType.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/runtime/BWBehaviour.h"
#include "uitools/Prelude.h"

namespace Engine {
class Animator;
}

namespace BrindleTools {
class FollowObject;
}

namespace BT::Packages::UITools::Tutorials {

/// A hint on the screen. It starts hidden, with its object inactive.
class TutorialBehaviour : public BWBehaviour {
    REFLECTED(TutorialBehaviour, BWBehaviour);

public:
    bool isShowing() const { return _showing; }

    /// `fast` is for when one hint takes the place of another.
    void Show(bool fast);
    void Hide(bool fast);

protected:
    virtual void BWAwakeInternal() { SetActive(false); }
    virtual void BWDelayedStart() {}
    virtual void HideInternal() {}
    virtual void ShowInternal() {}
    virtual void ShowFastInternal() { ShowInternal(); }
    virtual void HideFastInternal() { HideInternal(); }

private:
    void BWAwake();

    bool _showing = false;
};

/// A marker over the player's head, which deactivates its object once its animator has hidden it.
class OverheadTutorialBehaviour : public TutorialBehaviour {
    REFLECTED(OverheadTutorialBehaviour, TutorialBehaviour);

protected:
    void BWDelayedStart() override { Init(); }
    void ShowInternal() override;
    void HideInternal() override;

    Ref<Animator> _animator;

private:
    static constexpr int SHOW_HIDE_LAYER = 0;

    void Init();
    Routine IEDeactivateWhenHidden();

    bool _followPlayer = true;
    std::string _showParam = "show";
    std::string _hiddenStateName = "Hidden";
    Ref<FollowObject> _followObject;
    bool _init = false;
};

/// What an animator is told for some input types, or families of them.
struct InputTypeState {
    int animIntValue = 0;
    std::vector<InputType> validTypes;
};

/// An overhead marker whose animator hears of each change of the input type; -1 stands for one that is not listed.
class OverheadReactiveTutorialBehaviour final : public OverheadTutorialBehaviour {
    REFLECTED(OverheadReactiveTutorialBehaviour, OverheadTutorialBehaviour);

    void BWDelayedStart() override;
    void OnInputTypeChanged(InputType inputType);
    int AnimatorValueFor(InputType inputType) const;

    std::string _controlTypeParameter = "type";
    std::vector<InputTypeState> _inputTypeStates;
};

/// A localized line over the player's head, shown by its animator's "Show" in the first text below it.
class TextTutorialBehaviour final : public TutorialBehaviour {
    REFLECTED(TextTutorialBehaviour, TutorialBehaviour);

    void BWAwakeInternal() override;
    void BWDelayedStart() override;
    void ShowInternal() override;
    void HideInternal() override;
    void OnTextChanged(const std::string& text);

    TextLocalizationReference _tutorialText;
    bool _followPlayer = true;
    /// Those of its own object, unless they are given.
    Ref<Animator> _animator;
    Ref<FollowObject> _followObject;
};

/// A hint that leaves everything to its animator, and so starts with its object active.
class AnimatorTutorialBehaviour final : public TutorialBehaviour {
    REFLECTED(AnimatorTutorialBehaviour, TutorialBehaviour);

    void BWAwakeInternal() override;
    void ShowInternal() override;
    void HideInternal() override;

    std::string _shownParameter = "Shown";
    Ref<Animator> _animator;
};

namespace Editor {

/// For an input type that is to have no hint.
class EmptyTutorialBehaviour final : public TutorialBehaviour {
    REFLECTED(EmptyTutorialBehaviour, TutorialBehaviour);
};

} // namespace Editor

} // namespace BT::Packages::UITools::Tutorials
