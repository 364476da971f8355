#pragma once

#include "framework/runtime/Locator.h"

namespace BrindleTools {

/// The game controller's bridges to outside SDKs.
class SDKBridgeLocator final : public Object {
    REFLECTED(SDKBridgeLocator, Object);

public:
    void RegisterSDKBridge(Ref<Object> bridge) { _locator.RegisterObject(bridge); }

    /// The first that is a `T`; empty when there is none.
    template <class T>
    Ref<T> GetSDKBridge() const {
        return _locator.GetObject<T>();
    }

private:
    Locator<Object> _locator;
};

} // namespace BrindleTools
