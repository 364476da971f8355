#pragma once

// Lines, choices and options in the language in which their package was loaded. Each is held in a `Shared`.

#include "engine/core/Describe.h"
#include "engine/math/Color.h"
#include "framework/scene/CharacterReference.h"

#include <optional>
#include <span>

namespace Engine {
class AudioClip;
}

namespace BrindleTools {

class DialogueObjectData;

using DialogueData = std::vector<Shared<DialogueObjectData>>;

class LoadedDialogueObject : public Object {
    REFLECTED(LoadedDialogueObject, Object);

public:
    const std::string& id() const { return _id; }

    /// The first of its data that is of that class, or null.
    DialogueObjectData* GetComponentData(const Type& type) const;
    template <class T>
    T* GetComponentData() const {
        return static_cast<T*>(GetComponentData(TypeOf<T>()));
    }

    /// Of its data.
    virtual void Setup();
    virtual void Teardown();

protected:
    LoadedDialogueObject(std::string id, DialogueData data);

private:
    std::string _id;
    DialogueData _data;
};

class LoadedDialogueLine final : public LoadedDialogueObject {
    REFLECTED(LoadedDialogueLine, LoadedDialogueObject);

public:
    /// Without a colour it is white.
    LoadedDialogueLine(std::string id, CharacterReference character, std::string text, DialogueData data = {},
                       std::optional<Color> color = {}, Ref<AudioClip> clip = {}, float clipLength = 0);
    /// With a copy of raw audio in place of a clip.
    LoadedDialogueLine(std::string id, CharacterReference character, std::string text, DialogueData data,
                       std::optional<Color> color, std::span<const std::uint8_t> audioBytes);

    const CharacterReference& character() const { return _character; }
    const std::string& localizedText() const { return _localizedText; }
    Color color() const { return _color; }
    AudioClip* localizedAudioClip() const { return _localizedAudioClip.Get(); }
    /// Null without raw audio.
    const std::uint8_t* binaryAudioData() const { return _binaryAudio.empty() ? nullptr : _binaryAudio.data(); }
    std::uint32_t binaryAudioDataLength() const { return static_cast<std::uint32_t>(_binaryAudio.size()); }

    /// In seconds: as long as its clip, or else as reading it takes.
    float recommendedDuration() const;

private:
    CharacterReference _character;
    std::string _localizedText;
    Color _color;
    Ref<AudioClip> _localizedAudioClip;
    float _clipLength = 0;
    std::vector<std::uint8_t> _binaryAudio;
};

class LoadedDialogueOption final : public LoadedDialogueObject {
    REFLECTED(LoadedDialogueOption, LoadedDialogueObject);

public:
    LoadedDialogueOption(std::string id, std::string text, DialogueData data = {})
        : LoadedDialogueObject(std::move(id), std::move(data)), _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    /// False while it has a condition that fails.
    bool isAvailable() const;

private:
    std::string _text;
};

class LoadedDialogueChoice final : public LoadedDialogueObject {
    REFLECTED(LoadedDialogueChoice, LoadedDialogueObject);

public:
    using Options = std::vector<Shared<LoadedDialogueOption>>;

    LoadedDialogueChoice(std::string id, float timer, bool immediateInterrupt, Options options, DialogueData data = {});

    /// Seconds until it is made silently; 0 for no limit.
    float timer() const { return _timer; }
    /// Whether a pick cuts short what plays while it is open.
    bool immediateInterrupt() const { return _immediateInterrupt; }
    /// All of them, also those that are not available.
    const Options& options() const { return _options; }
    /// Empty when it has none with that id.
    Shared<LoadedDialogueOption> FindOption(std::string_view optionId) const;

    /// These reach its options too.
    void Setup() override;
    void Teardown() override;

private:
    float _timer = 0;
    bool _immediateInterrupt = false;
    Options _options;
};

} // namespace BrindleTools
