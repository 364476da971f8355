#include "uitools/subtitles/SubtitleUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ObjectPool.h"
#include "framework/dialogue/LoadedDialogue.h"
#include "framework/dialogue/Subtitle.h"
#include "framework/runtime/AsyncHelper.h"
#include "framework/scene/Character.h"
#include "uitools/hud/SmoothAdjustUI.h"

#include <algorithm>

namespace BT::Packages::UITools::Dialogue {
namespace {

constexpr float kLineSeconds = 1.5F;
constexpr float kFadeOutSeconds = 5;
constexpr float kDummyLineSeconds = 10;

} // namespace

DESCRIBE(SubtitleUI) {
    type.Field("_subtitleTemplate", &SubtitleUI::_subtitleTemplate)
        .Field("_dummySubtitleTemplate", &SubtitleUI::_dummySubtitleTemplate)
        .Field("_initialHeight", &SubtitleUI::_initialHeight)
        .Field("_poolSize", &SubtitleUI::_poolSize)
        .Field("_subtitleParent", &SubtitleUI::_subtitleParent)
        .Method("ShowDummySubtitle", &SubtitleUI::ShowDummySubtitle);
}

Ref<Subtitle> SubtitleUI::ShowSubtitle(const LoadedDialogueLine& line) {
    Character* character = line.character().GetCharacter();
    // A character that cannot be found is named by its reference instead.
    const std::string& speakerName = character ? character->localizedName() : line.character().characterReferenceName();
    return ShowSubtitle(speakerName, line.localizedText(), line.color());
}

Ref<Subtitle> SubtitleUI::ShowSubtitle(std::string speakerName, std::string_view text, Color color) {
    if (!_subtitlePool) {
        Log::Error(Format("{0} Subtitle pool is not ready.", debugHeader), this);
        return nullptr;
    }
    const Ref<Subtitle> subtitle = _subtitlePool->Claim<Subtitle>();
    // The pool has a fixed size, so a claim can come back empty. The caller then gets null and the
    // stack stays as it was.
    if (!subtitle)
        return nullptr;

    subtitle->Show(std::move(speakerName), text, false, kLineSeconds);
    if (Text* nameText = subtitle->characterNameText())
        nameText->setColor(color);
    // A bar is reused, and may still carry a scale from before.
    subtitle->transform().setLocalScale(Vector3::one);
    AddToStack(*subtitle);
    return subtitle;
}

void SubtitleUI::HideSubtitle(Ref<Subtitle> subtitle) {
    const auto found = std::ranges::find(_activeSubtitles, subtitle, &Bar::subtitle);
    if (found != _activeSubtitles.end()) {
        // Copied because erasing invalidates the iterator, and `Release` still needs the bar's
        // references.
        const Bar bar = *found;
        _activeSubtitles.erase(found);
        Release(bar);
    }
    // This is outside the search, so a bar that is no longer in the stack is still told to hide.
    if (subtitle)
        subtitle->Hide(false);
}

void SubtitleUI::HideAll() {
    // Each pass removes the front entry, which is why the loop ends.
    while (areSubtitlesShowing())
        HideSubtitle(_activeSubtitles.front().subtitle);
}

void SubtitleUI::ShowDummySubtitle() {
    AsyncHelper::StartBWCoroutine(IEShowDummySubtitle(), CoroutineType::Gameplay);
}

void SubtitleUI::Awake() {
    if (!_subtitleTemplate)
        return Log::Error(Format("{0}: No subtitle prefab is assigned. Please fix to continue.", debugHeader), this);
    _subtitlePool = CreatePool(_subtitleTemplate);
    // Without this pool, even a bar that has a `SmoothAdjustUI` is placed directly.
    if (_dummySubtitleTemplate)
        _dummySubtitlePool = CreatePool(_dummySubtitleTemplate);
}

void SubtitleUI::Update() {
    // From an initial height of 16, bars 40 and 60 high are placed at 16 and 56, and a third would
    // start at 116.
    float height = _initialHeight;
    for (const Bar& bar : _activeSubtitles) {
        // A bar that is gone is skipped and adds no height, so it leaves no gap.
        if (!bar.subtitle || !bar.place)
            continue;
        bar.place->setAnchoredPosition({0, height});
        height += bar.subtitle->height();
    }
}

void SubtitleUI::OnDestroy() {
    if (_subtitlePool)
        _subtitlePool->Destroy();
    if (_dummySubtitlePool)
        _dummySubtitlePool->Destroy();
}

Own<ObjectPool> SubtitleUI::CreatePool(const Ref<SceneObject>& original) const {
    return Make<ObjectPool>(original, _subtitleParent, _poolSize, /*isFixedSize=*/true);
}

void SubtitleUI::AddToStack(Subtitle& subtitle) {
    SmoothAdjustUI* follower = subtitle.GetComponent<SmoothAdjustUI>();
    const bool hasStandIn = follower && _dummySubtitlePool;
    const Ref<RectTransform> place =
        hasStandIn ? _dummySubtitlePool->Claim<RectTransform>() : subtitle.GetComponent<RectTransform>();
    // The height is taken before the bar joins the list, or the bar would be stacked on top of
    // itself.
    place->setAnchoredPosition({0, NextHeight()});
    if (hasStandIn)
        follower->SetTargetTransform(place);
    // `hasStandIn` is kept because `Release` must know whether `place` belongs to the second pool
    // or to the bar itself.
    _activeSubtitles.push_back({subtitle, place, hasStandIn});
}

float SubtitleUI::NextHeight() const {
    float height = _initialHeight;
    for (const Bar& bar : _activeSubtitles) {
        if (bar.subtitle && bar.subtitle->isActiveAndEnabled())
            height += bar.subtitle->height();
    }
    return height;
}

void SubtitleUI::Release(const Bar& bar) {
    if (bar.hasStandIn && bar.place)
        _dummySubtitlePool->Return(bar.place->sceneObject());
    if (bar.subtitle)
        _subtitlePool->Return(bar.subtitle->sceneObject(), kFadeOutSeconds);
}

void SubtitleUI::SetAllActive(bool active) {
    for (const Bar& bar : _activeSubtitles) {
        if (bar.subtitle)
            bar.subtitle->SetActive(active);
    }
}

// Takes the same path as a real line, so a trial also occupies a bar of the pool while it waits.
Routine SubtitleUI::IEShowDummySubtitle() {
    const Ref<Subtitle> subtitle = ShowSubtitle("Character Name", "Here is some dialogue text.", Color::white);
    co_yield Delay{kDummyLineSeconds};
    HideSubtitle(subtitle);
}

} // namespace BT::Packages::UITools::Dialogue
