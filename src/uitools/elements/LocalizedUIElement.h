/*
 * Connects a component to a localization reference and hands it each value through
 * OnSetLocalization. Awake links at once if the localization service exists, and otherwise starts
 * a routine that waits for it. Link subscribes and then pushes the current value through the same
 * method, so subclasses handle first and later values alike. OnDestroy ends the subscription.
 */
#pragma once

#include "framework/dialogue/LocalizationReference.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/AsyncHelper.h"
#include "uitools/Prelude.h"

namespace Engine {
class Sprite;
class Text;
class UIImage;
} // namespace Engine

namespace BT::Packages::UITools {

/// Keeps something on its object in the text language, from when the game's services are there until it is destroyed.
template <class TReference, class TLocalization>
class LocalizedUIElement : public Component {
    REFLECTED_TEMPLATE(LocalizedUIElement, Component) {
        type.Field("_localizationReference", &LocalizedUIElement::_localizationReference)
            .Field("_hasLocalizedValue", &LocalizedUIElement::_hasLocalizedValue);
    }

public:
    const TReference& localizationReference() const { return _localizationReference; }
    bool hasLocalizedValue() const { return _hasLocalizedValue; }

    /// With the first value, and with the new one after each change of language.
    virtual void OnSetLocalization(const TLocalization& /*value*/) { _hasLocalizedValue = true; }

protected:
    // An override must look up its target before calling this, since Link can call
    // OnSetLocalization before Awake returns.
    virtual void Awake() {
        if (CanLocalize())
            Link();
        else if (const Ref<AsyncHelper> helper = AsyncHelper::instance())
            helper->StartRoutine(IELinkWhenPossible());
    }

    // Names the same object and method as Link does, so that this very subscription is the one
    // removed.
    virtual void OnDestroy() { _localizationReference.Unlink({this, &LocalizedUIElement::OnSetLocalization}); }

private:
    static bool CanLocalize() { return static_cast<bool>(RunningGame::FindService<ILocalizationService>()); }

    Routine IELinkWhenPossible() {
        co_yield Until(&CanLocalize);
        Link();
    }

    void Link() {
        // The method is virtual, so this pointer to the base's version still reaches the subclass
        // override.
        _localizationReference.Link({this, &LocalizedUIElement::OnSetLocalization});
        OnSetLocalization(_localizationReference.GetValue());
    }

    TReference _localizationReference;
    // Set by the first value and not reset here. LocalizedUIText reads it before linking, to
    // decide whether a cached value may be shown.
    bool _hasLocalizedValue = false;
};

class LocalizedUIText : public LocalizedUIElement<TextLocalizationReference, std::string> {
    REFLECTED(LocalizedUIText, LocalizedUIElement);

public:
    void OnSetLocalization(const std::string& localizedText) override;

protected:
    void Awake() override;

private:
    // Null when the object has no text; values are then not drawn.
    Ref<Text> _text;
};

class LocalizedUIImage : public LocalizedUIElement<SpriteLocalizationReference, Ref<Sprite>> {
    REFLECTED(LocalizedUIImage, LocalizedUIElement);

public:
    void OnSetLocalization(const Ref<Sprite>& localizedSprite) override;

protected:
    void Awake() override;

private:
    /// For a language that has none.
    Ref<Sprite> _defaultSprite;
    Ref<UIImage> _image;
};

} // namespace BT::Packages::UITools
