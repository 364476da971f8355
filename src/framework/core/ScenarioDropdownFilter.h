/*
 * Settings that narrow down the scenarios on offer: two switches for standard folders, and lists
 * of excluded paths and scenarios. By default both folders are left out and the lists are empty.
 */
#pragma once

#include "framework/core/BWScriptableObject.h"

namespace BrindleTools {

class Scenario;

class PathFilter {
    REFLECTED(PathFilter);

public:
    const std::string& path() const { return _path; }
    /// Whether it also matches every path that starts with its own.
    bool filterSubfolders() const { return _filterSubfolders; }

private:
    std::string _path;
    bool _filterSubfolders = false;
};

/// Which scenarios authoring tools offer.
class ScenarioDropdownFilter final : public BWScriptableObject<> {
    REFLECTED(ScenarioDropdownFilter, BWScriptableObject<>);

public:
    static constexpr std::string_view kPackagesRootName = "Packages";
    static constexpr std::string_view kPluginsPathName = "Plugins";
    static constexpr std::string_view kAssetsPathName = "Assets";

    // Looks at the path alone. A caller that also wants the excluded scenarios left out must call
    // IsValidScenario as well.
    bool IsValidPath(std::string_view path) const;
    bool IsValidScenario(Ref<Scenario> scenario) const;

private:
    bool _excludePackagesFolder = true;
    bool _excludePluginsFolder = true;
    std::vector<PathFilter> _excludedPaths;
    std::vector<Ref<Scenario>> _excludedScenarios;
};

} // namespace BrindleTools
