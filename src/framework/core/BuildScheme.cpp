/*
 * Registers the build settings for reflection: the enums, the platform and distributor records,
 * and the assets that make up a scheme. The base scheme lists the fields that all schemes share;
 * the Windows and macOS ones add their own and the Linux one adds none. Nothing here carries out a
 * build.
 */
#include "framework/core/BuildScheme.h"

#include "engine/core/Describe.h"
#include "framework/instancing/GameControllerConfiguration.h"
#include "framework/instancing/GameInstanceConfiguration.h"
#include "framework/scene/Zone.h"

namespace BrindleTools {

DESCRIBE_ENUM(BuildStage, Development, ReleaseWithDebug, Release, Submission);
DESCRIBE_ENUM(PlatformTypes, Android, Gog, iOS, Linux, OSX, PS4, Steam, Switch, EngineEditor, Windows, XboxOne);
DESCRIBE_ENUM(DistributorTypes, Gog, GooglePlayStore, iOSAppStore, NintendoStore, OSXAppStore, PS4, Steam, WindowsStore,
              XboxOne);

DESCRIBE(Builds::Distributor) {
    type.Field("_distributorType", &Distributor::_distributorType)
        .Field("_scriptingDefineSymbols", &Distributor::_scriptingDefineSymbols);
}

DESCRIBE(Builds::Platform) {
    type.Field("_platformType", &Platform::_platformType)
        .Field("_supportedDistributors", &Platform::_supportedDistributors);
}

// No fields at this level, as the base holds no settings itself.
DESCRIBE(PlatformConfiguration) {}
DESCRIBE(BuildStep) {}

DESCRIBE(BuildZoneList) {
    type.Field("_additionalScenes", &BuildZoneList::_additionalScenes).Field("_zones", &BuildZoneList::_zones);
}

// The struct has no `REFLECTED` mark in the header, so it is described from outside, through its
// public members.
DESCRIBE_VALUE(LibraryCopyProfile) {
    type.PublicField("pathToLibrary", &LibraryCopyProfile::pathToLibrary)
        .PublicField("nameInRoot", &LibraryCopyProfile::nameInRoot);
}

// `PublicField` goes with the members that the header makes public and `Field` with the private
// ones. Moving a member between the two sections means changing its line here.
DESCRIBE(BuildScheme) {
    type.PublicField("stage", &BuildScheme::stage)
        .PublicField("zones", &BuildScheme::zones)
        .PublicField("defines", &BuildScheme::defines)
        .PublicField("rootLibraries", &BuildScheme::rootLibraries)
        .Field("_buildSteps", &BuildScheme::_buildSteps)
        .Field("_postBuildSteps", &BuildScheme::_postBuildSteps)
        .Field("_gameConfig", &BuildScheme::_gameConfig)
        .Field("_gameInstanceConfig", &BuildScheme::_gameInstanceConfig)
        .Field("_platformConfiguration", &BuildScheme::_platformConfiguration)
        .Field("_forceIncludeScenes", &BuildScheme::_forceIncludeScenes)
        .Field("_runInBackground", &BuildScheme::_runInBackground)
        .PublicField("autoArchive", &BuildScheme::autoArchive)
        .PublicField("cleanBuildRoot", &BuildScheme::cleanBuildRoot)
        .PublicField("enableScriptDebugging", &BuildScheme::enableScriptDebugging);
}

DESCRIBE(WindowsBuildScheme) {
    type.Field("_x64", &WindowsBuildScheme::_x64).Field("_excludePatterns", &WindowsBuildScheme::_excludePatterns);
}

DESCRIBE(MacOSBuildScheme) {
    type.Field("_excludePatterns", &MacOSBuildScheme::_excludePatterns);
}

DESCRIBE(LinuxBuildScheme) {}

// Pure virtual in the header, yet it needs this body: the destructor of each derived class calls
// it, and the program would not link without it.
PlatformConfiguration::~PlatformConfiguration() = default;

// Needs a body for the same reason. It stands here, where the types that the header only declares
// are complete.
BuildScheme::~BuildScheme() = default;

} // namespace BrindleTools
