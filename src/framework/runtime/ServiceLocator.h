#pragma once

#include "framework/instancing/IService.h"
#include "framework/instancing/IServiceFactory.h"
#include "framework/runtime/BTLogger.h"
#include "framework/runtime/Locator.h"

#include <functional>

namespace BrindleTools {

/// The game controller's services. It owns the default ones, and starts them all in two phases.
class ServiceLocator final : public Object {
    REFLECTED(ServiceLocator, Object);

public:
    ServiceLocator();

    /// The order in which they are made is the order of every `Map`.
    void CreateAndRegisterDefaultServices(IServiceFactory& factory);
    /// Initializes all services and, if each succeeded, sets them all up. Answers whether that all went well.
    void Initialize(Action<bool> onComplete);

    /// The caller stays its owner. A second service of a class is ignored.
    void RegisterService(Ref<IService> service) { _locator.RegisterObject(service); }
    /// Only a service whose class is exactly `T`.
    template <class T>
    bool UnregisterService() {
        return _locator.UnregisterObject<T>();
    }
    void UnregisterAllServices() { _locator.UnregisterAllObjects(); }

    /// The first that is a `T`; empty when there is none. Cheap enough for every frame.
    template <class T>
    Ref<T> GetService() const {
        return _locator.GetObject<T>();
    }
    Ref<IService> GetService(const Type* type) const { return _locator.GetObject(type); }
    int serviceCount() const { return _locator.objectCount(); }

    /// Calls `map(service, args...)`, or a method such as `&IService::Update`, for each in the order of registration.
    /// An exception ends the walk and reaches the caller.
    template <class Function, class... Args>
    void Map(Function map, Args&&... args) const {
        _locator.ForEach([&](IService& service) { std::invoke(map, service, args...); });
    }

    Ref<IFileSystemService> GetFileSystemService() const { return _fileSystemService; }
    Ref<ISecurityService> GetSecurityService() const { return _securityService; }
    Ref<ISaveService> GetSaveService() const { return _saveService; }
    Ref<IDebugService> GetDebugService() const { return _debugService; }
    Ref<IVariableService> GetVariableService() const { return _variableService; }
    Ref<IEventService> GetEventService() const { return _eventService; }
    Ref<IDialogueService> GetDialogueService() const { return _dialogueService; }
    Ref<ISceneLoadingService> GetSceneLoadingService() const { return _sceneLoadingService; }
    Ref<IZoneService> GetZoneService() const { return _zoneService; }
    Ref<IAssetBundleService> GetAssetBundleService() const { return _assetBundleService; }
    Ref<ICameraService> GetCameraService() const { return _cameraService; }
    Ref<ICameraRigService> GetCameraRigService() const { return _cameraRigService; }
    Ref<IAssetService> GetAssetService() const { return _assetService; }
    Ref<ICheckpointService> GetCheckpointService() const { return _checkpointService; }
    Ref<ILocalizationService> GetLocalizationService() const { return _localizationService; }
    Ref<IQualityService> GetQualityService() const { return _qualityService; }
    Ref<IBrindleScriptService> GetBrindleScriptService() const { return _brindleScriptService; }
    Ref<IInputService> GetInputService() const { return _inputService; }
    Ref<IIntegrationsSupportService> GetIntegrationsSupportService() const { return _integrationsSupportService; }

private:
    struct Phase;

    void RegisterDefault(const RefBase& service);
    void RunPhase(const Phase& phase, Action<bool> onComplete);
    void OnInitialized(bool success, const Action<bool>& onComplete);
    void OnSetUp(bool success, const Action<bool>& onComplete);

    Locator<IService> _locator;
    Own<BTLogger<ServiceLocator>> _log;
    Own<IFileSystemService> _fileSystemService;
    Own<ISecurityService> _securityService;
    Own<ISaveService> _saveService;
    Own<IDebugService> _debugService;
    Own<IVariableService> _variableService;
    Own<IEventService> _eventService;
    Own<IDialogueService> _dialogueService;
    Own<ISceneLoadingService> _sceneLoadingService;
    Own<IZoneService> _zoneService;
    Own<IAssetBundleService> _assetBundleService;
    Own<ICameraService> _cameraService;
    Own<ICameraRigService> _cameraRigService;
    Own<IAssetService> _assetService;
    Own<ICheckpointService> _checkpointService;
    Own<ILocalizationService> _localizationService;
    Own<IQualityService> _qualityService;
    Own<IBrindleScriptService> _brindleScriptService;
    Own<IInputService> _inputService;
    Own<IIntegrationsSupportService> _integrationsSupportService;
};

} // namespace BrindleTools
