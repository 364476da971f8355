/*
 * Decides whether a path or a scenario may be offered. Paths are compared as plain, case-sensitive
 * text against two standard folders and the configured filters, and scenarios against a list of
 * references.
 */
#include "framework/core/ScenarioDropdownFilter.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "framework/state/Scenario.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE(PathFilter) {
    type.Field("_path", &PathFilter::_path).Field("_filterSubfolders", &PathFilter::_filterSubfolders);
}

DESCRIBE(ScenarioDropdownFilter) {
    type.Field("_excludePackagesFolder", &ScenarioDropdownFilter::_excludePackagesFolder)
        .Field("_excludePluginsFolder", &ScenarioDropdownFilter::_excludePluginsFolder)
        .Field("_excludedPaths", &ScenarioDropdownFilter::_excludedPaths)
        .Field("_excludedScenarios", &ScenarioDropdownFilter::_excludedScenarios);
}

bool ScenarioDropdownFilter::IsValidPath(std::string_view path) const {
    if (_excludePackagesFolder && path.starts_with(kPackagesRootName))
        return false;
    // With the constants of this class the prefix is "Assets/Plugins".
    if (_excludePluginsFolder && path.starts_with(Format("{0}/{1}", kAssetsPathName, kPluginsPathName)))
        return false;
    // With the path "Assets/Old", a filter that includes subfolders rejects "Assets/Old/A.asset",
    // while one that does not rejects only "Assets/Old" itself. An empty path with subfolders
    // matches every path.
    return std::ranges::none_of(_excludedPaths, [&](const PathFilter& filter) {
        return filter.filterSubfolders() ? path.starts_with(filter.path()) : path == filter.path();
    });
}

bool ScenarioDropdownFilter::IsValidScenario(Ref<Scenario> scenario) const {
    return std::ranges::find(_excludedScenarios, scenario) == _excludedScenarios.end();
}

} // namespace BrindleTools
