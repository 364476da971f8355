#include "engine/core/Exception.h"

#include "engine/core/Format.h"

namespace Engine {
namespace {

std::shared_ptr<const Exception> CopyOf(const std::exception& exception) {
    if (const auto* ours = dynamic_cast<const Exception*>(&exception))
        return std::make_shared<Exception>(*ours);
    return std::make_shared<Exception>(exception.what(), std::source_location());
}

} // namespace

Exception::Exception(std::string message, std::source_location place) : _message(std::move(message)), _place(place) {}

Exception::Exception(std::string message, const std::exception& inner, std::source_location place)
    : _message(std::move(message)), _inner(CopyOf(inner)), _place(place) {}

std::string StackTraceOf(const std::exception& exception) {
    const auto* ours = dynamic_cast<const Exception*>(&exception);
    if (!ours || ours->_place.line() == 0)
        return {};
    return Format("at {0} ({1}:{2})", ours->_place.function_name(), ours->_place.file_name(), ours->_place.line());
}

const std::exception* InnerOf(const std::exception& exception) {
    const auto* ours = dynamic_cast<const Exception*>(&exception);
    return ours ? ours->_inner.get() : nullptr;
}

} // namespace Engine
