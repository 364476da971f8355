#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/Condition.h"
#include "game/flow/conditions/QuimbleCondition.h"
#include "game/world/utility/MathUtility.h"

namespace Tarn {

/// One line of chatter. Content may write it as just its text, which then weighs 1.
class PassiveDialogTextEntry final : public IWeightedListEntry {
    REFLECTED(PassiveDialogTextEntry);

public:
    TextLocalizationReference text;

    int weight() const override { return _weight; }

private:
    int _weight = 0;
};

/// Lines that any creature may say while a condition holds for the game.
class PassiveDialogOption final : public Object {
    REFLECTED(PassiveDialogOption, Object);

public:
    Shared<Condition> condition;
    std::vector<PassiveDialogTextEntry> textEntryList;

    /// Whether it has lines, and its condition, if any, holds now.
    bool IsValid() const;
};

/// Lines that a creature may say while a condition holds for it.
class PassiveDialogQuimbleOption final : public Object {
    REFLECTED(PassiveDialogQuimbleOption, Object);

public:
    Shared<Conditions::QuimbleCondition> condition;
    std::vector<PassiveDialogTextEntry> textEntryList;

    /// Whether it has lines, and its condition, if any, holds for that creature now.
    bool IsValidFor(Quimble& quimble) const;
};

using PassiveDialogOptions = std::vector<Shared<PassiveDialogOption>>;
using PassiveDialogQuimbleOptions = std::vector<Shared<PassiveDialogQuimbleOption>>;

class PassiveDialogueOptionsList final : public Asset {
    REFLECTED(PassiveDialogueOptionsList, Asset);

public:
    PassiveDialogOptions options;
};

class PassiveDialogueQuimbleOptionsList final : public Asset {
    REFLECTED(PassiveDialogueQuimbleOptionsList, Asset);

public:
    PassiveDialogQuimbleOptions options;

    /// For designers: draws a thousand of its lines, whatever their conditions, and logs how often each came.
    void Roll() const;
};

} // namespace Tarn
