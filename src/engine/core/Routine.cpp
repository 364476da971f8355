/*
 * Steps coroutines by hand: `Step` resumes a frame up to its next `co_yield`, `yield_value` leaves
 * the wait in the promise, and `current` gives it to the driver. The routine and its promise point
 * at each other, so a move has to update the promise, even while the body runs. A suspended frame
 * can be destroyed on the spot, but a running one is left to the `Step` that resumed it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Describe.h"

namespace Engine {
namespace {

class ConditionWait final : public CustomWait {
    REFLECTED(ConditionWait, CustomWait);

public:
    ConditionWait(std::function<bool()> condition, bool waitsWhile)
        : _condition(std::move(condition)), _waitsWhile(waitsWhile) {}

    // `Until` passes false for `_waitsWhile`, so a condition that gives false keeps the wait going
    // and true ends it.
    bool keepWaiting() override { return _condition() == _waitsWhile; }

private:
    std::function<bool()> _condition;
    bool _waitsWhile;
};

DESCRIBE(ConditionWait) {}

} // namespace

DESCRIBE(CustomWait) {}

Shared<CustomWait> Until(std::function<bool()> condition) {
    return MakeShared<ConditionWait>(std::move(condition), false);
}

Shared<CustomWait> While(std::function<bool()> condition) {
    return MakeShared<ConditionWait>(std::move(condition), true);
}

Routine::Routine(Frame frame, const char* name) : _frame(frame), _name(name) {
    _frame.promise()._routine = this;
}

Routine::Routine(Routine&& other) noexcept {
    Take(other);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // `other` may lie in the frame that is dropped here.
    Routine taken(std::move(other));
    Stop();
    Take(taken);
    return *this;
}

void Routine::Take(Routine& other) {
    _frame = std::exchange(other._frame, nullptr);
    _name = std::exchange(other._name, nullptr);
    // A routine that has ended has no frame left, so its answer must travel along for later steps.
    _ending = other._ending;
    if (_frame)
        _frame.promise()._routine = this;
}

StepResult Routine::Step() {
    if (hasLostOwner())
        Stop();
    if (!_frame)
        return _ending;

    const Frame frame = _frame;
    promise_type& promise = frame.promise();
    if (std::exchange(promise._isRunning, true))
        throw InvalidOperation("A routine cannot step itself.");
    promise._current = {};
    frame.resume();
    promise._isRunning = false;

    // The body may have moved or destroyed `this`; from here on only the promise knows where the routine is.
    Routine* const routine = promise._routine;
    if (routine && !frame.done() && !routine->hasLostOwner())
        return StepResult::Yielded;

    const StepResult ending = routine && frame.done() ? StepResult::Finished : StepResult::Stopped;
    // Copied out first, because the promise dies with the frame.
    const std::exception_ptr exception = promise._exception;
    if (routine) {
        // Cleared before the frame goes, so that a destructor in the frame that reaches this
        // routine finds nothing to destroy a second time.
        routine->_frame = nullptr;
        routine->_ending = ending;
    }
    frame.destroy();
    if (exception)
        std::rethrow_exception(exception);
    return ending;
}

Yield& Routine::current() {
    if (!_frame)
        throw InvalidOperation("A routine that has ended waits for nothing.");
    return _frame.promise()._current;
}

void Routine::Stop() {
    const Frame frame = std::exchange(_frame, nullptr);
    if (!frame)
        return;
    _ending = StepResult::Stopped;
    // A frame cannot be destroyed under its own running body. The null pointer tells the `Step`
    // that is resuming it to do so once the body suspends.
    if (frame.promise()._isRunning)
        frame.promise()._routine = nullptr;
    else
        frame.destroy();
}

bool Routine::hasLostOwner() const {
    return _frame && _frame.promise()._owner.handle().IsDestroyed();
}

std::suspend_always Routine::promise_type::yield_value(Yield yield) {
    _current = std::move(yield);
    // A driver passes on what its inner routine yielded, which stays tied to that one's object.
    if (!_current._yielder.IsSet())
        _current._yielder = _owner.handle();
    return {};
}

} // namespace Engine
