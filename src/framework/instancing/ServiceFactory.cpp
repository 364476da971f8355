/*
 * Builds the framework's default service behind each interface. The concrete classes are named
 * here alone in the factory, so callers need to know only the interfaces. Nothing is cached:
 * calling a creator twice gives two separate services, and the caller owns both. The order of the
 * creators has no meaning; whoever calls them decides which service exists first.
 */
#include "framework/instancing/ServiceFactory.h"

#include "engine/core/Describe.h"
#include "framework/instancing/AssetBundleService.h"
#include "framework/instancing/AssetService.h"
#include "framework/instancing/CameraRigService.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/CheckpointService.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/DialogueService.h"
#include "framework/instancing/EventService.h"
#include "framework/instancing/FileSystemService.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/IntegrationsSupportService.h"
#include "framework/instancing/LocalizationService.h"
#include "framework/instancing/QualityService.h"
#include "framework/instancing/SaveService.h"
#include "framework/instancing/SceneLoadingService.h"
#include "framework/instancing/SecurityService.h"
#include "framework/instancing/ZoneService.h"
#include "framework/script/BrindleScriptService.h"
#include "framework/state/VariableService.h"

namespace BrindleTools {

DESCRIBE(ServiceFactory) {}

// The pattern for all the creators below: the concrete service is built, and its owning pointer
// converts to one of the interface on return. To compile, the concrete class has to derive from
// that interface and leave none of its methods pure.
Own<IFileSystemService> ServiceFactory::CreateFileSystemService() {
    return Make<FileSystemService>();
}

// Succeeds even when no default pass phrase is set. The service looks it up on each call that does
// not bring its own, so a missing one shows there and not at creation.
Own<ISecurityService> ServiceFactory::CreateSecurityService() {
    return Make<SecurityService>();
}

Own<ISaveService> ServiceFactory::CreateSaveService() {
    return Make<SaveService>();
}

Own<IDebugService> ServiceFactory::CreateDebugService() {
    return Make<DebugService>();
}

Own<IVariableService> ServiceFactory::CreateVariableService() {
    return Make<VariableService>();
}

Own<IEventService> ServiceFactory::CreateEventService() {
    return Make<EventService>();
}

Own<IDialogueService> ServiceFactory::CreateDialogueService() {
    return Make<DialogueService>();
}

// The service's constructor requires the project's game scene to be open, so this creator must not
// be called earlier.
Own<ISceneLoadingService> ServiceFactory::CreateSceneLoadingService() {
    return Make<SceneLoadingService>();
}

Own<IZoneService> ServiceFactory::CreateZoneService() {
    return Make<ZoneService>();
}

Own<IAssetBundleService> ServiceFactory::CreateAssetBundleService() {
    return Make<AssetBundleService>();
}

Own<ICameraService> ServiceFactory::CreateCameraService() {
    return Make<CameraService>();
}

Own<ICameraRigService> ServiceFactory::CreateCameraRigService() {
    return Make<CameraRigService>();
}

Own<IAssetService> ServiceFactory::CreateAssetService() {
    return Make<AssetService>();
}

Own<ICheckpointService> ServiceFactory::CreateCheckpointService() {
    return Make<CheckpointService>();
}

Own<ILocalizationService> ServiceFactory::CreateLocalizationService() {
    return Make<LocalizationService>();
}

Own<IQualityService> ServiceFactory::CreateQualityService() {
    return Make<QualityService>();
}

Own<IBrindleScriptService> ServiceFactory::CreateBrindleScriptService() {
    return Make<BrindleScriptService>();
}

Own<IInputService> ServiceFactory::CreateInputService() {
    return Make<InputService>();
}

Own<IIntegrationsSupportService> ServiceFactory::CreateIntegrationsSupportService() {
    return Make<IntegrationsSupportService>();
}

} // namespace BrindleTools
