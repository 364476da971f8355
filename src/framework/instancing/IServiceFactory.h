/*
 * Abstract factory that sets which framework services a start-up can ask for by default. Each
 * creator hands its service over as an `Own` of the interface, so the caller holds the object
 * without knowing the concrete class behind it. A new service needs a creator here, and then every
 * concrete factory has to implement it before it can be instantiated.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/Prelude.h"

namespace BrindleTools {

// Declared only, which is enough for the signatures below. Code that implements a creator or uses
// its result must include that interface's own header.
class IAssetService;
class IAssetBundleService;
class IBrindleScriptService;
class ICameraService;
class ICameraRigService;
class ICheckpointService;
class IDebugService;
class IDialogueService;
class IEventService;
class IFileSystemService;
class IInputService;
class IIntegrationsSupportService;
class ILocalizationService;
class IQualityService;
class ISaveService;
class ISceneLoadingService;
class ISecurityService;
class IVariableService;
class IZoneService;

/// Makes the default services. Each is also an `IService`, and no answer is empty.
class IServiceFactory {
public:
    // Virtual, so that a concrete factory can be destroyed through this interface.
    virtual ~IServiceFactory() = default;

    virtual Own<IFileSystemService> CreateFileSystemService() = 0;
    virtual Own<ISecurityService> CreateSecurityService() = 0;
    virtual Own<ISaveService> CreateSaveService() = 0;
    virtual Own<IDebugService> CreateDebugService() = 0;
    virtual Own<IVariableService> CreateVariableService() = 0;
    virtual Own<IEventService> CreateEventService() = 0;
    virtual Own<IDialogueService> CreateDialogueService() = 0;
    virtual Own<ISceneLoadingService> CreateSceneLoadingService() = 0;
    virtual Own<IZoneService> CreateZoneService() = 0;
    virtual Own<IAssetBundleService> CreateAssetBundleService() = 0;
    virtual Own<ICameraService> CreateCameraService() = 0;
    virtual Own<ICameraRigService> CreateCameraRigService() = 0;
    virtual Own<IAssetService> CreateAssetService() = 0;
    virtual Own<ICheckpointService> CreateCheckpointService() = 0;
    virtual Own<ILocalizationService> CreateLocalizationService() = 0;
    virtual Own<IQualityService> CreateQualityService() = 0;
    virtual Own<IBrindleScriptService> CreateBrindleScriptService() = 0;
    virtual Own<IInputService> CreateInputService() = 0;
    virtual Own<IIntegrationsSupportService> CreateIntegrationsSupportService() = 0;
};

} // namespace BrindleTools
