#include "framework/instancing/AssetBundleService.h"

#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {
namespace {

constexpr const char* kNoBundles =
    "This project does not use Asset Bundles, so no Asset Bundle Operations will be performed. To enable, add the "
    "scripting define \"BT_USE_ASSET_BUNDLES\" to your Player Settings.";

} // namespace

DESCRIBE(AssetBundleService) {}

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

} // namespace BrindleTools
