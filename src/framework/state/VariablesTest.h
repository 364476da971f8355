#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/state/SharedVariableReferenceCollection.h"

namespace BrindleTools {

/// Logs the values of some variables in every frame, for finding faults.
class VariablesTest final : public BWBehaviour {
    REFLECTED(VariablesTest, BWBehaviour);

    void BWUpdate(float deltaTime);

    SharedBoolReferenceCollection _boolReferences;
    SharedIntReferenceCollection _intReferences;
    SharedFloatReferenceCollection _floatReferences;
    SharedStringReferenceCollection _stringReferences;
    SharedVector2ReferenceCollection _vector2References;
    SharedVector3ReferenceCollection _vector3References;
};

} // namespace BrindleTools
