/*
 * Declares the responders that turn progress on a map into effects, with the data struct that each
 * one reads. A responder derives from `ProgressMapResponder` with its struct as the argument and
 * overrides `InitializeWithProgressData`, which receives the filled-in struct by reference. The
 * structs hold what content sets, and the responders among them add no fields of their own. The
 * exception is the last class, which derives from `BrindleScriptResponder`, has its settings as
 * members and drives the progress map instead of answering it.
 */
#pragma once

#include "framework/scene/TriggerAction.h"
#include "framework/script/library/ScriptResponders.h"
#include "framework/state/ProgressMapResponder.h"
#include "framework/state/ProgressStateReference.h"

namespace BrindleTools {

// Declaring these two is enough here, as the header just holds references to them; the source that
// calls their methods includes the full types.
class BrindleScriptPlayer;
class CheckpointBehaviour;

/// An object to switch. Content may write its path, with a "!" before it for off.
class ActivationData {
    REFLECTED(ActivationData);

public:
    Ref<SceneObject> targetObject() const { return _targetObject; }
    bool isActive() const { return _isActive; }

private:
    // May be empty, in which case the entry has no effect.
    Ref<SceneObject> _targetObject;
    // Starts as true, so an entry that names just its object switches it on.
    bool _isActive = true;
};

struct ActivationResponderData : ProgressMapResponderData {
    REFLECTED(ActivationResponderData, ProgressMapResponderData);

    std::vector<ActivationData> activationData;
};

class ActivationProgressMapResponder final : public ProgressMapResponder<ActivationResponderData> {
    REFLECTED(ActivationProgressMapResponder, ProgressMapResponder<ActivationResponderData>);

public:
    std::string_view description() const override;

private:
    void InitializeWithProgressData(ActivationResponderData& responderData) override;
};

struct EventResponderData : ProgressMapResponderData {
    REFLECTED(EventResponderData, ProgressMapResponderData);

    GameEventReferenceCollection events;
};

class EventProgressMapResponder final : public ProgressMapResponder<EventResponderData> {
    REFLECTED(EventProgressMapResponder, ProgressMapResponder<EventResponderData>);

public:
    std::string_view description() const override;

private:
    void InitializeWithProgressData(EventResponderData& responderData) override;
};

struct BrindleScriptResponderData : ProgressMapResponderData {
    REFLECTED(BrindleScriptResponderData, ProgressMapResponderData);

    // Begun in this order; empty references are allowed.
    std::vector<Ref<BrindleScriptPlayer>> brindleScripts;
};

class BrindleScriptProgressMapResponder final : public ProgressMapResponder<BrindleScriptResponderData> {
    REFLECTED(BrindleScriptProgressMapResponder, ProgressMapResponder<BrindleScriptResponderData>);

public:
    std::string_view description() const override;

private:
    void InitializeWithProgressData(BrindleScriptResponderData& responderData) override;
};

struct ProgressMapActionData : ProgressMapResponderData {
    REFLECTED(ProgressMapActionData, ProgressMapResponderData);

    TriggerActions actions;
};

class ProgressMapActionResponder final : public ProgressMapResponder<ProgressMapActionData> {
    REFLECTED(ProgressMapActionResponder, ProgressMapResponder<ProgressMapActionData>);

public:
    std::string_view description() const override;

private:
    void InitializeWithProgressData(ProgressMapActionData& responderData) override;
};

struct SaveResponderData : ProgressMapResponderData {
    REFLECTED(SaveResponderData, ProgressMapResponderData);

    // Optional, but it also decides whether there is a save: left empty, the responder does
    // nothing.
    Ref<CheckpointBehaviour> checkpointBehaviour;
};

/// Sets a checkpoint and saves. It refuses to do that when its scene begins.
class SaveProgressMapResponder final : public ProgressMapResponder<SaveResponderData> {
    REFLECTED(SaveProgressMapResponder, ProgressMapResponder<SaveResponderData>);

public:
    std::string_view description() const override;

private:
    void InitializeWithProgressData(SaveResponderData& responderData) override;
    // Takes `OnBeginScene` out of the trigger mask and logs a warning if it was set, leaving the
    // other triggers as they are.
    void OnValidateResponderData(SaveResponderData& responderData) override;
};

/// Moves a map to a state whenever its player begins a script; with `_addAsCondition` the player begins none once the
/// map has been there. Obsolete: designers use `BrindleScriptActionResponder`.
class AdvanceProgressBrindleScriptResponder final : public BrindleScriptResponder {
    REFLECTED(AdvanceProgressBrindleScriptResponder, BrindleScriptResponder);

    void BWDelayedStart() override;
    void OnPlayerStartedInternal() override;

    // Serves both as the state to move to and as the one that the added condition asks about.
    ProgressStateReference _progressStateOnStart;
    bool _addAsCondition = false;
    // Looked up in `BWDelayedStart`; null until then, and also afterwards if there are no
    // managers.
    Ref<ProgressManager> _progressManager;
};

} // namespace BrindleTools
