#pragma once

#include "framework/dialogue/Speaker.h"
#include "game/Prelude.h"

namespace Tarn {

class ConsoleTextBox;

/// Writes its character's lines into the console. It speaks until the player has advanced past the line.
class ConsoleSpeaker final : public Speaker {
    REFLECTED(ConsoleSpeaker, Speaker);

public:
    bool isSpeaking() const override;
    /// Also while its line waits for its turn.
    bool isTyping() const;

    /// Whether its next lines complete without a tap.
    bool autoAdvance() const { return _autoAdvance; }
    void setAutoAdvance(bool autoAdvance) { _autoAdvance = autoAdvance; }

    /// Completes the console's current line, whoever wrote it.
    void SkipCurrentLine();

private:
    void SpeakInternal(bool playWhilePaused) override;

    Ref<ConsoleTextBox> _console;

    int _consoleIndex = -1;
    bool _autoAdvance = false;
};

} // namespace Tarn
