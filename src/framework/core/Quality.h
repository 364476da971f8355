#pragma once

#include "framework/runtime/BWBehaviour.h"

namespace BrindleTools {

class IQualityService;

/// A behaviour that follows the quality level while it is enabled.
class QualityResponder : public BWBehaviour {
    REFLECTED(QualityResponder, BWBehaviour);

public:
    bool requiresGameInstance() const override { return false; }

protected:
    virtual void BWAwake();
    virtual void BWOnEnable();
    virtual void BWOnDisable();

    /// Also once whenever it is enabled, with the current level.
    virtual void OnQualityLevelChanged(int level) = 0;

private:
    Ref<IQualityService> _qualityService;
};

/// Names a quality level.
class QualityReference {
    REFLECTED(QualityReference);

public:
    explicit QualityReference(std::string qualityId = "Low") : _qualityId(std::move(qualityId)) {}

    const std::string& qualityId() const { return _qualityId; }

    /// Ignores case, unlike `Equals` and the hash.
    bool operator==(const QualityReference& other) const;
    bool Equals(const QualityReference& other) const { return _qualityId == other._qualityId; }
    int GetHashCode() const { return StringHash(_qualityId); }

private:
    std::string _qualityId;
};

} // namespace BrindleTools
