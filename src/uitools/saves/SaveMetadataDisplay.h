#pragma once

#include "engine/scene/Component.h"
#include "framework/dialogue/LocalizationReference.h"
#include "uitools/Prelude.h"

namespace Engine {
class Sprite;
class Text;
class UIImage;
} // namespace Engine

namespace BrindleTools {
class GameData;
}

namespace BT::Packages::UITools {

/// Shows one value of a save. When the save lacks it, it warns and stays as it is.
class SaveMetadataDisplay : public Component {
    REFLECTED(SaveMetadataDisplay, Component);

public:
    virtual void Set(const GameData& data) = 0;

protected:
    void WarnOfMissingValue() const;

    /// The value's path in the save's tree.
    std::string _saveKey;
};

/// A display whose value is a line of text, which may follow the text language.
class TextSaveMetadataDisplay : public SaveMetadataDisplay {
    REFLECTED(TextSaveMetadataDisplay, SaveMetadataDisplay);

protected:
    /// Each replaces what it showed. A reference that is not set shows `fallback`.
    void ShowText(std::string_view text);
    void ShowLocalized(const TextLocalizationReference& text, std::string_view fallback);
    /// Keeps the text as it stands.
    void Unlink() { _textLoc = {}; }

private:
    void OnTextLocalized(const std::string& text);

    Ref<Text> _text;
    TextLocalizationReference _textLoc;
};

/// The picture of the last checkpoint, and the name of its zone.
class CheckpointSaveMetadataDisplay final : public TextSaveMetadataDisplay {
    REFLECTED(CheckpointSaveMetadataDisplay, TextSaveMetadataDisplay);

public:
    void Set(const GameData& data) override;

private:
    Ref<UIImage> _image;
    Ref<Sprite> _defaultImage;
    std::string _missingCheckpointString = "???";
};

/// A date and time that was saved as a string, as the player's system writes them.
class DateSaveMetadataDisplay final : public TextSaveMetadataDisplay {
    REFLECTED(DateSaveMetadataDisplay, TextSaveMetadataDisplay);

public:
    void Set(const GameData& data) override;
};

/// A localized text or a plain string.
class StringSaveMetadataDisplay final : public TextSaveMetadataDisplay {
    REFLECTED(StringSaveMetadataDisplay, TextSaveMetadataDisplay);

public:
    void Set(const GameData& data) override;

private:
    std::string _missingValueString = "???";
};

/// An icon for each playthrough, or one large icon and the number when there are too many.
class PlaythroughsSaveMetadataDisplay final : public SaveMetadataDisplay {
    REFLECTED(PlaythroughsSaveMetadataDisplay, SaveMetadataDisplay);

public:
    void Set(const GameData& data) override;

private:
    Ref<Text> _countText;
    Ref<UIImage> _largeIcon;
    std::vector<Ref<UIImage>> _sprites;
};

} // namespace BT::Packages::UITools
