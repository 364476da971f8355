// The script nodes that bring up the story's panels: the system messages and unlock cards, the prompts, the captcha,
// the toast, and the third act's loading bar, questions, readout and fades.

#include "engine/render/Sprite.h"
#include "framework/core/NodeAttributes.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"
#include "game/ui/UIManager.h"
#include "game/ui/story/Act3Panels.h"
#include "game/ui/story/CaptchaMinigame.h"
#include "game/ui/story/StoryPrompts.h"
#include "game/ui/story/SystemMessagePanels.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// Looks the manager up on each call and dereferences it unchecked, so a UIManager must be
// registered before any of these nodes runs.
UIManager& ui() {
    return *ServiceLocator::Get<UIManager>();
}

/// Until the panel is hidden, its close animation over.
Routine IEWhileVisible(Ref<BaseUIPanel> panel, Shared<Execution> execution, Ref<IBrindleScriptNode> node) {
    // Tested before the first wait, so a panel that is missing or not yet visible ends the routine
    // at once. Callers therefore show the panel first and wait afterwards.
    while (panel && panel->IsVisible()) {
        // An interruption ends only the waiting; nothing here hides the panel.
        if (IsInterrupted(execution, node))
            co_return;
        co_yield NextFrame{};
    }
}

} // namespace

/// Completes after the player's touch has closed the message.
class ShowMessagePopupNode final : public IEExecutionAction<TextLocalizationReference> {
    REFLECTED(ShowMessagePopupNode, IEExecutionAction);

public:
    // The input names stand in the same order as the template's types and IEExecute's parameters;
    // a change to one needs the same change in the others.
    ShowMessagePopupNode() : IEExecutionAction("body") {}

    Routine IEExecute(Shared<Execution> execution, TextLocalizationReference body) override {
        const Ref<SystemMessagePanel> panel = ui().systemMessagePanel();
        // Without the panel the node ends here, having shown nothing and waited for nothing.
        if (CheckInputForNull(panel))
            co_return;
        // The text goes in before the panel is shown, so that it does not appear with the previous
        // message.
        panel->Prep(body.GetValue());
        panel->SetVisible(true);
        // The nested routine holds this node until the panel is hidden or the execution is
        // interrupted.
        co_yield IEWhileVisible(panel, execution, _node);
    }
};

