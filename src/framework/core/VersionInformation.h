#pragma once

#include "engine/assets/Asset.h"
#include "framework/Prelude.h"

#include <string>
#include <vector>

namespace BrindleTools {

/// One release of the framework.
class VersionData {
    REFLECTED(VersionData);

public:
    VersionData() = default;
    VersionData(int major, int minor, int patch, int build, std::string releaseNotes);

    /// "2.3.5.7".
    std::string versionNumber() const;
    const std::string& releaseNotes() const { return _releaseNotes; }
    void SetReleaseNotes(std::string text) { _releaseNotes = std::move(text); }

private:
    friend class VersionInformation;

    int _majorVersionNumber = 0;
    int _minorVersionNumber = 0;
    int _patchNumber = 0;
    int _buildNumber = 0;
    bool _generateDefine = false;
    std::string _releaseNotes;
};

/// The framework's history, at the address "BrindleToolsVersionInformation".
class VersionInformation final : public Asset {
    REFLECTED(VersionInformation, Asset);

public:
    /// Null when the history is empty.
    const VersionData* currentVersionData() const { return _versionData.empty() ? nullptr : &_versionData.front(); }
    /// The newest first.
    const std::vector<VersionData>& versionHistory() const { return _versionData; }

    /// Each adds a release, unless the notes are empty.
    void IncrementBuild(std::string versionNotes);
    void IncrementPatchNumber(std::string versionNotes);
    void IncrementMinorVersion(std::string versionNotes);
    void IncrementMajorVersion(std::string versionNotes);

private:
    VersionData latest() const { return _versionData.empty() ? VersionData() : _versionData.front(); }
    void Add(VersionData release);

    std::vector<VersionData> _versionData{VersionData(0, 0, 0, 0, "Initial Version Data")};
};

} // namespace BrindleTools
