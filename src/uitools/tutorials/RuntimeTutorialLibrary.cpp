/*
 * Creates the hints of a tutorial for the required families of input and finds the one that suits
 * an input type. `Initialize` fills the library from the configuration, `GetTutorial` looks hints
 * up in it, and `Teardown` destroys them all.
 */
#include "uitools/tutorials/RuntimeTutorialLibrary.h"

#include "engine/scene/Instantiate.h"
#include "framework/core/CollectionExtensions.h"
#include "uitools/tutorials/TutorialBehaviour.h"

namespace BT::Packages::UITools::Tutorials {
namespace {

void DestroyHint(const Ref<TutorialBehaviour>& hint) {
    if (hint)
        Destroy(hint->sceneObject());
}

} // namespace

DESCRIBE(RuntimeTutorialLibrary) {}

void RuntimeTutorialLibrary::Initialize(Transform& parent, std::span<const InputType> requiredInputTypes) {
    // Clears the hints of an earlier call, which would otherwise stay in the scene and be reported
    // as duplicates.
    Teardown();
    TryInstantiateTutorial(_configuration.defaultTutorial, parent, _defaultTutorial);
    for (const TutorialControlConfiguration& family : _configuration.controlConfigs) {
        // Skipping a family skips its overrides too, even if an override's own type is in the
        // list.
        if (!ListExtensions::Contains(requiredInputTypes, family.superControlType))
            continue;
        AddTutorial(family.superControlType, family.defaultTutorial, parent);
        for (const auto& [inputType, hintTemplate] : family.controlConfigOverrides)
            AddTutorial(inputType, hintTemplate, parent);
    }
}

void RuntimeTutorialLibrary::Teardown() {
    // Emptying the member keeps `GetTutorial` from handing out a destroyed hint.
    DestroyHint(std::exchange(_defaultTutorial, nullptr));
    for (const auto& [inputType, hint] : _library)
        DestroyHint(hint);
    _library.clear();
}

Ref<TutorialBehaviour> RuntimeTutorialLibrary::GetTutorial(InputType inputType) const {
    // Tries the exact type, then its family, then the default, which can be null.
    return _library.GetOr(inputType,
                          _library.GetOr(InputTypeMethods::GetSuperControlType(inputType), _defaultTutorial));
}

bool RuntimeTutorialLibrary::TryInstantiateTutorial(Ref<TutorialBehaviour> hintTemplate, Transform& parent,
                                                    Ref<TutorialBehaviour>& instance) {
    instance = hintTemplate ? &Instantiate(*hintTemplate, &parent) : nullptr;
    return static_cast<bool>(instance);
}

void RuntimeTutorialLibrary::AddTutorial(InputType inputType, Ref<TutorialBehaviour> hintTemplate, Transform& parent) {
    // The first hint for a type stays. The check comes before instantiation, so a duplicate leaves
    // no stray object. A missing template is no error, since lookups for that type fall back.
    if (hintTemplate && _library.contains(inputType))
        return Log::Error(Format("A tutorial has more than one hint for {0}.", inputType), hintTemplate.Get());
    if (Ref<TutorialBehaviour> hint; TryInstantiateTutorial(hintTemplate, parent, hint))
        _library.emplace(inputType, hint);
}

} // namespace BT::Packages::UITools::Tutorials
