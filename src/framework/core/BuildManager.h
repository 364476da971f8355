/*
 * Declares a record of one build and the singleton asset that holds it. The manager keeps its own
 * version numbers, which its setters change, while the record is optional and this interface only
 * reads it. Callers take `instance()`, test it for null, and ask `hasCurrent()` before they use
 * the record directly.
 */
#pragma once

#include "engine/platform/Platform.h"
#include "framework/core/SingletonAsset.h"

#include <optional>
#include <string>
#include <vector>

namespace BrindleTools {

class BuildScheme;

struct BuildVersion {
    int major = 0;
    int minor = 0;
    int build = 0;

    // Compares in the order of the members, so 1.4.2 comes before 1.10.0. Moving a member would
    // change how versions sort.
    auto operator<=>(const BuildVersion&) const = default;
};

/// What was recorded when the game was built.
class BuildData {
    REFLECTED(BuildData);

public:
    const std::string& buildNumber() const { return _buildNumber; }
    const std::string& schemeName() const { return _schemeName; }
    const std::string& buildPath() const { return _buildPath; }
    const std::vector<std::string>& customDefines() const { return _customDefines; }
    // A copy, unlike the lists and texts above, so the caller may keep or change it.
    std::vector<std::string> outOfDateSceneList() const { return _cachedSceneStrings; }
    BuildVersion version() const { return {_major, _minor, _build}; }
    /// "1.4.2_" and the build number.
    std::string devVersionString() const;
    /// "1.4.2".
    std::string publicVersionString() const;

private:
    // A new record starts with this text, so testing for an empty build number does not show that
    // it was never filled in.
    std::string _buildNumber = "1970.1.1.000000";
    std::string _schemeName;
    std::vector<std::string> _cachedSceneStrings;
    std::vector<std::string> _customDefines;
    int _major = 0;
    int _minor = 0;
    int _build = 0;
    std::string _buildPath;
};

/// Which version the game is, and how it was built.
class BuildManager final : public SingletonAsset {
    REFLECTED(BuildManager, SingletonAsset);

public:
    static constexpr std::string_view kCurrentBuildFolderName = "current";
    static constexpr std::string_view kArchiveBuildFolderName = "archive";

    /// Null when the content has none.
    static BuildManager* instance() { return getMain(_instance); }

    int majorVersion() const { return _majorVersion; }
    int minorVersion() const { return _minorVersion; }
    // Stored as `_hotfix`, and called `build` in `BuildVersion`.
    int revision() const { return _hotfix; }
    /// These three ignore a negative number.
    void setMajorVersion(int number);
    void setMinorVersion(int number);
    void setRevision(int number);
    BuildVersion version() const { return {_majorVersion, _minorVersion, _hotfix}; }
    void setVersion(BuildVersion version);

    bool useActivePlatforms() const { return _useActivePlatforms; }
    const std::vector<RuntimePlatform>& activePlatforms() const { return _activePlatforms; }
    Ref<BuildScheme> buildScheme() const { return _buildScheme; }

    const std::optional<BuildData>& buildData() const { return _buildData; }
    // Tells only that a record exists; its fields may still hold their defaults.
    bool hasCurrent() const { return _buildData.has_value(); }
    /// These three are empty without build data.
    std::string buildNumber() const;
    std::vector<std::string> customDefines() const;
    std::string fullVersionName() const;
    // Never empty, unlike the three above: the fallback is "[no current]".
    std::string schemeName() const;

private:
    // One slot for the whole program. `constinit` sets it up before any dynamic initialiser runs,
    // so the order of static objects cannot catch it half made.
    static constinit inline Ref<BuildManager> _instance;

    int _majorVersion = 0;
    int _minorVersion = 0;
    int _hotfix = 0;
    bool _useActivePlatforms = false;
    std::vector<RuntimePlatform> _activePlatforms;
    std::optional<BuildData> _buildData;
    Ref<BuildScheme> _buildScheme;
    // Has no accessor here, but is registered as a field in the source file.
    Ref<BuildScheme> _editorTestScheme;
};

} // namespace BrindleTools
