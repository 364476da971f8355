/*
 * Fills the rows of the credits. A row gathers its `CreditMapping` elements in `Awake`, and each
 * of them shows one cell as plain text, an image or a localized text, according to its own credit
 * type. Plain text appears at once and a sprite when its load is done. A localized text is looked
 * up when its component starts, so its key has to be set before that.
 */
#include "uitools/credits/CreditPresentation.h"

#include "engine/assets/Assets.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/core/CollectionExtensions.h"

#include <filesystem>

namespace BwsCredits::Runtime::Presentations {

DESCRIBE(LocalizedCreditText) {
    type.Field("_locKey", &LocalizedCreditText::_locKey).Field("_textComponent", &LocalizedCreditText::_textComponent);
}

void LocalizedCreditText::Start() {
    if (!_textComponent)
        _textComponent = GetComponent<Text>();
    // Without a key there is nothing to look up, and the text is emptied instead.
    if (_locKey.empty())
        return OnStringChanged({});
    _localizedString = Make<LocalizedString>(std::string(CreditsConfiguration::LOC_TABLE_NAME), _locKey);
    // The handler is added before the refresh, so that the first string reaches it too.
    _localizedString->onChanged.Add(this, &LocalizedCreditText::OnStringChanged);
    _localizedString->Refresh();
}

void LocalizedCreditText::OnStringChanged(const std::string& text) {
    if (_textComponent)
        _textComponent->setText(text);
}

DESCRIBE(CreditMapping) {
    type.Field("_columnIndex", &CreditMapping::_columnIndex)
        .Field("_creditType", &CreditMapping::_creditType)
        .Field("_textComponent", &CreditMapping::_textComponent)
        .Field("_imageComponent", &CreditMapping::_imageComponent)
        .Field("_localizedCreditText", &CreditMapping::_localizedCreditText);
}

void CreditMapping::LoadCreditContent(const CreditContent& content) {
    // An image cell given to a text mapping is logged and leaves the element as it was. A mapping
    // whose own type is `Empty` takes only `Empty` cells, and clears itself.
    if (content.creditType != CreditType::Empty && content.creditType != _creditType) {
        return Log::Error(Format("CreditMapping credit type mismatch. Expected {0}, found {1}. column text = {2}",
                                 content.creditType, _creditType, content.columnText),
                          this);
    }
    switch (_creditType) {
    case CreditType::Empty: return Clear();
    case CreditType::Text: return _textComponent->setText(content.columnText);
    case CreditType::Image: return CreditPresentationBase::LoadCreditImage(_imageComponent, content.columnText);
    case CreditType::LocalizationKey: return _localizedCreditText->setLocKey(content.columnText);
    }
    // Every case returns, so only a value without a case gets here.
    throw InvalidArgument(Format("{0} is no credit type.", _creditType));
}

// Each component is tested, as a mapping need not have all three.
void CreditMapping::Clear() {
    if (_textComponent)
        _textComponent->setText({});
    if (_imageComponent)
        _imageComponent->setSprite(nullptr);
    if (_localizedCreditText)
        _localizedCreditText->setLocKey({});
}

DESCRIBE(CreditPresentationBase) {
    type.Field("_creditMappings", &CreditPresentationBase::_creditMappings);
}

void CreditPresentationBase::LoadCreditImage(Ref<UIImage> image, const std::string& fileName) {
    // Only the last ending goes: "logos/studio.png" becomes "logos/studio", and "studio.v2.png"
    // becomes "studio.v2". A name given without its ending must therefore have no dot, or
    // "studio.v2" would be cut to "studio".
    const Shared<AssetLoad> load =
        Assets::LoadAsync<Sprite>(std::filesystem::path(fileName).replace_extension().string());
    load->WhenDone([image, load = Ref<AssetLoad>(load)] {
        // The image can be destroyed while its sprite is still loading.
        if (!image)
            return;
        image->setSprite(load->asset<Sprite>());
        image->setPreservesAspect(true);
    });
}

void CreditPresentationBase::Awake() {
    for (const Ref<Transform>& child : transform().children()) {
        CreditMapping* mapping = child->GetComponent<CreditMapping>();
        // Mappings that were assigned beforehand stay first, and a child that is among them is not
        // added twice.
        if (mapping && !BrindleTools::ListExtensions::Contains(_creditMappings, mapping))
            _creditMappings.emplace_back(mapping);
    }
}

} // namespace BwsCredits::Runtime::Presentations
