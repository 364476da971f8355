#pragma once

#include "sdk/Prelude.h"

#include <any>
#include <string>

namespace Vantle {

/// What the publisher knows about how this session was started.
class ISessionApi {
public:
    virtual ~ISessionApi() = default;

    template <class T>
    T GetContext(const std::string& name, T defaultValue) {
        const std::any context = FindContext(name);
        const T* value = std::any_cast<T>(&context);
        return value ? *value : defaultValue;
    }

protected:
    /// Empty when there is nothing of that name.
    virtual std::any FindContext(const std::string& name) = 0;
};

} // namespace Vantle
