#pragma once

#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools {

class ILocalizationPackage;

/// Where the catalogue has localization packages: the texts of "SYS.MENU" are at "SYS.MENU_Text".
namespace LocalizationHelper {

std::string GetPackageAssetAddress(const Type& packageType, std::string_view packageCode);
std::string GetPackageAssetAddress(const ILocalizationPackage& package);

template <class TPackage>
std::string GetPackageAssetAddress(std::string_view packageCode) {
    return GetPackageAssetAddress(TypeOf<TPackage>(), packageCode);
}

} // namespace LocalizationHelper
} // namespace BrindleTools
