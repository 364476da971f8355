/*
 * Lets game code work with remote controllers through two abstract classes, one for a single
 * controller and one for the whole set. Input and changes come in through public event members,
 * which an implementation inherits and raises on the same object that the game subscribes to.
 * Orders go the other way as virtual calls that return a task, so their outcome is known only once
 * the task has finished.
 */
#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "engine/core/Tasks.h"
#include "sdk/api/InputEvents.h"
#include "sdk/api/LatencyMeasurement.h"
#include "sdk/api/VantleResult.h"

namespace Vantle {

/// A remote controller, such as a phone that steers the game on a television.
class IController {
public:
    virtual ~IController() = default;

    ConcurrentEvent<const std::string&> onMessageStringReceived;
    ConcurrentEvent<const std::vector<std::uint8_t>&> onMessageBytesReceived;
    ConcurrentEvent<const GamepadInputEvent&> onGamepadInputEventReceived;
    ConcurrentEvent<const KeyboardInputEvent&> onKeyboardInputEventReceived;
    ConcurrentEvent<const MouseInputEvent&> onMouseInputEventReceived;
    ConcurrentEvent<const RawInputEvent&> onRawInputEventReceived;
    // Passes the controller itself, so one handler can serve several controllers and tell them
    // apart.
    ConcurrentEvent<IController&> onChanged;

    virtual bool isActive() const = 0;
    // None is a different answer from a measurement whose value is negative, so a caller has to
    // allow for both.
    virtual std::optional<LatencyMeasurement> GetLatency() const = 0;
    virtual Task<VantleResultBase> SendMessage(const std::string& data) = 0;
    virtual Task<VantleResultBase> SendMessage(const std::vector<std::uint8_t>& data) = 0;
    virtual Task<VantleResultBase> SetLayout(const std::string& layoutName) = 0;
    virtual Task<VantleResultBase> SetVariable(const std::string& name, const std::string& value) = 0;
};

/// The remote controllers as a whole.
class IControllerApi {
public:
    /// Who delivers the controllers' input to the game.
    enum class InputSource { Engine = 0, Sdk = 1 };

    virtual ~IControllerApi() = default;

    ConcurrentEvent<IController&> onControllerAdded;
    ConcurrentEvent<IController&> onControllerRemoved;

    // Handed over by value: controllers added or removed later do not change a list the caller
    // already holds.
    virtual std::vector<Ref<IController>> controllers() = 0;
    virtual Task<VantleResultBase> RequestConnections(std::uint32_t minimumControllers,
                                                      std::uint32_t maximumControllers) = 0;
    virtual Task<VantleResultBase> SetGlobalLayout(const std::string& layoutName) = 0;
    virtual Task<VantleResultBase> SetGlobalVariable(const std::string& name, const std::string& value) = 0;
    virtual Task<VantleResultBase> SetInputSource(InputSource source) = 0;
};

} // namespace Vantle
