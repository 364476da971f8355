/*
 * Carries a subtitle from a timeline clip to a label on screen. The clip's asset creates a
 * behaviour bound to the controller on the owner object. Play and pause of that behaviour then go
 * through the controller to the label, which switches its whole scene object on and off.
 */
#include "game/flow/video/VideoSubtitleTrack.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/RunningGame.h"

namespace Tarn {

DESCRIBE(VideoSubtitle) {
    type.Field("_subtitleText", &VideoSubtitle::_subtitleText);
}

void VideoSubtitle::ShowSubtitle(std::string_view text) {
    _subtitleText->setText(text);
    sceneObject().SetActive(true);
}

void VideoSubtitle::HideSubtitle() {
    sceneObject().SetActive(false);
}

DESCRIBE(VideoSubtitleController) {
    type.PublicField("videoSubtitle", &VideoSubtitleController::videoSubtitle);
}

void VideoSubtitleController::ShowSubtitle(std::string_view subtitleText) {
    const Ref<IDialogueService> dialogue = RunningGame::FindService<IDialogueService>();
    // The setting is read at each showing, so a change counts from the next subtitle on. Without a
    // dialogue service nothing is shown.
    if (dialogue && dialogue->subtitlesEnabled())
        videoSubtitle->ShowSubtitle(subtitleText);
}

void VideoSubtitleController::HideSubtitle() {
    // Hiding doesn't ask for the setting, so a label that is already up still goes away after
    // subtitles are turned off.
    if (videoSubtitle)
        videoSubtitle->HideSubtitle();
}

DESCRIBE(VideoSubtitleBehaviour) {}

void VideoSubtitleBehaviour::OnBehaviourPlay() {
    if (subtitleController)
        subtitleController->ShowSubtitle(subtitleText);
}

void VideoSubtitleBehaviour::OnBehaviourPause() {
    if (subtitleController)
        subtitleController->HideSubtitle();
}

DESCRIBE(VideoSubtitleAsset) {
    type.PublicField("subtitleText", &VideoSubtitleAsset::subtitleText);
}

Own<PlayableBehaviour> VideoSubtitleAsset::CreatePlayable(SceneObject& owner) {
    auto* controller = owner.GetComponent<VideoSubtitleController>();
    if (!controller) {
        Log::Error("VideoSubtitleAsset.GetSubtitleController(): No VideoSubtitleController component found on " +
                       owner.name(),
                   &owner);
        return nullptr;
    }
    Own<VideoSubtitleBehaviour> behaviour = Make<VideoSubtitleBehaviour>();
    behaviour->subtitleController = controller;
    // The text is resolved once, at creation; a later change of language doesn't reach this
    // behaviour.
    behaviour->ConfigureSubtitleBehavior(subtitleText);
    return behaviour;
}

DESCRIBE(VideoSubtitleTrack) {
    type.Attribute(TrackClips{&TypeOf<VideoSubtitleAsset>()});
}

} // namespace Tarn
