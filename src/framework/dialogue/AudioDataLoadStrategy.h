#pragma once

#include "engine/core/Action.h"
#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools {

class AudioLocalizationPackage;

struct AudioDataLoadParameters {
    Ref<AudioLocalizationPackage> audioLocalizationPackage;
};

/// How the clips of an audio package are made ready to play, and released. `onComplete` is told whether that worked.
class AudioDataLoadStrategy : public Object {
    REFLECTED(AudioDataLoadStrategy, Object);

public:
    /// For build tools.
    virtual bool stripAudioClipsForBuilds() const = 0;
    virtual void LoadAudioData(const AudioDataLoadParameters& loadParameters, Action<bool> onComplete) = 0;
    virtual void UnloadAudioData(const AudioDataLoadParameters& loadParameters, Action<bool> onComplete) = 0;
};

/// Starts decoding the clips that preload their data, and does not wait for that.
class AudioClipDataLoadStrategy final : public AudioDataLoadStrategy {
    REFLECTED(AudioClipDataLoadStrategy, AudioDataLoadStrategy);

public:
    bool stripAudioClipsForBuilds() const override { return false; }
    void LoadAudioData(const AudioDataLoadParameters& loadParameters, Action<bool> onComplete) override;
    void UnloadAudioData(const AudioDataLoadParameters& loadParameters, Action<bool> onComplete) override;
};

/// Names a strategy by its class, and makes one of it on first use.
class AudioDataLoadStrategyReference {
    REFLECTED(AudioDataLoadStrategyReference);

public:
    static constexpr std::string_view debugHeader = "[AudioDataLoadStrategyReference]:";

    AudioDataLoadStrategyReference() = default;
    explicit AudioDataLoadStrategyReference(std::string loadStrategyTypeString)
        : _loadStrategyTypeString(std::move(loadStrategyTypeString)) {}
    explicit AudioDataLoadStrategyReference(const Type& loadStrategyType)
        : _loadStrategyTypeString(loadStrategyType.fullName()) {}
    /// Takes only the name.
    AudioDataLoadStrategyReference(const AudioDataLoadStrategyReference& other)
        : _loadStrategyTypeString(other._loadStrategyTypeString) {}
    AudioDataLoadStrategyReference& operator=(const AudioDataLoadStrategyReference&) = delete;

    /// Null, with an error, when the name is that of no strategy.
    AudioDataLoadStrategy* GetOrCreateAudioDataLoadStrategy();
    /// The class that it names, or null.
    const Type* GetAudioDataLoadStrategy();
    /// What has been found or made for the old name stays in use.
    void SetAudioDataLoadStrategy(const Type* loadStrategyType);

private:
    std::string _loadStrategyTypeString;
    const Type* _cachedAudioDataLoadType = nullptr;
    Own<Object> _cachedAudioDataLoadStrategy;
};

} // namespace BrindleTools
