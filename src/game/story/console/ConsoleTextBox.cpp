/*
 * Shows logged lines one at a time in a console panel that opens for them and closes after the
 * last. `LogText` queues a line, `ProcessTextQueue` turns the oldest one into a line object, and
 * that line's completion brings on the next or, when none is left and no choice is open, a delayed
 * hide. Two counters tie this together: one rises as lines are queued, the other as they are
 * shown, so an index tells whether its line is over. Meanwhile a timer flashes a random image now
 * and then.
 */
#include "game/story/console/ConsoleTextBox.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/core/CollectionExtensions.h"
#include "framework/core/RandomHelper.h"
#include "framework/dialogue/ChoiceManager.h"
#include "framework/instancing/RunningGame.h"
#include "game/ui/pip/PipFrameManager.h"
#include "game/world/input/InputManager.h"

namespace Tarn {
namespace {

constexpr int kFlashFrames = 4;

} // namespace

DESCRIBE(ConsoleTextBox) {
    type.Field("_logParent", &ConsoleTextBox::_logParent)
        .Field("_textEntryTemplate", &ConsoleTextBox::_textEntryTemplate)
        .Field("_consoleEffectsAnimator", &ConsoleTextBox::_consoleEffectsAnimator)
        .Field("_consoleImages", &ConsoleTextBox::_consoleImages)
        .Field("_onConsoleTextAdded", &ConsoleTextBox::_onConsoleTextAdded)
        .Field("_consoleHeightDefault", &ConsoleTextBox::_consoleHeightDefault)
        .Field("_consoleHeightBig", &ConsoleTextBox::_consoleHeightBig)
        .Field("_consoleSizer", &ConsoleTextBox::_consoleSizer)
        .Field("_consoleSizeTweenSettings", &ConsoleTextBox::_consoleSizeTweenSettings)
        .Field("_windowShowTimerMax", &ConsoleTextBox::_windowShowTimerMax)
        .Field("_windowShowTimerMin", &ConsoleTextBox::_windowShowTimerMin);
}

int ConsoleTextBox::LogText(std::string text, bool autoAdvance, float speed) {
    SetVisible(true);
    // Breaks are removed, not replaced by spaces, so words on either side of one run together.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    _textQueue.push_back({std::move(text), autoAdvance, speed});
    // Taken first, as a listener of the line's beginning may log another.
    const int index = ++_topMessageIndex;
    // With a line already active, the new one waits for `OnCurrentTextLineComplete` to fetch it.
    if (!hasActiveLine())
        ProcessTextQueue();
    return index;
}

bool ConsoleTextBox::IsMessagePending(int index) const {
    // With message 3 on screen, 3 and 5 are pending and 2 is over. Once no line is active, nothing
    // is pending.
    return index >= 0 && index >= _currentMessageIndex && hasActiveLine();
}

void ConsoleTextBox::ClearTextLines() {
    // The line lasts until the frame ends, and must not bring on another meanwhile.
    if (const Ref<ConsoleTextBoxLine> line = std::exchange(_currentTextBox, nullptr))
        line->onComplete.Remove(this, &ConsoleTextBox::OnCurrentTextLineComplete);
    // Takes the earlier lines too, which were only told to fade.
    for (const Ref<Transform>& line : _logParent->transform().children())
        Destroy(line->sceneObject());
}

void ConsoleTextBox::SetSize(bool bigSize, bool animate) {
    SetSize(bigSize ? _consoleHeightBig : _consoleHeightDefault, animate);
}

void ConsoleTextBox::SetSize(float height, bool animate) {
    // A tween still running would go on overwriting the new size.
    _consoleHeightTween.Stop();
    const Vector2 size(_consoleSizer->sizeDelta().x, height);
    if (animate)
        _consoleHeightTween = Tweens::Size(*_consoleSizer, size, _consoleSizeTweenSettings);
    else
        _consoleSizer->setSizeDelta(size);
}

void ConsoleTextBox::SetVisible(bool visible) {
    // Drops a hide that is waiting for its delay, so the console does not close on a line that has
    // just come.
    if (visible)
        StopRoutine(std::exchange(_hideCoroutine, nullptr));
    BaseUIPanel::SetVisible(visible);
}

void ConsoleTextBox::OnStart() {
    HideImages();
    // A script may have begun to talk in the frame in which the UI was made.
    if (!_currentTextBox)
        _uiCanvas->setEnabled(false);
    ResetFlashTimer();
    if (const Ref<PipFrameManager> pip = RunningGame::FindManager<PipFrameManager>())
        pip->onPipHidden.Add(this, &ConsoleTextBox::Hide);
}

void ConsoleTextBox::OnUpdate() {
    _windowShowTimer -= Time::deltaTime();
    if (_windowShowTimer > 0)
        return;
    ResetFlashTimer();
    StartRoutine(IEShowRandomConsole());
}

void ConsoleTextBox::OnBecomeVisible() {
    StopRoutine(std::exchange(_hideCoroutine, nullptr));
    if (const Ref<InputManager> input = RunningGame::FindManager<InputManager>()) {
        // Removed first so that a repeated call leaves one subscription; two would pass each tap
        // on twice.
        input->onTouchAnywhere.Remove(this, &ConsoleTextBox::OnTap);
        input->onTouchAnywhere.Add(this, &ConsoleTextBox::OnTap);
    }
    _consoleEffectsAnimator->SetBool("IsOn", true);
}

void ConsoleTextBox::OnCloseAnimationStarted() {
    HideImages();
    _consoleEffectsAnimator->SetBool("IsOn", false);
}

void ConsoleTextBox::OnBecomeHidden() {
    if (const Ref<InputManager> input = RunningGame::FindManager<InputManager>())
        input->onTouchAnywhere.Remove(this, &ConsoleTextBox::OnTap);
    // Only now, so that the text stays in view during the close animation.
    ClearTextLines();
}

void ConsoleTextBox::OnDestroy() {
    // Undoes the subscription of `OnStart`, so that the pip manager does not call a console that
    // is gone.
    if (const Ref<PipFrameManager> pip = RunningGame::FindManager<PipFrameManager>())
        pip->onPipHidden.Remove(this, &ConsoleTextBox::Hide);
}

void ConsoleTextBox::ProcessTextQueue() {
    if (_currentTextBox)
        _currentTextBox->Fade();
    // Rises once for each line taken from the queue, as `_topMessageIndex` does for each one
    // added, so both number a line alike. The queue must not be empty here; both callers see to
    // that.
    ++_currentMessageIndex;
    _currentTextBox = &Instantiate(*_textEntryTemplate, &_logParent->transform());

    const TextQueueBlob next = ListExtensions::RemoveFirst(_textQueue);
    _currentTextBox->Show(next.text, true, next.textSpeed, next.autoAdvance);
    _currentTextBox->onComplete.Add(this, &ConsoleTextBox::OnCurrentTextLineComplete);
    // Last, when the line is current and off the queue, since a listener may log another line.
    _onConsoleTextAdded.Fire();
}

void ConsoleTextBox::OnCurrentTextLineComplete() {
    if (!_textQueue.empty())
        return ProcessTextQueue();

    const Ref<ChoiceManager> choices = RunningGame::FindManager<ChoiceManager>();
    // An open choice keeps the console up. Otherwise the delay leaves time to read, and a line
    // logged in it cancels the hide.
    if (!choices || !choices->isChoiceAvailable())
        _hideCoroutine = StartRoutine(IEHideConsole(ON_COMPLETE_HIDE_DELAY_TIME));
}

void ConsoleTextBox::OnTap(Vector2) {
    if (_currentTextBox)
        _currentTextBox->OnTap();
}

Routine ConsoleTextBox::IEHideConsole(float delay) {
    if (delay > 0)
        co_yield Delay{delay};
    Hide();
}

void ConsoleTextBox::ResetFlashTimer() {
    _windowShowTimer = Random::Range(_windowShowTimerMin, _windowShowTimerMax);
}

void ConsoleTextBox::HideImages() {
    for (const Ref<UIImage>& image : _consoleImages)
        image->setEnabled(false);
}

Routine ConsoleTextBox::IEShowRandomConsole() {
    const Ref<UIImage> image = RandomHelper::GetRandomElement(_consoleImages);
    if (!image)
        co_return;
    image->setEnabled(true);
    // The image is switched off again after this many ends of frame, whatever the frame rate.
    for (int frame = 0; frame < kFlashFrames; ++frame)
        co_yield EndOfFrame{};
    image->setEnabled(false);
}

} // namespace Tarn
