#pragma once

#include "framework/scene/GameEventReference.h"
#include "game/story/choices/PersonalityQuality.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/TarnTextAnimator.h"

#include <deque>

namespace Engine {
class Graphic;
class UIImage;
} // namespace Engine

namespace Tarn {

class LocalizedEmaugBoolConfig;
class PersonalityQualityData;
class SpriteAnimator;

/// The pop-up that announces achieved flags, one after another, each in the colour of its quality.
class EmergentAugmentationNotif final : public BaseUIPanel {
    REFLECTED(EmergentAugmentationNotif, BaseUIPanel);

public:
    /// For each notice, as it opens and as it starts to close.
    Event<> onStartEmaug;
    Event<> onCompleteEmaug;

    /// Shows the running game's panel with the flag's notice, unless the flag keeps quiet. Answers whether it does.
    static bool Announce(const LocalizedEmaugBoolConfig& emaug);

    /// The caller has made the panel visible. It hides itself after the last notice.
    void ShowEmaug(std::string message, PersonalityQuality dominantQuality);

private:
    struct EmaugEntry {
        std::string message;
        PersonalityQuality dominantQuality{};
    };

    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override {}

    void PrepEmaugUI(PersonalityQuality quality);
    Routine IEShowEmaugSequence(std::string message, PersonalityQuality quality);
    const PersonalityQualityData& GetQuality(PersonalityQuality quality) const;
    Color GetQualityColor(PersonalityQuality quality) const;
    std::string GetQualityAbbreviation(PersonalityQuality quality) const;

    /// It has the bool "IsOn" and the trigger "Ping".
    Ref<Animator> _emaugAnimator;
    Ref<Text> _emaugText;
    /// It plays by itself.
    Ref<SpriteAnimator> _growthAnimator;
    std::vector<Ref<PersonalityQualityData>> _qualities;
    Ref<UIImage> _border;
    Ref<UIImage> _growth;
    std::vector<Ref<Graphic>> _adornmentsToTint;
    GameEventReference _onShowEmaug;
    Ref<Text> _consoleText;
    /// Each repeats the quality's abbreviation.
    std::vector<Ref<Text>> _qualityTextTargets;

    Own<TarnTextAnimator> _textAnimator = Make<TarnTextAnimator>();
    Own<TarnTextAnimator> _consoleTextAnimator = Make<TarnTextAnimator>();
    RoutineHandle _currentEmaugProcess;
    std::deque<EmaugEntry> _emaugQueue;
};

} // namespace Tarn
