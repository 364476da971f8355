/*
 * Runs the UI's step in the layout phase: canvases are fitted first, then changed texts are
 * announced and dirty layouts rebuilt in turn, until both queues are empty or the rounds run out.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

/// A layout can change texts and sizes in turn. What has not settled by then waits for the next frame.
constexpr int kMaxRounds = 4;

} // namespace

DESCRIBE(CanvasSystem) {}

CanvasSystem::CanvasSystem() {
    RunIn(Phase::Layout, {this, &CanvasSystem::Flush});
}

void CanvasSystem::Flush() {
    // A handler that calls this during a flush returns at once.
    if (std::exchange(_isFlushing, true))
        return;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        Guarded(&canvas, [&canvas] { canvas.FitToScreen(); });
    }
    for (int round = 0; round < kMaxRounds && !(changedTexts.empty() && dirtyLayouts.empty()); ++round) {
        AnnounceTexts();
        Layout::RebuildDirty();
    }
    _isFlushing = false;
}

void CanvasSystem::AnnounceTexts() {
    // Texts that handlers add during the loop land behind this count and wait for the next round.
    const std::ptrdiff_t count = std::ssize(changedTexts);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        Text* text = changedTexts[i].Get();
        // Unmarked before the event, so that a handler's change can queue the text again.
        if (text && std::exchange(text->_isChangeQueued, false) && text->isActiveAndEnabled())
            Guarded(text, [&] { onTextChanged.Fire(*text); });
    }
    changedTexts.erase(changedTexts.begin(), changedTexts.begin() + count);
}

} // namespace Engine
