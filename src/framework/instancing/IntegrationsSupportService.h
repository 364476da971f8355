#pragma once

#include "framework/instancing/Service.h"

namespace BrindleTools {

class IIntegrationsSupportService : public virtual IService {};

/// Starts and ends the integrations that the project's preferences list.
class IntegrationsSupportService : public Service, public IIntegrationsSupportService {
    REFLECTED(IntegrationsSupportService, Service, IIntegrationsSupportService);

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;
};

} // namespace BrindleTools
