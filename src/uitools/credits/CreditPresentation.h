#pragma once

#include "engine/scene/Component.h"
#include "uitools/credits/CreditsInfo.h"

namespace Engine {
class LocalizedString;
class Text;
class UIImage;
} // namespace Engine

namespace BwsCredits::Runtime::Presentations {

/// Shows an entry of the credits' table in the selected locale.
class LocalizedCreditText final : public Component {
    REFLECTED(LocalizedCreditText, Component);

public:
    /// It counts only before the start.
    void setLocKey(std::string locKey) { _locKey = std::move(locKey); }

private:
    void Start();
    void OnStringChanged(const std::string& text);

    std::string _locKey;
    /// That of its own object, unless it is given.
    Ref<Text> _textComponent;
    Own<LocalizedString> _localizedString;
};

/// The element of a row that shows one column.
class CreditMapping final : public Component {
    REFLECTED(CreditMapping, Component);

public:
    int columnIndex() const { return _columnIndex; }

    /// A cell of another type than its own is an error. An `Empty` one is taken to be of its own.
    void LoadCreditContent(const CreditContent& content);

private:
    void Clear();

    int _columnIndex = -1;
    CreditType _creditType = CreditType::Text;
    Ref<Text> _textComponent;
    Ref<UIImage> _imageComponent;
    Ref<LocalizedCreditText> _localizedCreditText;
};

/// A row of the credits.
class CreditPresentationBase : public Component {
    REFLECTED(CreditPresentationBase, Component);

public:
    /// The sprite's address is the file's name without its ending. It comes later; when there is none, the image is
    /// left without a sprite.
    static void LoadCreditImage(Ref<UIImage> image, const std::string& fileName);

    const std::vector<Ref<CreditMapping>>& creditMappings() const { return _creditMappings; }

    virtual void SetContentText(int /*columnIndex*/, const std::string& /*text*/) {}
    virtual void SetContentImage(int /*columnIndex*/, const std::string& /*fileName*/) {}

protected:
    /// Adds the mappings of its direct children to those that it was given.
    virtual void Awake();

private:
    std::vector<Ref<CreditMapping>> _creditMappings;
};

} // namespace BwsCredits::Runtime::Presentations
