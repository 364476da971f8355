#pragma once

#include "engine/platform/Foreign.h"
#include "sdk/Prelude.h"

/// Objects in the shapes that the publisher's Java library answers with.
namespace Vantle::Java {

/// The result of a request that went well.
ForeignValue Success(ForeignValue data = {});
/// The result of one that did not.
ForeignValue Failure(int code, std::string message);
/// What the field "error" of a result or an entry holds.
ForeignValue Error(int code, std::string message);

/// An object that has only fields.
ForeignValue Record(std::string className, Foreign::Fields fields);
/// A method that always returns `value`.
Foreign::Method Returning(ForeignValue value);

ForeignValue List(std::vector<ForeignValue> elements);
ForeignValue Map(const Foreign::Fields& entries);

} // namespace Vantle::Java
