#pragma once

#include "game/ui/BaseUIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
class UIImage;
} // namespace Engine

namespace Tarn {

class PersonalityProfileData;
class SpiderGraph;

enum class TitleGender { Default = 0, NonBinary = 1, Female = 2, Male = 3 };

/// The card that sums up the personality which the player's choices have shown: its titles, picture and description,
/// a radar chart of the six qualities and the flags the epilogue talks about, in the personality's colours.
class SharableUICard final : public Component {
    REFLECTED(SharableUICard, Component);

public:
    /// From the player as they stand now.
    void SetupData();
    /// The title on the second line.
    void SetFinalTitleName(const std::string& title);
    void CycleGenderedTitleOptions(const PersonalityProfileData& profile);
    static bool IsTitleGendered(const PersonalityProfileData& profile);

    bool isHorizontal = false;
    std::string finalTitleName;

    TitleGender currentDisplayedGender() const { return _currentDisplayedGender; }

private:
    void SetColors(const PersonalityProfileData& profile);
    void SetupSpiderGraph();
    void SetupPersonalityData(const PersonalityProfileData& profile);
    void SetupGenderedTitleButton(Ref<PersonalityProfileData> profile);
    void SetupEmaugsList();
    void OnChangeNameGender();

    Ref<UIImage> _personalityImage;
    Ref<Text> _personalityTitleLine1;
    Ref<Text> _personalityTitleLine2;
    Ref<Text> _personalitySubtitle;
    Ref<Text> _personalityDescription;
    std::vector<Ref<SceneObject>> _emAugLineItems;
    std::vector<Ref<Text>> _emAugLineItemTexts;
    Ref<SpiderGraph> _spiderGraph;
    Ref<UIImage> _spiderGraphWireframe;
    Ref<UIImage> _frontHex;
    Ref<UIImage> _backHex;
    bool _handleTitleNameChange = false;
    Ref<Button> _buttonChangeNameGender;
    Ref<UIImage> _banner;
    Ref<UIImage> _gradient;
    Ref<UIImage> _halvedraLogo;
    TitleGender _currentDisplayedGender = TitleGender::Default;
    /// The profile that the title button cycles through; its click is added once.
    Ref<PersonalityProfileData> _genderedProfile;
    bool _isTitleButtonWired = false;
};

/// Shows the card at the end of the game. Continue moves the epilogue on; share renders a copy of the card into a
/// picture and hands it to the system's share sheet.
class SharableUIPanel final : public BaseUIPanel {
    REFLECTED(SharableUIPanel, BaseUIPanel);

public:
    Event<> onContinue;

    void OnContinueButton();
    void OnShareButton();

    Ref<SharableUICard> card() const { return _sharableUICard; }

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;
    void OnBecomeVisible() override;

    Routine IEShare();

    Ref<Button> _continueButton;
    Ref<Button> _shareButton;
    Ref<SharableUICard> _sharableUICard;
    /// A camera that renders into a texture and, among its children, a card.
    Ref<SceneObject> _sharablePortraitOutputTemplate;
};

} // namespace Tarn
