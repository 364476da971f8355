/*
 * Places pooled captions on one canvas and stacks them by their heights. Initialize has to come
 * first, since it makes the canvas and the pool that Place claims from. Each show call goes
 * through Place, which puts the caption above those that still take room and records it as active.
 * Update then moves the active captions towards their places, so that gaps close gradually. Hiding
 * takes a caption off the active list, starts its fade and returns it to the pool after a delay.
 */
#include "framework/dialogue/SubtitleManager.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/TransformExtensions.h"
#include "framework/dialogue/DialogueObjectData.h"
#include "framework/dialogue/LoadedDialogue.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameInstance.h"
#include "framework/scene/Character.h"

namespace BrindleTools {
namespace {

/// At both sides of a caption.
constexpr float kInset = 60;
/// The share of its way that a caption glides in a second.
constexpr float kGlideRate = 5;
/// Seconds that a hidden caption is left to fade out.
constexpr float kReturnDelay = 5;

SubtitleCanvas& CreateCanvas() {
    SceneObject& object = SceneObject::Create("SubtitleCanvas");
    auto& canvas = object.AddComponent<Canvas>();
    canvas.setMode(CanvasMode::Overlay);
    canvas.setSortingOrder(1);
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.scaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1920, 1080};
    scaler.match = 1;
    return object.AddComponent<SubtitleCanvas>();
}

// A name given in the line's own data wins over the character. Without a character object the
// reference name is shown, which is not localized here.
std::string SpeakerNameOf(const LoadedDialogueLine& line) {
    if (const auto* other = line.GetComponentData<CharacterNameSubtitleData>(); other && !other->charName().empty())
        return other->charName();
    Character* character = line.character().GetCharacter();
    return character ? character->localizedName() : line.character().characterReferenceName();
}

// HideSubtitle uses this to choose real time for the fade, so that a caption hidden during a pause
// fades out then and not after it.
bool IsGamePaused() {
    const Ref<IGameInstance> game = Game::instance()->gameInstance();
    return game && game->gameInstanceState() == GameInstanceStates::Paused;
}

} // namespace

DESCRIBE(SubtitleCanvas) {
    type.Attribute(RequiresComponent{&TypeOf<RectTransform>()});
    type.Field("_subtitleParent", &SubtitleCanvas::_subtitleParent);
}

void SubtitleCanvas::Awake() {
    _rectTransform = GetComponent<RectTransform>();
}

DESCRIBE(SubtitleManager) {}

void SubtitleManager::Initialize(const Subtitle& subPrefab, const SubtitleCanvas* canvasPrefab, float startingHeight,
                                 float spacing, int poolSize) {
    // A second call keeps the canvas it already has and ignores `canvasPrefab`, but replaces the
    // pool, the height and the spacing.
    if (!_subtitleCanvas) {
        _subtitleCanvas = canvasPrefab ? Instantiate(*canvasPrefab) : CreateCanvas();
        TransformExtensions::SetSameSceneAs(_subtitleCanvas->transform(), Game::instance()->transform());
    }
    _subtitlePool =
        Make<ObjectPool>(subPrefab.sceneObject(), _subtitleCanvas->subtitleParent()->transform(), poolSize, true);
    _startingHeight = startingHeight;
    _spacing = spacing;
}

Ref<Subtitle> SubtitleManager::ShowSubtitle(const LoadedDialogueLine& loadedDialogueLine, bool showWhilePaused,
                                            std::string tag) {
    // A line marked this way claims nothing from the pool, and the caller gets null.
    if (loadedDialogueLine.GetComponentData<HideSubtitleData>())
        return nullptr;
    return ShowSubtitle(SpeakerNameOf(loadedDialogueLine), loadedDialogueLine.localizedText(),
                        loadedDialogueLine.color(), loadedDialogueLine.recommendedDuration(), showWhilePaused,
                        std::move(tag));
}

