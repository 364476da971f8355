/*
 * Logs the character's line to the console and keeps the index that comes back, by which it later
 * asks whether that line is still pending or being typed.
 */
#include "game/story/console/ConsoleSpeaker.h"

#include "game/story/console/ConsoleTextBox.h"

namespace Tarn {

DESCRIBE(ConsoleSpeaker) {
    type.Field("_console", &ConsoleSpeaker::_console);
}

bool ConsoleSpeaker::isSpeaking() const {
    // Before the first line the index is -1, which is never pending.
    return _console && _console->IsMessagePending(_consoleIndex);
}

bool ConsoleSpeaker::isTyping() const {
    if (_console->currentMessageIndex() != _consoleIndex)
        return true;
    const Ref<ConsoleTextBoxLine> line = _console->currentTextBox();
    return line && line->animating();
}

void ConsoleSpeaker::SkipCurrentLine() {
    if (const Ref<ConsoleTextBoxLine> line = _console->currentTextBox())
        line->Complete();
}

void ConsoleSpeaker::SpeakInternal(bool) {
    const std::string text = "> " + currentDialogueLine()->localizedText();
    _consoleIndex = _console->LogText(text, _autoAdvance, ConsoleTextBox::DEFAULT_SPEED);
}

} // namespace Tarn
