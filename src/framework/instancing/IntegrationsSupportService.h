#pragma once

#include "framework/instancing/Service.h"

namespace BrindleTools {

class IntegrationConfiguration;

class IIntegrationsSupportService : public virtual IService {};

/// Starts and ends the integrations that the project's preferences list.
class IntegrationsSupportService : public Service, public IIntegrationsSupportService {
    REFLECTED(IntegrationsSupportService, Service, IIntegrationsSupportService);

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    void TeardownInternal() override;

private:
    /// Those that it has started.
    std::vector<Ref<IntegrationConfiguration>> _integrations;
};

} // namespace BrindleTools
