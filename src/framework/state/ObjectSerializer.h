#pragma once

#include "engine/core/Instance.h"
#include "engine/core/JsonReader.h"
#include "engine/core/JsonTape.h"
#include "engine/core/JsonWriter.h"
#include "framework/Prelude.h"

/// The insides of a saved object, as plain JSON without type names. It calls no serialization hooks and touches no
/// asset, so any thread may use it.
namespace BrindleTools::ObjectSerializer {

/// Whether values of `type` are written as JSON objects, and a save may make one.
bool IsRecordType(const Type& type);

/// Throws for what could not be read back, and for objects that hold each other in a loop.
void Write(JsonWriter& json, Instance value);
/// The same calls, kept for a text written later.
void Write(JsonTape& json, Instance value);

/// Reads the value that starts at the current token, and leaves the reader on its last. Members that the text lacks
/// keep their values, and unknown ones are passed over. Throws for a value of the wrong kind.
void Read(JsonReader& json, Instance into);

} // namespace BrindleTools::ObjectSerializer
