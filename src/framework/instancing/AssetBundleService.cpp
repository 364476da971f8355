#include "framework/instancing/AssetBundleService.h"

#include "framework/instancing/AssetBundleManager.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools {
namespace {

constexpr const char* kNoBundles =
    "This project does not use Asset Bundles, so no Asset Bundle Operations will be performed. To enable, add the "
    "scripting define \"BT_USE_ASSET_BUNDLES\" to your Player Settings.";

} // namespace

DESCRIBE(AssetBundleService) {}
DESCRIBE(AssetBundleService::AssetBundleInfo) {}

AssetBundleService::AssetBundleInfo& AssetBundleService::AssetBundleInfo::Initialize(std::string name) {
    assetBundleName = std::move(name);
    unloadTimer = 0;
    return *this;
}

AssetBundleService::AssetBundleService() = default;
AssetBundleService::~AssetBundleService() = default;

void AssetBundleService::LoadAssetAsync(const std::string&, const std::string&, const Type&,
                                        Action<Object*> onLoadCompleteCallback) {
    _log->Log(kNoBundles);
    ActionHelper::FireAction(onLoadCompleteCallback, nullptr);
}

void AssetBundleService::LoadSceneAsync(const std::string&, const std::string&, bool, Action<> onLoadCompleteCallback) {
    Log::Info(kNoBundles);
    ActionHelper::FireAction(onLoadCompleteCallback);
}

void AssetBundleService::UnloadAssetBundle(const std::string&) {
    _log->Log(kNoBundles);
}

void AssetBundleService::SetVariantEnabled(const std::string&, bool) {
    _log->Log(kNoBundles);
}

void AssetBundleService::InitializeInternal(Action<bool> onComplete) {
    _log->Log(kNoBundles);
    ActionHelper::FireAction(onComplete, true);
}

void AssetBundleService::Update(float) {
    for (const auto& [name, manager] : _assetBundleManagers)
        manager->Update();
}

AssetBundleManager* AssetBundleService::DispatchAssetBundleManager(const std::string&) {
    return DispatchManifest();
}

AssetBundleManager* AssetBundleService::DispatchManifest() {
    const Own<AssetBundleManager>* manager = _assetBundleManagers.TryGet(kDefaultManager);
    return manager ? manager->Get() : nullptr;
}

void AssetBundleService::InitializeAssetBundleManagers(Action<bool> onComplete) {
    Own<AssetBundleManager> standard = Make<LoadFromFileAssetBundleManager>();
    standard->SetSourceAssetBundleDirectory(AssetBundleHelper::AssetBundlesOutputPath);
    _assetBundleManagers.insert_or_assign(kDefaultManager, std::move(standard));
    RegisterAdditionalAssetBundleManagers();
    if (AssetBundleManager* manifest = DispatchManifest())
        manifest->setHasManifestResponsibility(true);
    AsyncHelper::StartBWCoroutine(IEInitializeAllAssetBundleManagers(std::move(onComplete)), CoroutineType::Core);
}

Routine AssetBundleService::IEInitializeAllAssetBundleManagers(Action<bool> onComplete) {
    struct Counts {
        int successes = 0;
        int failures = 0;
    };
    const int managers = static_cast<int>(_assetBundleManagers.size());
    const auto counts = std::make_shared<Counts>();
    for (const auto& [name, manager] : _assetBundleManagers) {
        manager->Initialize([counts, managerName = name](bool ok) {
            if (ok) {
                ++counts->successes;
            } else {
                Log::Error(Format("Could not initialize AssetBundleManager {0}", managerName));
                ++counts->failures;
            }
        });
    }
    while (counts->successes + counts->failures < managers)
        co_yield NextFrame{};
    ActionHelper::FireAction(onComplete, counts->failures == 0);
}

} // namespace BrindleTools
