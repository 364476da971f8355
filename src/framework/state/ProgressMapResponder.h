#pragma once

#include "engine/assets/Serialization.h"
#include "framework/core/GraphPlayer.h"
#include "framework/scene/GameEventReference.h"
#include "framework/state/ProgressMap.h"
#include "framework/state/ProgressStateCondition.h"

#include <deque>

namespace BrindleTools {

/// When a responder or a conditional acts. These are flags.
enum class ProgressMapResponderTriggerType {
    OnBeginScene = 1,
    OnProgressMapStateChange = 2,
    OnEvent = 4,
};

constexpr bool HasAny(ProgressMapResponderTriggerType flags, ProgressMapResponderTriggerType wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

/// What a responder does in one state. Each kind of responder derives a record of its own.
class ProgressMapResponderData {
    REFLECTED(ProgressMapResponderData);

public:
    const std::string& progressStateName() const { return _progressStateName; }
    void setProgressStateName(std::string name) { _progressStateName = std::move(name); }
    BTID progressStateId() const { return BTID::ConvertLegacyId(_progressStateId, _progressStateNid); }
    void setProgressStateId(BTID stateId);
    bool isUsed() const { return _isUsed; }
    void setIsUsed(bool isUsed) { _isUsed = isUsed; }
    /// Whether the map has the state.
    bool isValid() const { return _isValid; }
    void setIsValid(bool isValid) { _isValid = isValid; }

private:
    std::string _progressStateName;
    /// The older form of the state's id, a text to hash.
    mutable std::string _progressStateId;
    mutable BTID _progressStateNid = BTID::invalid;
    bool _isUsed = true;
    bool _isValid = false;
};

/// A behaviour that follows one progress map.
class ProgressMapPlayer : public GraphPlayer<ProgressMap, ProgressMapGraph> {
    REFLECTED(ProgressMapPlayer, GraphPlayer<ProgressMap, ProgressMapGraph>);

protected:
    virtual void BWBeginScene() = 0;
    virtual void BWEndScene(bool unload) = 0;
    virtual void BWOnEnable() = 0;
    virtual void BWOnDisable() = 0;
};

/// All of a responder that does not depend on its kind of record.
class ProgressMapResponderBase : public ProgressMapPlayer {
    REFLECTED(ProgressMapResponderBase, ProgressMapPlayer);

public:
    using TriggerType = ProgressMapResponderTriggerType;

    static constexpr std::string_view debugHeader = "[ProgressMapResponder]";

    /// For designers.
    virtual std::string_view description() const = 0;

    bool IsTriggerTypeEnabled(TriggerType triggerType) const { return HasAny(_triggerType, triggerType); }
    /// Acts on that state's record, if it is used and the additional conditions hold.
    void InitializeForState(BTID stateId);

protected:
    virtual void OnBeginScene();

    /// Gives each state of the map a record. It runs as the responder wakes.
    void ValidateInternal() override;
    void BWAwakeInternal() override { ValidateInternal(); }
    void BWDelayedStart();
    void BWBeginScene() override { OnBeginScene(); }
    void BWEndScene(bool) override {}
    void BWOnEnable() override;
    void BWOnDisable() override;

    TriggerType _triggerType = TriggerType::OnBeginScene;

private:
    using Records = std::vector<ProgressMapResponderData*>;

    virtual Records records() = 0;
    virtual Instance AddRecord() = 0;
    virtual void ClearRecords() = 0;
    virtual void ActOn(ProgressMapResponderData& record) = 0;
    virtual void ValidateRecord(ProgressMapResponderData& record) = 0;

    static void Read(ProgressMapResponderBase& responder, const Json& json, FieldReader& reader);
    void ReadRecord(const Json::Member& state, FieldReader& reader);

    /// Empty for good when two records name one state.
    const OrderedMap<BTID, ProgressMapResponderData*>& responderDataLookup();
    void OnEnterState(Object* sender, const ProgressEventArgs& args);
    void OnTriggerEvent(Object* sender, const GameEventArgs& args);

    Own<ProgressStateConditionCollection> _additionalProgressConditions = Make<ProgressStateConditionCollection>();
    GameEventReferenceCollection _events;
    /// These two are found by the delayed start.
    Ref<ProgressMap> _progressMap;
    Ref<ProgressManager> _progressManager;
    std::optional<OrderedMap<BTID, ProgressMapResponderData*>> _responderDataLookup;
    bool _isListening = false;
};

/// Makes a scene follow the story: it has a record for each state of its map, and acts on that of the map's current
/// state when its scene begins, when the state changes or when one of its events fires.
template <std::derived_from<ProgressMapResponderData> T>
class ProgressMapResponder : public ProgressMapResponderBase {
    REFLECTED_TEMPLATE(ProgressMapResponder, ProgressMapResponderBase) {
        type.Field("_responderData", &ProgressMapResponder::_responderData);
    }

protected:
    virtual void InitializeWithProgressData(T& responderData) = 0;
    /// For each record whose state exists.
    virtual void OnValidateResponderData(T&) {}

private:
    std::vector<ProgressMapResponderData*> records() final {
        std::vector<ProgressMapResponderData*> all;
        for (T& record : _responderData)
            all.push_back(&record);
        return all;
    }
    Instance AddRecord() final { return Instance::Of(_responderData.emplace_back()); }
    void ClearRecords() final { _responderData.clear(); }
    void ActOn(ProgressMapResponderData& record) final { InitializeWithProgressData(static_cast<T&>(record)); }
    void ValidateRecord(ProgressMapResponderData& record) final { OnValidateResponderData(static_cast<T&>(record)); }

    /// A record stays where it is when others are added.
    std::deque<T> _responderData;
};

} // namespace BrindleTools
