/*
 * Models a build as data. A scheme holds a stage, defines and libraries, and links to its zone
 * list, its steps and the configurations of the game and platform. Steps are assets of their own,
 * and each is handed the scheme and the build path when it executes. The platform schemes derive
 * from an abstract base and add what is special to them.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "framework/scene/SceneReference.h"

#include <string>
#include <vector>

// How builds are made. Authoring tools act on all this; the running game only carries it.

namespace BrindleTools {

// Declared ahead because the two classes need each other: a step takes a scheme, and a scheme
// lists its steps.
class BuildScheme;
// These are used here only through `Ref`, so a declaration is enough. Code that looks inside them
// must include their headers.
class GameControllerConfiguration;
class GameInstanceConfiguration;
class Zone;

// A new value in this or the next two enums must also go into its `DESCRIBE_ENUM` list in the
// source file.
enum class BuildStage { Development, ReleaseWithDebug, Release, Submission };

enum class PlatformTypes { Android, Gog, iOS, Linux, OSX, PS4, Steam, Switch, EngineEditor, Windows, XboxOne };

// Shares names with `PlatformTypes` but not all the numbers: `Gog` is 0 here and 1 there, so never
// cast from one to the other.
enum class DistributorTypes {
    Gog,
    GooglePlayStore,
    iOSAppStore,
    NintendoStore,
    OSXAppStore,
    PS4,
    Steam,
    WindowsStore,
    XboxOne
};

/// In a namespace of their own, since the engine has a `Platform` too.
namespace Builds {

class Distributor {
    REFLECTED(Distributor);

public:
    Distributor() = default;
    Distributor(DistributorTypes distributorType, std::vector<std::string> symbols)
        : _distributorType(distributorType), _scriptingDefineSymbols(std::move(symbols)) {}

    DistributorTypes distributorType() const { return _distributorType; }
    const std::vector<std::string>& scriptingDefineSymbols() const { return _scriptingDefineSymbols; }

private:
    DistributorTypes _distributorType = DistributorTypes::Gog;
    std::vector<std::string> _scriptingDefineSymbols;
};

// Holds its distributors by value, so two platforms that list the same store each keep their own
// copy of its symbols.
class Platform {
    REFLECTED(Platform);

public:
    Platform() = default;
    Platform(PlatformTypes platformType, std::vector<Distributor> distributors)
        : _platformType(platformType), _supportedDistributors(std::move(distributors)) {}

    PlatformTypes platformType() const { return _platformType; }
    const std::vector<Distributor>& supportedDistributors() const { return _supportedDistributors; }

private:
    PlatformTypes _platformType = PlatformTypes::Android;
    std::vector<Distributor> _supportedDistributors;
};

} // namespace Builds

/// The base of a platform's own settings.
class PlatformConfiguration : public Asset {
    REFLECTED(PlatformConfiguration, Asset);

public:
    // Pure virtual just to make the class abstract. Derived classes need not write one, since the
    // implicit destructor overrides it.
    ~PlatformConfiguration() override = 0;
};

class BuildStep : public Asset {
    REFLECTED(BuildStep, Asset);

public:
    // The scheme is not const, so a step may change it for whatever reads it next.
    virtual void Execute(BuildScheme& scheme, const std::string& buildPath) = 0;
};

/// What a build contains.
class BuildZoneList final : public Asset {
    REFLECTED(BuildZoneList, Asset);

public:
    const std::vector<SceneReference>& additionalScenes() const { return _additionalScenes; }
    const std::vector<Ref<Zone>>& zones() const { return _zones; }

private:
    std::vector<SceneReference> _additionalScenes;
    // Zones are links to other assets, while the additional scenes are held by value.
    std::vector<Ref<Zone>> _zones;
};

/// A library that is copied beside the program.
struct LibraryCopyProfile {
    std::string pathToLibrary;
    std::string nameInRoot;
};

class BuildScheme : public Asset {
    REFLECTED(BuildScheme, Asset);

public:
    // Abstract through its destructor, so only a derived scheme can be created.
    ~BuildScheme() override = 0;

    BuildStage stage = BuildStage::Development;
    Ref<BuildZoneList> zones;
    std::vector<std::string> defines;
    std::vector<LibraryCopyProfile> rootLibraries;
    bool autoArchive = false;
    // Of the three flags, only this one starts on.
    bool cleanBuildRoot = true;
    bool enableScriptDebugging = false;

    // The asset's own name serves as the folder, so renaming the asset changes the folder too.
    const std::string& buildFolder() const { return name(); }
    Ref<GameControllerConfiguration> gameConfig() const { return _gameConfig; }
    Ref<GameInstanceConfiguration> gameInstanceConfig() const { return _gameInstanceConfig; }
    Ref<PlatformConfiguration> platformConfiguration() const { return _platformConfiguration; }
    bool forceIncludeScenes() const { return _forceIncludeScenes; }

private:
    // Neither list has an accessor here, nor has `_runInBackground`; all three are registered as
    // fields in the source file.
    std::vector<Ref<BuildStep>> _buildSteps;
    std::vector<Ref<BuildStep>> _postBuildSteps;
    Ref<GameControllerConfiguration> _gameConfig;
    Ref<GameInstanceConfiguration> _gameInstanceConfig;
    Ref<PlatformConfiguration> _platformConfiguration;
    bool _forceIncludeScenes = false;
    bool _runInBackground = false;
};

class WindowsBuildScheme final : public BuildScheme {
    REFLECTED(WindowsBuildScheme, BuildScheme);

    bool _x64 = true;
    std::vector<std::string> _excludePatterns;
};

class MacOSBuildScheme final : public BuildScheme {
    REFLECTED(MacOSBuildScheme, BuildScheme);

    std::vector<std::string> _excludePatterns;
};

// Adds no settings, so only its type sets it apart.
class LinuxBuildScheme final : public BuildScheme {
    REFLECTED(LinuxBuildScheme, BuildScheme);
};

} // namespace BrindleTools
