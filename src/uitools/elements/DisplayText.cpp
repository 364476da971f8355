/*
 * Prepares text for display: one helper swaps an empty string for a visible marker, the other
 * applies the text language's own adjustment.
 */
#include "uitools/elements/DisplayText.h"

#include "framework/dialogue/LanguageSupport.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/RunningGame.h"

namespace BT::Packages::UITools::DisplayText {

std::string OrFallback(std::string text) {
    if (text.empty())
        text = FALLBACK_TEXT;
    return text;
}

std::string Adjusted(const std::string& text) {
    const Ref<ILocalizationService> localization = RunningGame::FindService<ILocalizationService>();
    // Either the service or the language's support info may be absent; the text then comes back
    // unchanged.
    const Ref<LanguageSupportInfo> language = localization ? localization->GetCurrentTextLanguageSupport() : nullptr;
    return language ? language->Adjusted(text) : text;
}

} // namespace BT::Packages::UITools::DisplayText
