#pragma once

#include "engine/core/Json.h"
#include "sdk/Prelude.h"

namespace Vantle {

/// A telemetry event. The standard ones, which every game sends, follow.
class InGameEvent {
public:
    virtual ~InGameEvent() = default;

    /// It travels beside the JSON, never in it.
    const std::string& name() const { return _name; }
    /// The payload as one object, without the members that are none.
    virtual std::string ToJson() const;

protected:
    explicit InGameEvent(std::string name) : _name(std::move(name)) {}

    /// The members in their order.
    virtual Json::Members payload() const { return {}; }
    static Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

private:
    std::string _name;
};

/// An event whose JSON is sent as it is given.
struct Custom : InGameEvent {
    Custom(std::string name, std::string json) : InGameEvent(std::move(name)), json(std::move(json)) {}
    std::string ToJson() const override { return json; }

    std::string json;
};

struct NewGameStart : InGameEvent {
    NewGameStart() : InGameEvent("game.inGame.NewGameStart") {}
};

struct FirstTimeUserExperienceStart : InGameEvent {
    FirstTimeUserExperienceStart() : InGameEvent("game.inGame.FTUEStart") {}
};

struct FirstTimeUserExperienceComplete : InGameEvent {
    FirstTimeUserExperienceComplete() : InGameEvent("game.inGame.FTUEComplete") {}
};

struct FirstTimeUserExperienceStepComplete : InGameEvent {
    FirstTimeUserExperienceStepComplete() : InGameEvent("game.inGame.FTUEStepComplete") {}

    double stepNumber = 0;
    std::optional<std::string> stepName;
    std::optional<std::string> stepDesc;

private:
    Json::Members payload() const override;
};

struct ProgressCheckpointComplete : InGameEvent {
    ProgressCheckpointComplete() : InGameEvent("game.inGame.ProgressCheckpointComplete") {}

    double checkpointNumber = 0;
    std::optional<std::string> checkpointName;
    std::optional<std::string> checkpointType;
    std::optional<std::string> checkpointDesc;

private:
    Json::Members payload() const override;
};

struct GameComplete : InGameEvent {
    GameComplete() : InGameEvent("game.inGame.GameComplete") {}
};

} // namespace Vantle
