#pragma once

#include "engine/core/Tasks.h"
#include "sdk/android/AndroidJavaConverter.h"

namespace Vantle {

/// The publisher's Java bridge object, with the pattern that all its requests follow.
///
/// A request calls a Java method with its arguments and a callback proxy, and its task completes on the thread that
/// the answer comes from. It always completes: a call that throws, or an answer that does not convert, gives the error
/// `Internal`.
class AndroidBridge : public ForeignValue {
public:
    AndroidBridge() = default;
    explicit AndroidBridge(ForeignValue object) : ForeignValue(std::move(object)) {}

    template <class T>
    Task<VantleResult<T>> Request(std::string_view method, ForeignArguments arguments,
                                  AndroidJavaConverter::DataParser<T> parse) const {
        return Send<VantleResult<T>>(method, std::move(arguments), [parse](const ForeignValue& result) {
            return AndroidJavaConverter::ToVantleResult<T>(result, parse);
        });
    }

    /// A request whose answer has no data.
    Task<VantleResultBase> Request(std::string_view method, ForeignArguments arguments) const {
        return Send<VantleResultBase>(method, std::move(arguments), AndroidJavaConverter::ToUntypedVantleResult);
    }

private:
    template <class Result>
    Task<Result> Send(std::string_view method, ForeignArguments arguments,
                      std::function<Result(const ForeignValue&)> convert) const {
        const TaskSource<Result> tcs;
        CallWithProxy(
            method, std::move(arguments), [tcs, convert](const ForeignValue& result) { tcs.Complete(convert(result)); },
            [tcs](const VantleError& error) { tcs.Complete(error); });
        return tcs.task();
    }

    void CallWithProxy(std::string_view method, ForeignArguments arguments,
                       const std::function<void(const ForeignValue&)>& answer,
                       const std::function<void(const VantleError&)>& fail) const;
};

} // namespace Vantle
