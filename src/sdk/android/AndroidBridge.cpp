/*
 * Calls a Java method with a callback proxy as its last argument and guards both halves of the
 * exchange, the call itself and the later handling of its answer. A standard exception in either
 * half goes to the fail function as an internal error.
 */
#include "sdk/android/AndroidBridge.h"

namespace Vantle {
namespace {

void Attempt(const std::function<void()>& work, const std::function<void(const VantleError&)>& fail) {
    try {
        work();
    } catch (const std::exception& exception) {
        fail(VantleError::InternalError(exception.what()));
    }
}

} // namespace

void AndroidBridge::CallWithProxy(std::string_view method, ForeignArguments arguments,
                                  const std::function<void(const ForeignValue&)>& answer,
                                  const std::function<void(const VantleError&)>& fail) const {
    // Holds copies of both functions, because the answer may come after this method has returned,
    // when references to its parameters would dangle.
    const auto onResult = [answer, fail](const ForeignValue& result) { Attempt([&] { answer(result); }, fail); };
    arguments.push_back(Foreign::MakeProxy("com.vantle.games.Callback", {{"onResult", onResult}}));
    Attempt([&] { Invoke(method, arguments); }, fail);
}

} // namespace Vantle
