/*
 * Builds the next release number from the newest entry and puts the result at the front of the
 * history. The four Increment methods differ only in which part they raise and which lower parts
 * they reset; all of them end in Add, which decides whether the release is kept. The front entry
 * must stay the newest, because the next increment starts from it.
 */
#include "framework/core/VersionInformation.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"

namespace BrindleTools {

DESCRIBE(VersionData) {
    type.Field("_majorVersionNumber", &VersionData::_majorVersionNumber)
        .Field("_minorVersionNumber", &VersionData::_minorVersionNumber)
        .Field("_patchNumber", &VersionData::_patchNumber)
        .Field("_buildNumber", &VersionData::_buildNumber)
        .Field("_generateDefine", &VersionData::_generateDefine)
        .Field("_releaseNotes", &VersionData::_releaseNotes);
}

DESCRIBE(VersionInformation) {
    type.Field("_versionData", &VersionInformation::_versionData);
}

VersionData::VersionData(int major, int minor, int patch, int build, std::string releaseNotes)
    : _majorVersionNumber(major),
      _minorVersionNumber(minor),
      _patchNumber(patch),
      _buildNumber(build),
      _releaseNotes(std::move(releaseNotes)) {}

std::string VersionData::versionNumber() const {
    return Format("{0}.{1}.{2}.{3}", _majorVersionNumber, _minorVersionNumber, _patchNumber, _buildNumber);
}

void VersionInformation::IncrementBuild(std::string versionNotes) {
    const VersionData last = latest();
    Add({last._majorVersionNumber, last._minorVersionNumber, last._patchNumber, last._buildNumber + 1,
         std::move(versionNotes)});
}

void VersionInformation::IncrementPatchNumber(std::string versionNotes) {
    const VersionData last = latest();
    Add({last._majorVersionNumber, last._minorVersionNumber, last._patchNumber + 1, 1, std::move(versionNotes)});
}

void VersionInformation::IncrementMinorVersion(std::string versionNotes) {
    const VersionData last = latest();
    Add({last._majorVersionNumber, last._minorVersionNumber + 1, 0, 1, std::move(versionNotes)});
}

void VersionInformation::IncrementMajorVersion(std::string versionNotes) {
    Add({latest()._majorVersionNumber + 1, 0, 0, 1, std::move(versionNotes)});
}

void VersionInformation::Add(VersionData release) {
    // Rejected notes leave the history untouched, so the number is not used up and the next
    // increment computes it again.
    if (!release.releaseNotes().empty())
        _versionData.insert(_versionData.begin(), std::move(release));
}

} // namespace BrindleTools
