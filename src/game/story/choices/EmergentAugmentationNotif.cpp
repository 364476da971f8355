/*
 * Plays notices for achieved flags one at a time in a single panel. A notice enters through
 * ShowEmaug, which either starts the sequence routine or, while one is running, queues the message
 * with its quality. The routine types the text, holds it, closes it and then hands the next queued
 * entry back to ShowEmaug. The stored routine handle is therefore what tells a busy panel from an
 * idle one, and the moment it is set and cleared matters.
 */
#include "game/story/choices/EmergentAugmentationNotif.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/runtime/ActionHelper.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/story/choices/PersonalityData.h"
#include "game/ui/UIManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {
namespace {

constexpr const char* kMessagePrefix = "<wait=2>";
constexpr const char* kConsoleTextPrefix = R"(><wait=0.2> ~\\bin\\.shell\\aug )";
/// In characters a second.
constexpr float kMessageSpeed = 40;
constexpr float kConsoleTextSpeed = 100;
constexpr Delay kStay{5};
constexpr Delay kClosing{0.75F};
constexpr int kAbbreviationRepeats = 12;

} // namespace

DESCRIBE(EmergentAugmentationNotif) {
    using Notif = EmergentAugmentationNotif;
    type.Field("_emaugAnimator", &Notif::_emaugAnimator)
        .Field("_emaugText", &Notif::_emaugText)
        .Field("_growthAnimator", &Notif::_growthAnimator)
        .Field("_qualities", &Notif::_qualities)
        .Field("_border", &Notif::_border)
        .Field("_growth", &Notif::_growth)
        .Field("_adornmentsToTint", &Notif::_adornmentsToTint)
        .Field("_onShowEmaug", &Notif::_onShowEmaug)
        .Field("_consoleText", &Notif::_consoleText)
        .Field("_qualityTextTargets", &Notif::_qualityTextTargets);
}

// Only announces: the flag itself is not set here. True does not mean that the notice is on screen
// yet, as it may be waiting behind another.
bool EmergentAugmentationNotif::Announce(const LocalizedEmaugBoolConfig& emaug) {
    if (!emaug.ShouldShowEmaug())
        return false;
    const Ref<EmergentAugmentationNotif> panel =
        ServiceLocator::Get<UIManager>()->GetPanel<EmergentAugmentationNotif>();
    panel->SetVisible(true);
    panel->ShowEmaug(emaug.GetLocalizedStringForNotification(), emaug.GetDominantQuality());
    return true;
}

void EmergentAugmentationNotif::ShowEmaug(std::string message, PersonalityQuality dominantQuality) {
    // The quality is queued with the message because tinting now would recolour the notice that is
    // still showing.
    if (_currentEmaugProcess) {
        _emaugQueue.push_back({std::move(message), dominantQuality});
        return;
    }
    // This comes before the routine starts, so a quality without data throws while the handle is
    // still empty, and the panel is not left looking busy.
    PrepEmaugUI(dominantQuality);
    _currentEmaugProcess = StartRoutine(IEShowEmaugSequence(std::move(message), dominantQuality));
    ActionHelper::FireAction(onStartEmaug);
    _onShowEmaug.FireEvent();
}

void EmergentAugmentationNotif::PrepEmaugUI(PersonalityQuality quality) {
    const Color color = GetQualityColor(quality);
    _border->setColor(color);
    _emaugText->setColor(color);
    _growth->setColor(color);
    for (const Ref<Graphic>& adornment : _adornmentsToTint)
        adornment->setColor(color);

    const std::string abbreviation = GetQualityAbbreviation(quality);
    std::string strip = abbreviation;
    // The strip already holds one copy, so counting from 1 gives 12 copies after 11 passes, with
    // spaces only between them.
    for (int i = 1; i < kAbbreviationRepeats; ++i)
        strip += " " + abbreviation;
    for (const Ref<Text>& target : _qualityTextTargets)
        target->setText(strip);
}

Routine EmergentAugmentationNotif::IEShowEmaugSequence(std::string message, PersonalityQuality quality) {
    _emaugAnimator->SetBool("IsOn", true);
    _emaugText->setText("");
    _consoleText->setText("");
    _textAnimator->Animate(_emaugText, kMessagePrefix + message, {}, kMessageSpeed, false);
    _consoleTextAnimator->Animate(_consoleText, kConsoleTextPrefix + GetQualityAbbreviation(quality), {},
                                  kConsoleTextSpeed, false);
    // Only the message is waited for. The console line types at its own speed and does not hold up
    // the sequence.
    while (!_textAnimator->isComplete())
        co_yield NextFrame{};

    _emaugAnimator->SetTrigger("Ping");
    co_yield kStay;

    _emaugAnimator->SetBool("IsOn", false);
    ActionHelper::FireAction(onCompleteEmaug);
    // The handle stays set during this wait, so a notice that arrives while the panel closes is
    // queued and does not start over it.
    co_yield kClosing;

    // Must be cleared before the ShowEmaug call below, which would otherwise take this notice for
    // a running one and put the entry back in the queue, with no routine left to fetch it.
    _currentEmaugProcess = nullptr;
    if (_emaugQueue.empty()) {
        SetVisible(false);
        co_return;
    }
    EmaugEntry next = ListExtensions::RemoveFirst(_emaugQueue);
    ShowEmaug(std::move(next.message), next.dominantQuality);
}

const PersonalityQualityData& EmergentAugmentationNotif::GetQuality(PersonalityQuality quality) const {
    return PersonalityQualityData::Find(_qualities, quality);
}

Color EmergentAugmentationNotif::GetQualityColor(PersonalityQuality quality) const {
    // Halfway to white, so a channel of 0.2 becomes 0.6 and dark quality colours are lightened.
    return Color::Lerp(GetQuality(quality).qualityColor, Color::white, 0.5F);
}

std::string EmergentAugmentationNotif::GetQualityAbbreviation(PersonalityQuality quality) const {
    return GetQuality(quality).abbreviation.GetValue();
}

} // namespace Tarn
