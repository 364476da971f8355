#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "sdk/Prelude.h"

#include <cstdint>

namespace Engine {
class Texture;
}

namespace Vantle {

/// The QR code that pairs a controller, for a game that shows it on a screen of its own.
class ICustomConnectFlowApi {
public:
    virtual ~ICustomConnectFlowApi() = default;

    ConcurrentEvent<Ref<Texture>> onQrCodeChanged;

    virtual Ref<Texture> qrCode() = 0;
    virtual void SetQrCodeSize(std::uint32_t size) = 0;
};

} // namespace Vantle
