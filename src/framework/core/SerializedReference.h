#pragma once

#include "engine/core/Describe.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools {

/// Stores an object of any class derived from `T`.
template <class T>
struct SerializedReference {
    REFLECTED_TEMPLATE(SerializedReference) { type.PublicField("reference", &SerializedReference::reference); }

    Shared<T> reference;
};

/// Asks authoring tools to draw a field with a picker of classes.
struct SerializedReferencePropertyAttribute {};

/// Leaves a class out of such pickers.
struct SerializedReferencePropertyExcludeAttribute {};

/// How such a picker shows a field or class.
struct SerializedReferencePropertyParamsAttribute {
    std::string menuName;
    bool showType = false;
    bool showLabel = true;
    bool nullable = true;
    const Type* defaultTypeIfEmpty = nullptr;
};

} // namespace BrindleTools