Ref<Subtitle> SubtitleManager::ShowSubtitle(std::string characterName, std::string_view dialogueText, Color color,
                                            float duration, bool showWhilePaused, std::string tag) {
    const Ref<Subtitle> subtitle = Place();
    if (!subtitle)
        return nullptr;
    subtitle->Show(std::move(characterName), dialogueText, showWhilePaused, duration, std::move(tag));
    if (Text* name = subtitle->characterNameText())
        name->setColor(color);
    return subtitle;
}

Ref<Subtitle> SubtitleManager::ShowSfxSubtitle(std::string text, std::string tag) {
    const Ref<Subtitle> subtitle = Place();
    if (subtitle)
        subtitle->ShowSFX(std::move(text), std::move(tag));
    return subtitle;
}

// The argument is taken by value because HideAll passes a reference into the very list that is
// erased from here. A null `sub` still removes the entries whose caption is gone, which lets
// HideAll reach its end.
void SubtitleManager::HideSubtitle(Ref<Subtitle> sub) {
    const bool wasActive =
        std::erase_if(_activeSubtitles, [sub](const ActiveSubtitle& active) { return active.subtitle == sub; }) > 0;
    if (!sub)
        return;
    // Only a caption that was on the active list goes back, so hiding it twice does not return it
    // twice.
    if (wasActive)
        _subtitlePool->Return(sub->sceneObject(), kReturnDelay);
    sub->Hide(IsGamePaused());
}

void SubtitleManager::HideSubtitle(std::string_view tag) {
    if (tag.empty())
        return;
    // Walks a copy, since HideSubtitle erases from the active list during the loop.
    for (const ActiveSubtitle& active : std::vector(_activeSubtitles)) {
        if (active.subtitle && active.subtitle->subtitleTag() == tag)
            HideSubtitle(active.subtitle);
    }
}

void SubtitleManager::HideAll() {
    while (!_activeSubtitles.empty())
        HideSubtitle(_activeSubtitles.front().subtitle);
}

void SubtitleManager::Update(float deltaTime) {
    // With the default height of 16 and spacing of 4, captions 50 and 30 high put the first at 16,
    // the second at 70 and the third at 104. Place has to add up the same way, or a new caption
    // would start off its target and glide.
    float y = _startingHeight;
    for (const ActiveSubtitle& active : _activeSubtitles) {
        if (!active.takesRoom())
            continue;
        // Moves a share of the remaining way: at a step of 0.02 seconds that is a tenth, so a
        // caption at 60 bound for 16 goes to 55.6.
        active.rect->setAnchoredPosition(
            Vector2::Lerp(active.rect->anchoredPosition(), {0, y}, deltaTime * kGlideRate));
        y += active.subtitle->height() + _spacing;
    }
}

void SubtitleManager::TeardownInternal() {
    _activeSubtitles.clear();
    if (const Own<ObjectPool> pool = std::move(_subtitlePool))
        pool->Destroy();
    if (_subtitleCanvas)
        Destroy(_subtitleCanvas->sceneObject());
}

Ref<Subtitle> SubtitleManager::Place() {
    if (!_subtitlePool) {
        _log->LogError("Subtitle pool is not ready.");
        return nullptr;
    }
    const Ref<Subtitle> subtitle = _subtitlePool->Claim<Subtitle>();
    if (!subtitle)
        return nullptr;

    // Summed before the new caption joins the list, so that its own height does not push it up.
    float y = _startingHeight;
    for (const ActiveSubtitle& active : _activeSubtitles) {
        if (active.takesRoom())
            y += active.subtitle->height() + _spacing;
    }
    RectTransform& rect = *subtitle->GetComponent<RectTransform>();
    subtitle->transform().setLocalScale(Vector3::one);
    rect.setAnchoredPosition({0, y});
    // Sets only the left and right edges. The vertical offsets are read back after the position
    // was set, so they keep the height in the stack.
    rect.SetOffsets({kInset, rect.offsetMin().y}, {-kInset, rect.offsetMax().y});
    _activeSubtitles.push_back({subtitle, rect});
    return subtitle;
}

} // namespace BrindleTools