DESCRIBE(ShowMessagePopupNode) {
    type.Attribute(NodeNameAttribute{"Show System Message"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show System Message"});
    // Each node in these classes has an identifier of its own; one copied from another needs a new
    // one.
    type.Attribute(TypeIdentifierAttribute{"qmb-sys-message"});
    type.Attribute(NodeWidthAttribute{400});
}

// Shows a message made of two texts and, like the plain message node, completes once the panel is
// hidden or the execution is interrupted.
class ShowGlitchyMessagePopupNode final
    : public IEExecutionAction<TextLocalizationReference, TextLocalizationReference> {
    REFLECTED(ShowGlitchyMessagePopupNode, IEExecutionAction);

public:
    ShowGlitchyMessagePopupNode() : IEExecutionAction("primary", "flicker") {}

    Routine IEExecute(Shared<Execution> execution, TextLocalizationReference primary,
                      TextLocalizationReference flicker) override {
        const Ref<GlitchySystemMessagePanel> panel = ui().GetPanel<GlitchySystemMessagePanel>();
        if (CheckInputForNull(panel))
            co_return;
        // The panel receives the two references themselves, where the plain message node resolves
        // its text with GetValue and passes the string.
        panel->SetText(primary, flicker);
        panel->SetVisible(true);
        co_yield IEWhileVisible(panel, execution, _node);
    }
};

DESCRIBE(ShowGlitchyMessagePopupNode) {
    type.Attribute(NodeNameAttribute{"Show Glitchy System Message"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Glitchy System Message"});
    type.Attribute(TypeIdentifierAttribute{"qmb-glitch-message"});
    type.Attribute(NodeWidthAttribute{400});
}

namespace {

// The shared course of both unlock nodes, which differ only in the panel they pass. The parameters
// are taken by value because a coroutine keeps its own copies of them: IEExecute has returned, and
// its locals are gone, while this is still waiting.
Routine IEShowUnlock(Ref<ItemUnlockPanel> panel, Ref<BaseWorldItemData> itemData, Shared<Execution> execution,
                     Ref<IBrindleScriptNode> node) {
    // Both are tested here because Prep takes the item dereferenced. With either missing the node
    // completes without a card.
    if (!panel || !itemData)
        co_return;
    panel->Prep(*itemData);
    panel->SetVisible(true);
    co_yield IEWhileVisible(panel, execution, node);
}

} // namespace

/// Completes when the card's button has closed it.
class ShowItemUnlockNode final : public IEExecutionAction<Ref<BaseWorldItemData>> {
    REFLECTED(ShowItemUnlockNode, IEExecutionAction);

public:
    ShowItemUnlockNode() : IEExecutionAction("itemData") {}

    // Not a coroutine itself: it looks up the panel and hands back the routine of IEShowUnlock.
    // The node is passed along because that free function has no _node of its own to test for
    // interruption.
    Routine IEExecute(Shared<Execution> execution, Ref<BaseWorldItemData> itemData) override {
        return IEShowUnlock(ui().itemUnlockPanel(), itemData, execution, _node);
    }
};

DESCRIBE(ShowItemUnlockNode) {
    type.Attribute(NodeNameAttribute{"Show Item Unlock"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Item Unlock"});
    type.Attribute(TypeIdentifierAttribute{"qmb-show-item"});
    type.Attribute(NodeWidthAttribute{200});
}

// Takes the same course as ShowItemUnlockNode on the glitchy card's panel, and so completes once
// that card is hidden.
class ShowGlitchyItemUnlockNode final : public IEExecutionAction<Ref<BaseWorldItemData>> {
    REFLECTED(ShowGlitchyItemUnlockNode, IEExecutionAction);

public:
    ShowGlitchyItemUnlockNode() : IEExecutionAction("itemData") {}

    Routine IEExecute(Shared<Execution> execution, Ref<BaseWorldItemData> itemData) override {
        return IEShowUnlock(ui().glitchyItemUnlockPanel(), itemData, execution, _node);
    }
};

DESCRIBE(ShowGlitchyItemUnlockNode) {
    type.Attribute(NodeNameAttribute{"Show Glitchy Item Unlock"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Glitchy Item Unlock"});
    type.Attribute(TypeIdentifierAttribute{"qmb-show-glitch-item"});
    type.Attribute(NodeWidthAttribute{200});
}

/// Completes when the name has been confirmed and the panel has closed.
class ShowNameInputPanelNode final
    : public IEExecutionAction<TextLocalizationReference, TextLocalizationReference, TextLocalizationReference,
                               TextLocalizationReference, TextLocalizationReference> {
    REFLECTED(ShowNameInputPanelNode, IEExecutionAction);

public:
    ShowNameInputPanelNode()
        : IEExecutionAction("promptText", "submitButtonText", "confirmationText", "yesButtonText", "noButtonText") {}

    // Waits through the whole prompt, the question and its confirmation, as one visible panel. The
    // node does not read the name that was entered.
    Routine IEExecute(Shared<Execution> execution, TextLocalizationReference promptText,
                      TextLocalizationReference submitButtonText, TextLocalizationReference confirmationText,
                      TextLocalizationReference yesButtonText, TextLocalizationReference noButtonText) override {
        const Ref<NameInputPanel> panel = ui().nameInputPanel();
        if (CheckInputForNull(panel))
            co_return;
        // The five texts are resolved to plain strings of the same type, so a swapped pair would
        // compile and only show up on screen.
        panel->Init(promptText.GetValue(), submitButtonText.GetValue(), confirmationText.GetValue(),
                    yesButtonText.GetValue(), noButtonText.GetValue());
        panel->SetVisible(true);
        co_yield IEWhileVisible(panel, execution, _node);
    }
};

DESCRIBE(ShowNameInputPanelNode) {
    type.Attribute(NodeNameAttribute{"Show Name Input Panel"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Show Name Input Panel"});
    type.Attribute(TypeIdentifierAttribute{"qmb-show-name"});
    type.Attribute(NodeWidthAttribute{400});
}

/// The configuration's trigger actions report the result.
class ShowCaptchaNode final : public ExecutionAction<Ref<CaptchaConfig>> {
    REFLECTED(ShowCaptchaNode, ExecutionAction);

public:
    ShowCaptchaNode() : ExecutionAction("config") {}

    // Returns as soon as the panel is shown, so the script goes on while the player is still
    // solving. Whatever has to wait for the answer belongs in the configuration's actions.
    void Execute(Execution*, Ref<CaptchaConfig> config) override {
        const Ref<CaptchaMinigame> captcha = ui().GetPanel<CaptchaMinigame>();
        if (CheckInputForNull(captcha))
            return;
        // Must precede showing: it sets up the cells and clears the fail texts, border and timer
        // of an earlier captcha on the same panel.
        captcha->SetCaptchaData(config);
        captcha->SetVisible(true);
    }
};

DESCRIBE(ShowCaptchaNode) {
    type.Attribute(NodeNameAttribute{"Show Captcha"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/ShowCaptcha"});
    type.Attribute(TypeIdentifierAttribute{"qmb-captcha"});
    type.Attribute(NodeWidthAttribute{200});
}

// Shows the panel and returns without waiting for a choice. If there is no such panel the node
// does nothing and the script continues.
class ShowAreYouSurePanel final : public ExecutionAction<> {
    REFLECTED(ShowAreYouSurePanel, ExecutionAction);

public:
    void Execute(Execution*) override {
        if (const Ref<AreYouSurePanel> panel = ui().GetPanel<AreYouSurePanel>())
            panel->SetVisible(true);
    }
};

DESCRIBE(ShowAreYouSurePanel) {
    type.Attribute(NodeNameAttribute{"Show Are You Sure"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/ShowAreYouSurePanel"});
    type.Attribute(TypeIdentifierAttribute{"qmb-areyousure"});
    type.Attribute(NodeWidthAttribute{200});
}

// Hands the toast its content and returns without waiting for it to go. The texts are resolved
// only when the panel exists; the icon is passed on as a reference.
class ShowFakeToast final : public ExecutionAction<TextLocalizationReference, TextLocalizationReference,
                                                   TextLocalizationReference, Ref<Sprite>> {
    REFLECTED(ShowFakeToast, ExecutionAction);

public:
    ShowFakeToast() : ExecutionAction("titleText", "headerText", "bodyText", "iconSprite") {}

    void Execute(Execution*, TextLocalizationReference titleText, TextLocalizationReference headerText,
                 TextLocalizationReference bodyText, Ref<Sprite> iconSprite) override {
        // ShowPopup is the only call made here, so bringing the toast into view is left to the
        // panel.
        if (const Ref<FakeNewsPopup> toast = ui().GetPanel<FakeNewsPopup>())
            toast->ShowPopup(titleText.GetValue(), headerText.GetValue(), bodyText.GetValue(), iconSprite);
    }
};

DESCRIBE(ShowFakeToast) {
    type.Attribute(NodeNameAttribute{"Show Fake Toast"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/ShowFakeToast"});
    type.Attribute(TypeIdentifierAttribute{"qmb-fake-toast"});
    type.Attribute(NodeWidthAttribute{200});
}

// One node both shows and hides the bar, by isActive. It does not wait in either case.
class ShowHowFarLoadingBar final : public ExecutionAction<bool, bool> {
    REFLECTED(ShowHowFarLoadingBar, ExecutionAction);

public:
    ShowHowFarLoadingBar() : ExecutionAction("isActive", "useAlternateText") {}

    void Execute(Execution*, bool isActive, bool useAlternateText) override {
        const Ref<LoadingBarAct3> bar = ui().howFarLoadingBar();
        if (CheckInputForNull(bar))
            return;
        // Applied before the visibility changes, so the bar comes up with the right text. It also
        // runs when hiding, so useAlternateText counts then as well.
        bar->ConfigureText(useAlternateText);
        bar->SetVisible(isActive);
    }
};

DESCRIBE(ShowHowFarLoadingBar) {
    type.Attribute(NodeNameAttribute{"Show How Far Loading Bar"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/ShowHowFarLoadingBar"});
    type.Attribute(TypeIdentifierAttribute{"qmb-howfar-loading"});
    type.Attribute(NodeWidthAttribute{200});
}

// Steps the same bar that ShowHowFarLoadingBar shows or hides. It neither shows the bar nor checks
// that it is visible, so the script has to show it in a separate node.
class StepAct3LoadingBar final : public ExecutionAction<> {
    REFLECTED(StepAct3LoadingBar, ExecutionAction);

public:
    void Execute(Execution*) override {
        if (const Ref<LoadingBarAct3> bar = ui().howFarLoadingBar())
            bar->Step();
    }
};

DESCRIBE(StepAct3LoadingBar) {
    type.Attribute(NodeNameAttribute{"Step Act 3 Loading Bar"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/StepAct3LoadingBar"});
    type.Attribute(TypeIdentifierAttribute{"qmb-act3-loading"});
    type.Attribute(NodeWidthAttribute{200});
}

/// The questions run on after this, and end with the panel's own end actions.
class ShowAndBeginManyLayeringQuestions final : public ExecutionAction<> {
    REFLECTED(ShowAndBeginManyLayeringQuestions, ExecutionAction);

public:
    void Execute(Execution*) override {
        // The panel is started by this one call, with no SetVisible beside it; without the panel
        // no questions run and the script just continues.
        if (const Ref<ManyLayeringQuestionsPanel> panel = ui().GetPanel<ManyLayeringQuestionsPanel>())
            panel->BeginLayeringQuestions();
    }
};

DESCRIBE(ShowAndBeginManyLayeringQuestions) {
    type.Attribute(NodeNameAttribute{"Show and Begin Many Layering Questions"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/ShowAndBeginManyLayeringQuestions"});
    type.Attribute(TypeIdentifierAttribute{"qmb-layering-q"});
    type.Attribute(NodeWidthAttribute{200});
}

// Shows or hides the canvas through SetVisible and returns at once. A script that needs the screen
// covered before its next step has to add its own wait.
class SetAndFadeAct3FadeCanvas final : public ExecutionAction<bool> {
    REFLECTED(SetAndFadeAct3FadeCanvas, ExecutionAction);

public:
    SetAndFadeAct3FadeCanvas() : ExecutionAction("isActive") {}

    void Execute(Execution*, bool isActive) override {
        if (const Ref<Act3FadeCanvas> canvas = ui().GetPanel<Act3FadeCanvas>())
            canvas->SetVisible(isActive);
    }
};

DESCRIBE(SetAndFadeAct3FadeCanvas) {
    type.Attribute(NodeNameAttribute{"Set and Fade Act 3 Fade Canvas"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/SetAndFadeAct3FadeCanvas"});
    type.Attribute(TypeIdentifierAttribute{"qmb-set-act3-fade"});
    type.Attribute(NodeWidthAttribute{200});
}

/// Showing completes once the line is typed; hiding completes at once, while the panel takes a moment to go.
class ShowUniqueTextReadout final : public IEExecutionAction<TextLocalizationReference, bool> {
    REFLECTED(ShowUniqueTextReadout, IEExecutionAction);

public:
    ShowUniqueTextReadout() : IEExecutionAction("text", "isActive") {}

    // The text is used only when showing; with isActive false it is ignored.
    Routine IEExecute(Shared<Execution>, TextLocalizationReference text, bool isActive) override {
        const Ref<VoidTextReadoutPanel> panel = ui().GetPanel<VoidTextReadoutPanel>();
        if (CheckInputForNull(panel))
            co_return;
        if (isActive)
            co_yield panel->ShowTextPanel(std::move(text));
        else
            panel->HideTextPanel();
    }
};

DESCRIBE(ShowUniqueTextReadout) {
    type.Attribute(NodeNameAttribute{"Show Unique Text Readout"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/ShowUniqueTextReadout"});
    type.Attribute(TypeIdentifierAttribute{"qmb-text-readout"});
    type.Attribute(NodeWidthAttribute{400});
}

/// Fades the image to the opacity; at exactly 0 it then turns the canvas off.
class ImageFadeNode final : public IEExecutionAction<float, float> {
    REFLECTED(ImageFadeNode, IEExecutionAction);

public:
    ImageFadeNode() : IEExecutionAction("targetAlpha", "time") {}

    // Starts the fade, waits for the same length of time, then turns the canvas off if the target
    // was 0. With a target of 0 and a time of 1.5, TurnOff comes after the 1.5 second delay; with
    // a target of 1 the canvas stays on.
    Routine IEExecute(Shared<Execution>, float targetAlpha, float time) override {
        const Ref<ImageFadePanel> panel = ui().imageFadePanel();
        if (panel)
            panel->Fade(targetAlpha, time);
        // Outside the panel check, so the node takes the same time with or without a panel and the
        // script keeps its pace.
        co_yield Delay{time};
        // Turned off only after the delay, as doing it earlier would cut the fade short. The
        // comparison is exact, so a target of 0.01 leaves the canvas on.
        if (targetAlpha == 0 && panel)
            panel->TurnOff();
    }
};

// The one node here that sets no width.
DESCRIBE(ImageFadeNode) {
    type.Attribute(NodeNameAttribute{"Image Fade"});
    type.Attribute(NodeCategoryAttribute{"Tarn/UI/Image Fade"});
    type.Attribute(TypeIdentifierAttribute{"qmb-image-fade"});
}

} // namespace Tarn
