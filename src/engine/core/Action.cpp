/*
 * Counts the users of a lambda's shared closure: copies add one, moves hand theirs over, and the
 * last to go deletes it.
 */
#include "engine/core/Action.h"

namespace Engine {

ActionBase::ActionBase(const ActionBase& other) noexcept : _callee(other._callee) {
    if (_callee.closure)
        ++_callee.closure->users;
}

ActionBase::ActionBase(ActionBase&& other) noexcept : _callee(std::exchange(other._callee, {})) {}

// Taking `other` by value lets its destructor release the old callee after the swap, even on
// self-assignment.
ActionBase& ActionBase::operator=(ActionBase other) noexcept {
    std::swap(_callee, other._callee);
    return *this;
}

ActionBase::~ActionBase() {
    if (_callee.closure && --_callee.closure->users == 0)
        delete _callee.closure;
}

bool operator==(const ActionBase& a, const ActionBase& b) {
    return a._callee.owner == b._callee.owner && a._callee.function == b._callee.function &&
           a._callee.target == b._callee.target && a._callee.closure == b._callee.closure;
}

} // namespace Engine
