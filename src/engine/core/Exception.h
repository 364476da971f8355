#pragma once

#include <exception>
#include <memory>
#include <source_location>
#include <string>

namespace Engine {

/// A programming or configuration error. Failures that a player can cause are results, not exceptions.
class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::source_location place = std::source_location::current());
    Exception(std::string message, const std::exception& inner,
              std::source_location place = std::source_location::current());

    const char* what() const noexcept override { return _message.c_str(); }

private:
    friend std::string StackTraceOf(const std::exception& exception);
    friend const std::exception* InnerOf(const std::exception& exception);

    std::string _message;
    std::shared_ptr<const Exception> _inner;
    std::source_location _place;
};

/// Where `exception` was thrown, as far as that is known.
std::string StackTraceOf(const std::exception& exception);

/// The exception that caused `exception`, or null.
const std::exception* InnerOf(const std::exception& exception);

/// A `Ref` was followed that is empty, or whose object has been freed.
struct DeadRef : Exception {
    using Exception::Exception;
};

/// A value was asked for as a type that it does not have.
struct InvalidCast : Exception {
    using Exception::Exception;
};

/// An argument is missing, out of its range or otherwise unusable.
struct InvalidArgument : Exception {
    using Exception::Exception;
};

/// The call does not fit the state that its object is in.
struct InvalidOperation : Exception {
    using Exception::Exception;
};

} // namespace Engine
