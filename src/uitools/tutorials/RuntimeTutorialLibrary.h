#pragma once

#include "engine/core/OrderedMap.h"
#include "uitools/tutorials/TutorialConfigAsset.h"

#include <span>

namespace Engine {
class Transform;
}

namespace BT::Packages::UITools::Tutorials {

/// The hints that have been made for one tutorial.
class RuntimeTutorialLibrary : public Object {
    REFLECTED(RuntimeTutorialLibrary, Object);

public:
    explicit RuntimeTutorialLibrary(TutorialConfiguration configuration) : _configuration(std::move(configuration)) {}

    const TutorialConfiguration& configuration() const { return _configuration; }

    /// Makes the default hint and those of the required families, in place of any that it had.
    void Initialize(Transform& parent, std::span<const InputType> requiredInputTypes);
    /// Destroys its hints.
    void Teardown();
    /// That of the exact type, else that of its family, else the default, which may be empty.
    Ref<TutorialBehaviour> GetTutorial(InputType inputType) const;

protected:
    /// False for an empty template.
    virtual bool TryInstantiateTutorial(Ref<TutorialBehaviour> hintTemplate, Transform& parent,
                                        Ref<TutorialBehaviour>& instance);

private:
    void AddTutorial(InputType inputType, Ref<TutorialBehaviour> hintTemplate, Transform& parent);

    OrderedMap<InputType, Ref<TutorialBehaviour>> _library;
    TutorialConfiguration _configuration;
    Ref<TutorialBehaviour> _defaultTutorial;
};

} // namespace BT::Packages::UITools::Tutorials
