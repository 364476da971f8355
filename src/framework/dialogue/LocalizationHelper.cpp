/*
 * Builds the asset address of a localization package from its code, an underscore and a word for
 * its kind, which comes from a given type or from the run-time type of a package.
 */
#include "framework/dialogue/LocalizationHelper.h"

#include "engine/core/Strings.h"
#include "framework/dialogue/LocalizationPackage.h"

namespace BrindleTools {
namespace {

std::string GetReadableTypeIdentifier(const Type& type) {
    if (type == TypeOf<TextLocalizationPackage>())
        return "Text";
    if (type == TypeOf<AudioLocalizationPackage>())
        return "Audio";
    if (type == TypeOf<ImageLocalizationPackage>())
        return "Image";
    if (type == TypeOf<SpriteLocalizationPackage>())
        return "Sprite";
    // Any other type goes by its own name without that part, so "VideoLocalizationDatabase" would
    // give "Video".
    return Strings::Replace(type.name(), "LocalizationDatabase", "");
}

} // namespace

std::string LocalizationHelper::GetPackageAssetAddress(const Type& packageType, std::string_view packageCode) {
    return std::string(packageCode) + '_' + GetReadableTypeIdentifier(packageType);
}

std::string LocalizationHelper::GetPackageAssetAddress(const ILocalizationPackage& package) {
    return GetPackageAssetAddress(ObjectOf(&package)->runtimeType(), package.packageCode());
}

} // namespace BrindleTools
