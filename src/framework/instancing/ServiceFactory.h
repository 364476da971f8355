/*
 * Declares one creator per service, each returning an owning pointer to an interface. A game's
 * replacement therefore has to implement that interface, but need not derive from the framework's
 * own class.
 */
#pragma once

#include "engine/core/Object.h"
#include "framework/instancing/IServiceFactory.h"

namespace BrindleTools {

/// Makes the framework's own services. A game overrides the creators of those that it replaces.
class ServiceFactory : public Object, public IServiceFactory {
    REFLECTED(ServiceFactory, Object, IServiceFactory);

public:
    // `override` ties each creator to `IServiceFactory`, so a signature that drifts from the
    // interface fails to compile. None is final: a subclass can replace one and inherit the rest.
    Own<IFileSystemService> CreateFileSystemService() override;
    // The result offers only the overloads that use the default pass phrase; those that take one
    // belong to `SecurityService` and not to the interface.
    Own<ISecurityService> CreateSecurityService() override;
    Own<ISaveService> CreateSaveService() override;
    Own<IDebugService> CreateDebugService() override;
    Own<IVariableService> CreateVariableService() override;
    Own<IEventService> CreateEventService() override;
    Own<IDialogueService> CreateDialogueService() override;
    Own<ISceneLoadingService> CreateSceneLoadingService() override;
    Own<IZoneService> CreateZoneService() override;
    Own<IAssetBundleService> CreateAssetBundleService() override;
    Own<ICameraService> CreateCameraService() override;
    Own<ICameraRigService> CreateCameraRigService() override;
    Own<IAssetService> CreateAssetService() override;
    Own<ICheckpointService> CreateCheckpointService() override;
    Own<ILocalizationService> CreateLocalizationService() override;
    Own<IQualityService> CreateQualityService() override;
    Own<IBrindleScriptService> CreateBrindleScriptService() override;
    Own<IInputService> CreateInputService() override;
    Own<IIntegrationsSupportService> CreateIntegrationsSupportService() override;
};

} // namespace BrindleTools
