/*
 * Drives captions and dialogue lines from timeline clips. An asset's CreatePlayable copies its
 * data into a behaviour, which asks for its caption when play begins and in each frame until
 * `_subtitle` is set; a pause takes the caption down. The track remembers the caption behaviours
 * it created so that it can switch them together.
 */
#include "framework/dialogue/DialogueClips.h"

#include "framework/dialogue/SubtitleManager.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/scene/Character.h"

namespace BrindleTools {
namespace {

IDialogueService& Dialogue() {
    return *Game::instance()->services()->GetDialogueService();
}

} // namespace

DESCRIBE(BaseSubtitleClipBehaviour) {}

void BaseSubtitleClipBehaviour::SetEnabled(bool enabled) {
    // Hides only on the change from on to off. Switching on shows nothing here; the next OnFrame
    // does.
    if (std::exchange(_subtitlesEnabled, enabled) && !enabled)
        HideSubtitle();
}

void BaseSubtitleClipBehaviour::OnBehaviourPlay() {
    OnFrame();
}

// Tries again while `_subtitle` is empty, so a caption refused at first, say because subtitles
// were off, can still appear midway through the clip.
void BaseSubtitleClipBehaviour::OnFrame() {
    if (_subtitlesEnabled && !_subtitle)
        ShowSubtitle();
}

void BaseSubtitleClipBehaviour::HideSubtitle() {
    if (const Ref<SubtitleManager> subtitles = RunningGame::FindManager<SubtitleManager>())
        subtitles->HideSubtitle(_subtitle);
    // Cleared even when no manager is found, so that the next play asks for a new caption.
    _subtitle = nullptr;
}

DESCRIBE(DialogueClipBehaviour) {}

// Replaces the base version, so no caption is asked for here; in later frames OnFrame reaches the
// base ShowSubtitle, which does nothing.
void DialogueClipBehaviour::OnBehaviourPlay() {
    Dialogue().PlayDialogue(line, false, {});
}

DESCRIBE(DialogueClipAsset) {
    type.PublicField("playAudio", &DialogueClipAsset::playAudio).PublicField("line", &DialogueClipAsset::line);
}

Own<PlayableBehaviour> DialogueClipAsset::CreatePlayable(SceneObject&) {
    Own<DialogueClipBehaviour> behaviour = Make<DialogueClipBehaviour>();
    behaviour->playAudio = playAudio;
    behaviour->line = line;
    return behaviour;
}

DESCRIBE(SubtitleClipBehaviour) {}

void SubtitleClipBehaviour::ShowSubtitle() {
    // Name, text and colour are looked up once, on the first attempt, while the user's setting is
    // read on each one.
    if (!std::exchange(_initialized, true))
        Resolve();
    const Ref<SubtitleManager> subtitles = RunningGame::FindManager<SubtitleManager>();
    if (subtitles && Dialogue().subtitlesEnabled() && !_subtitleText.empty())
        _subtitle =
            subtitles->ShowSubtitle(_characterName, _subtitleText, _color, static_cast<float>(duration()), false);
}

void SubtitleClipBehaviour::Resolve() {
    Character* speaker = character.GetCharacter();
    _subtitleText = dialogueText.GetValue();
    _characterName = speaker ? speaker->localizedName() : character.characterReferenceName();
    _color = speaker ? speaker->characterColor() : Character::kDefaultColor;
}

DESCRIBE(SubtitleClipAsset) {
    type.PublicField("character", &SubtitleClipAsset::character);
    type.PublicField("dialogueText", &SubtitleClipAsset::dialogueText);
}

Own<PlayableBehaviour> SubtitleClipAsset::CreatePlayable(SceneObject&) {
    Own<SubtitleClipBehaviour> behaviour = Make<SubtitleClipBehaviour>();
    behaviour->character = character;
    behaviour->dialogueText = dialogueText;
    return behaviour;
}

DESCRIBE(SfxSubtitleClipBehaviour) {}

void SfxSubtitleClipBehaviour::ShowSubtitle() {
    if (!std::exchange(_initialized, true))
        _subtitleText = sfxText.GetValue();
    const Ref<SubtitleManager> subtitles = RunningGame::FindManager<SubtitleManager>();
    // Keeps the text as it was looked up and processes it anew for each caption.
    if (subtitles && !_subtitleText.empty())
        _subtitle = subtitles->ShowSfxSubtitle(TextLocalizationReference::ProcessForDisplay(_subtitleText));
}

DESCRIBE(SfxSubtitleClipAsset) {
    type.PublicField("sfxText", &SfxSubtitleClipAsset::sfxText);
}

Own<PlayableBehaviour> SfxSubtitleClipAsset::CreatePlayable(SceneObject&) {
    Own<SfxSubtitleClipBehaviour> behaviour = Make<SfxSubtitleClipBehaviour>();
    behaviour->sfxText = sfxText;
    return behaviour;
}

DESCRIBE(SubtitleTrack) {
    type.Attribute(TrackClips{&TypeOf<SubtitleClipAsset>()});
}

void SubtitleTrack::ShowSubtitles(bool show) {
    for (const Ref<BaseSubtitleClipBehaviour>& behaviour : _behaviours) {
        if (behaviour)
            behaviour->SetEnabled(show);
    }
}

Own<PlayableBehaviour> SubtitleTrack::CreatePlayable(SceneObject& owner, TimelineClip& clip) {
    Own<PlayableBehaviour> playable = TimelineTrack::CreatePlayable(owner, clip);
    // Drops references whose behaviours are gone, so the list does not grow with each playback.
    // The caller owns the new one; the track only refers to it.
    std::erase_if(_behaviours, [](const Ref<BaseSubtitleClipBehaviour>& behaviour) { return !behaviour; });
    _behaviours.emplace_back(playable.As<BaseSubtitleClipBehaviour>());
    return playable;
}

} // namespace BrindleTools
