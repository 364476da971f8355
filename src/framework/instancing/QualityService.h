#pragma once

#include "engine/core/Event.h"
#include "framework/instancing/Service.h"

namespace BrindleTools {

/// The level of graphics quality.
class IQualityService : public virtual IService {
public:
    /// With the new level.
    Event<int> onQualityLevelChanged;

    virtual int currentQualityLevel() const = 0;
    virtual const std::string& currentQualityName() const = 0;
};

class QualityService : public Service, public IQualityService {
    REFLECTED(QualityService, Service, IQualityService);

public:
    static constexpr std::string_view debugHeader = "[QualityService]:";

    int currentQualityLevel() const override { return _currentQuality; }
    const std::string& currentQualityName() const override { return _currentQualityName; }

    /// Clamped to the engine's levels. It is announced even when it is the current one.
    void UpdateQualityTo(int level);

protected:
    void InitializeInternal(Action<bool> onComplete) override;
    virtual void OnQualityLevelChangedInternal() {}

private:
    static constexpr std::string_view _kQualitySettingName = "quality_level";

    void OnLoadSettings();

    int _currentQuality = 0;
    std::string _currentQualityName;
};

} // namespace BrindleTools
