/*
 * Reads single values of a save by key and puts them on screen as text, pictures or icons. Each
 * Set fetches its value and picks what to show; the text displays end in ShowText or
 * ShowLocalized. Those two share one localization reference, which tells whose text is current:
 * setting or clearing it makes an answer that is still under way for another reference count for
 * nothing.
 */
#include "uitools/saves/SaveMetadataDisplay.h"

#include "engine/core/DateTime.h"
#include "engine/localization/Culture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/scene/Zone.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/GameData.h"

namespace BT::Packages::UITools {
namespace {

/// What a clock that was never set says.
constexpr int kEpochYear = 1970;

std::string DescribeDate(const std::optional<DateTime>& date) {
    // A string that could not be parsed arrives here as an empty optional and gets the same dashes
    // as a clock that was never set.
    if (!date || date->year() <= kEpochYear)
        return "--- -- ----  --:--";
    const std::optional<Culture> culture = Culture::Find(Platform::systemLanguage());
    // Falls through to the fixed pattern both when the system's language has no known culture and
    // when that culture cannot format the date.
    const std::optional<std::string> text = culture ? culture->FormatShortDateTime(*date) : std::nullopt;
    return text.value_or(date->ToString("MM/dd/yyyy HH:mm"));
}

} // namespace

DESCRIBE(SaveMetadataDisplay) {
    type.Field("_saveKey", &SaveMetadataDisplay::_saveKey);
}

void SaveMetadataDisplay::WarnOfMissingValue() const {
    Log::Warning(Format("No metadata value found for key '{0}'.", _saveKey), this);
}

DESCRIBE(TextSaveMetadataDisplay) {
    type.Field("_text", &TextSaveMetadataDisplay::_text);
}

void TextSaveMetadataDisplay::ShowText(std::string_view text) {
    // Has to come before the new text, or the former reference could still write over it.
    Unlink();
    if (_text)
        _text->setText(text);
}

void TextSaveMetadataDisplay::ShowLocalized(const TextLocalizationReference& text, std::string_view fallback) {
    if (!text.isSet())
        return ShowText(fallback);
    _textLoc = text;
    _textLoc.Link({this, &TextSaveMetadataDisplay::OnTextLocalized});
    // The value may arrive after the display has moved on. The copy of the reference is compared
    // with the current one, so that a late answer does not replace newer text.
    _textLoc.GetValue(Bind(this, [this, askedFor = LocalizationReferenceBase(text)](const std::string& value) {
        if (askedFor == _textLoc)
            OnTextLocalized(value);
    }));
}

void TextSaveMetadataDisplay::OnTextLocalized(const std::string& text) {
    if (_text)
        _text->setText(TextLocalizationReference::ProcessForDisplay(text));
}

DESCRIBE(CheckpointSaveMetadataDisplay) {
    type.Field("_image", &CheckpointSaveMetadataDisplay::_image)
        .Field("_defaultImage", &CheckpointSaveMetadataDisplay::_defaultImage)
        .Field("_missingCheckpointString", &CheckpointSaveMetadataDisplay::_missingCheckpointString);
}

void CheckpointSaveMetadataDisplay::Set(const GameData& data) {
    // Done before the lookup, so the former zone's name no longer follows the language whichever
    // way this ends.
    Unlink();
    std::vector<Shared<CheckpointService::CheckpointData>> path;
    if (!data.TryGetArray(path, _saveKey) || path.empty())
        return Log::Warning(Format("No checkpoint data found in save file with key {0}.", _saveKey), this);

    // The last entry of the path counts. If it is null or leads to no checkpoint, the default
    // picture and the missing text are shown.
    const Ref<Checkpoint> checkpoint = path.back() ? path.back()->Setup().checkpoint() : nullptr;
    const Ref<Sprite> icon = checkpoint ? checkpoint->saveIcon() : nullptr;
    _image->setSprite((icon ? icon : _defaultImage).Get());
    if (!checkpoint)
        ShowText(_missingCheckpointString);
    else if (const Ref<Zone> zone = checkpoint->zone())
        ShowLocalized(zone->localizedName(), _missingCheckpointString);
}

DESCRIBE(DateSaveMetadataDisplay) {}

void DateSaveMetadataDisplay::Set(const GameData& data) {
    std::string date;
    if (!data.TryGetData(date, _saveKey))
        return WarnOfMissingValue();
    ShowText(DescribeDate(DateTime::TryParse(date)));
}

DESCRIBE(StringSaveMetadataDisplay) {
    type.Field("_missingValueString", &StringSaveMetadataDisplay::_missingValueString);
}

void StringSaveMetadataDisplay::Set(const GameData& data) {
    Value stored;
    // A key that is absent warns and leaves the text alone, while a key that holds null is a known
    // lack of a value and shows the missing text. A value of any other type than the two below is
    // treated like an absent one.
    if (!data.TryGetData(stored, _saveKey))
        WarnOfMissingValue();
    else if (stored.IsNull())
        ShowText(_missingValueString);
    else if (const auto* localized = stored.As<TextLocalizationReference>())
        ShowLocalized(*localized, _missingValueString);
    else if (const auto* plain = stored.As<std::string>())
        ShowText(*plain);
    else
        WarnOfMissingValue();
}

DESCRIBE(PlaythroughsSaveMetadataDisplay) {
    type.Field("_countText", &PlaythroughsSaveMetadataDisplay::_countText)
        .Field("_largeIcon", &PlaythroughsSaveMetadataDisplay::_largeIcon)
        .Field("_sprites", &PlaythroughsSaveMetadataDisplay::_sprites);
}

void PlaythroughsSaveMetadataDisplay::Set(const GameData& data) {
    int count = 0;
    if (!data.TryGetData(count, _saveKey))
        return Log::Warning("No checkpoint data found in save file", this);

    // With three sprites, a count of 2 lights the first two and a count of 3 lights them all. A
    // count of 5 hides all three and shows the large icon with the number.
    const bool showsNumber = count > std::ssize(_sprites);
    _countText->setText(ToText(count));
    _countText->setEnabled(showsNumber);
    _largeIcon->setEnabled(showsNumber);
    for (int i = 0; i < std::ssize(_sprites); ++i)
        _sprites[i]->setEnabled(!showsNumber && i < count);
}

} // namespace BT::Packages::UITools
