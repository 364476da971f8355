#pragma once

#include "sdk/Prelude.h"
#include "sdk/api/ErrorCodes.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Vantle {

/// Why an operation failed.
struct VantleError {
    explicit VantleError(int code, std::optional<std::string> message = {}) : code(code), message(std::move(message)) {}

    static VantleError InternalError(std::string message) {
        return VantleError(ErrorCodes::Common::Internal, std::move(message));
    }

    /// One of `ErrorCodes`, or whatever else the publisher's library reports.
    int code;
    std::optional<std::string> message;
};

/// What both kinds of result have in common.
class IVantleErrorContainer {
public:
    /// None on success.
    virtual const std::optional<VantleError>& error() const = 0;

protected:
    ~IVantleErrorContainer() = default;
};

/// The outcome of an operation that gives no data.
class VantleResultBase final : public IVantleErrorContainer {
public:
    VantleResultBase() = default;
    explicit VantleResultBase(std::optional<VantleError> error) : _error(std::move(error)) {}

    const std::optional<VantleError>& error() const override { return _error; }

private:
    std::optional<VantleError> _error;
};

/// The outcome of an operation: its data or an error, never both.
template <class T>
class VantleResult final : public IVantleErrorContainer {
public:
    /// After an error a number is zero, a boolean false, and anything else none.
    using Data = std::conditional_t<std::is_arithmetic_v<T>, T, std::optional<T>>;

    explicit VantleResult(Data data) : _data(std::move(data)) {}
    explicit VantleResult(VantleError error) : _error(std::move(error)) {}
    VantleResult(int errorCode, std::string message) : _error(VantleError(errorCode, std::move(message))) {}

    const Data& data() const { return _data; }
    const std::optional<VantleError>& error() const override { return _error; }

private:
    Data _data{};
    std::optional<VantleError> _error;
};

/// The names of errors, such as "ErrorCommonNetwork"; "Ok" for none.
namespace ErrorCodeStrings {

std::string GetErrorString(const IVantleErrorContainer& result);
std::string GetErrorString(const std::optional<VantleError>& error);
std::string GetErrorString(int code);

} // namespace ErrorCodeStrings
} // namespace Vantle
