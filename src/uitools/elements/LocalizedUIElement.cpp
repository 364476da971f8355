/*
 * Applies localized values to a text or an image. Each Awake finds its target before calling the
 * base, because the base may link and deliver the first value at once.
 */
#include "uitools/elements/LocalizedUIElement.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "uitools/elements/DisplayText.h"

namespace BT::Packages::UITools {

DESCRIBE(LocalizedUIText) {}

void LocalizedUIText::OnSetLocalization(const std::string& localizedText) {
    LocalizedUIElement::OnSetLocalization(localizedText);
    if (_text)
        _text->setText(DisplayText::OrFallback(DisplayText::Adjusted(localizedText)));
}

void LocalizedUIText::Awake() {
    _text = GetComponent<Text>();
    // Shows the cached value until linking delivers the current one.
    if (_text && hasLocalizedValue() && localizationReference().isCached())
        _text->setText(localizationReference().cachedValue());
    LocalizedUIElement::Awake();
}

DESCRIBE(LocalizedUIImage) {
    type.Field("_defaultSprite", &LocalizedUIImage::_defaultSprite);
}

void LocalizedUIImage::OnSetLocalization(const Ref<Sprite>& localizedSprite) {
    LocalizedUIElement::OnSetLocalization(localizedSprite);
    if (_image)
        _image->setSprite((localizedSprite ? localizedSprite : _defaultSprite).Get());
}

void LocalizedUIImage::Awake() {
    _image = GetComponent<UIImage>();
    LocalizedUIElement::Awake();
}

} // namespace BT::Packages::UITools
