/*
 * Implements dialogue lines, choices and options as objects that carry an id and a list of
 * attached data. Setup and Teardown run over that data in list order, and a choice then passes
 * them on to its options. The data also steers behaviour: an option finds its condition through
 * GetComponentData to tell whether it is available.
 */
#include "framework/dialogue/LoadedDialogue.h"

#include "engine/audio/AudioClip.h"
#include "framework/dialogue/DialogueObjectData.h"

#include <algorithm>

namespace BrindleTools {
namespace {

constexpr float kCharactersReadPerSecond = 20;
constexpr float kShortestReadingTime = 2;

} // namespace

DESCRIBE(LoadedDialogueObject) {}

LoadedDialogueObject::LoadedDialogueObject(std::string id, DialogueData data)
    : _id(std::move(id)), _data(std::move(data)) {
    // Nulls are dropped once here, which lets GetComponentData, Setup and Teardown dereference
    // every item without a check.
    std::erase_if(_data, [](const Shared<DialogueObjectData>& item) { return !item; });
}

DialogueObjectData* LoadedDialogueObject::GetComponentData(const Type& type) const {
    for (const Shared<DialogueObjectData>& item : _data) {
        // The template overload casts the result statically, so this test is what makes that cast
        // valid.
        if (item->runtimeType().IsA(type))
            return item.Get();
    }
    return nullptr;
}

void LoadedDialogueObject::Setup() {
    for (const Shared<DialogueObjectData>& item : _data)
        item->Setup();
}

void LoadedDialogueObject::Teardown() {
    for (const Shared<DialogueObjectData>& item : _data)
        item->Teardown();
}

DESCRIBE(LoadedDialogueLine) {}

LoadedDialogueLine::LoadedDialogueLine(std::string id, CharacterReference character, std::string text,
                                       DialogueData data, std::optional<Color> color, Ref<AudioClip> clip,
                                       float clipLength)
    : LoadedDialogueObject(std::move(id), std::move(data)),
      _character(std::move(character)),
      _localizedText(std::move(text)),
      _color(color.value_or(Color::white)),
      _localizedAudioClip(clip),
      _clipLength(clipLength) {}

// Delegating without a clip or length leaves both unset, so recommendedDuration falls back to
// reading time for raw audio. The bytes are copied, so the span need only last for this call.
LoadedDialogueLine::LoadedDialogueLine(std::string id, CharacterReference character, std::string text,
                                       DialogueData data, std::optional<Color> color,
                                       std::span<const std::uint8_t> audioBytes)
    : LoadedDialogueLine(std::move(id), std::move(character), std::move(text), std::move(data), color) {
    _binaryAudio.assign(audioBytes.begin(), audioBytes.end());
}

float LoadedDialogueLine::recommendedDuration() const {
    if (_localizedAudioClip)
        return _localizedAudioClip->length();
    // A length passed in without its clip is used before any estimate; 0 or less means that none
    // is known.
    if (_clipLength > 0)
        return _clipLength;
    const auto characterCount = static_cast<float>(Strings::Length(_localizedText));
    // At 20 characters a second, 100 characters give 5 seconds, while 30 would give 1.5 and are
    // raised to the minimum of 2.
    return std::max(characterCount / kCharactersReadPerSecond, kShortestReadingTime);
}

DESCRIBE(LoadedDialogueOption) {}

bool LoadedDialogueOption::isAvailable() const {
    const auto* condition = GetComponentData<OptionConditionData>();
    // The condition is asked anew on each call, so the answer can change while a choice is open.
    return !condition || condition->conditionPassed();
}

DESCRIBE(LoadedDialogueChoice) {}

// Options must hold no null, since FindOption, Setup and Teardown dereference them and only the
// data list is filtered.
LoadedDialogueChoice::LoadedDialogueChoice(std::string id, float timer, bool immediateInterrupt, Options options,
                                           DialogueData data)
    : LoadedDialogueObject(std::move(id), std::move(data)),
      _timer(timer),
      _immediateInterrupt(immediateInterrupt),
      _options(std::move(options)) {}

Shared<LoadedDialogueOption> LoadedDialogueChoice::FindOption(std::string_view optionId) const {
    const auto found = std::ranges::find(_options, optionId, &LoadedDialogueOption::id);
    return found == _options.end() ? nullptr : *found;
}

void LoadedDialogueChoice::Setup() {
    LoadedDialogueObject::Setup();
    for (const Shared<LoadedDialogueOption>& option : _options)
        option->Setup();
}

void LoadedDialogueChoice::Teardown() {
    LoadedDialogueObject::Teardown();
    for (const Shared<LoadedDialogueOption>& option : _options)
        option->Teardown();
}

} // namespace BrindleTools
