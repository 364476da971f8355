/*
 * Registers the fields of the build record and its manager, and implements the version setters and
 * the texts made from the record. The manager's three version numbers are kept apart from the
 * record's: the setters change the former, while the build number, defines, full version name and
 * scheme name come from the latter. Setting a version therefore leaves those texts as they were.
 */
#include "framework/core/BuildManager.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "framework/core/BuildScheme.h"

namespace BrindleTools {

DESCRIBE(BuildData) {
    type.Field("_buildNumber", &BuildData::_buildNumber)
        .Field("_schemeName", &BuildData::_schemeName)
        .Field("_cachedSceneStrings", &BuildData::_cachedSceneStrings)
        .Field("_customDefines", &BuildData::_customDefines)
        .Field("_major", &BuildData::_major)
        .Field("_minor", &BuildData::_minor)
        .Field("_build", &BuildData::_build)
        .Field("_buildPath", &BuildData::_buildPath);
}

DESCRIBE(BuildManager) {
    type.Field("_majorVersion", &BuildManager::_majorVersion)
        .Field("_minorVersion", &BuildManager::_minorVersion)
        .Field("_hotfix", &BuildManager::_hotfix)
        .Field("_useActivePlatforms", &BuildManager::_useActivePlatforms)
        .Field("_activePlatforms", &BuildManager::_activePlatforms)
        .Field("_buildData", &BuildManager::_buildData)
        .Field("_buildScheme", &BuildManager::_buildScheme)
        .Field("_editorTestScheme", &BuildManager::_editorTestScheme);
}

std::string BuildData::devVersionString() const {
    // The default members give "0.0.0_1970.1.1.000000".
    return Format("{0}.{1}.{2}_{3}", _major, _minor, _build, _buildNumber);
}

std::string BuildData::publicVersionString() const {
    return Format("{0}.{1}.{2}", _major, _minor, _build);
}

// Zero is accepted. A rejected number is dropped without a report, so a caller that needs to know
// must read the value back.
void BuildManager::setMajorVersion(int number) {
    if (number >= 0)
        _majorVersion = number;
}

void BuildManager::setMinorVersion(int number) {
    if (number >= 0)
        _minorVersion = number;
}

void BuildManager::setRevision(int number) {
    if (number >= 0)
        _hotfix = number;
}

// Replaces all three numbers as given, with no test of the sign. The struct's `build` is what
// `revision()` answers.
void BuildManager::setVersion(BuildVersion version) {
    _majorVersion = version.major;
    _minorVersion = version.minor;
    _hotfix = version.build;
}

std::string BuildManager::buildNumber() const {
    return _buildData ? _buildData->buildNumber() : std::string();
}

std::vector<std::string> BuildManager::customDefines() const {
    return _buildData ? _buildData->customDefines() : std::vector<std::string>();
}

std::string BuildManager::fullVersionName() const {
    return _buildData ? _buildData->devVersionString() : std::string();
}

std::string BuildManager::schemeName() const {
    // A record whose scheme name is empty counts the same as no record.
    return _buildData && !_buildData->schemeName().empty() ? _buildData->schemeName() : "[no current]";
}

} // namespace BrindleTools
