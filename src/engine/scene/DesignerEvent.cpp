/*
 * Reads the calls that content binds to an event and carries them out by reflection. The argument
 * is read after the target and the method, because the member they name decides its type. On
 * firing, the member is looked up anew for each call whose target still exists.
 */
#include "engine/scene/DesignerEvent.h"

#include "engine/assets/ReadValue.h"
#include "engine/core/Format.h"

namespace Engine {
namespace {

// The target must not be null, since its runtime class is searched. A field or property that
// cannot be written throws like a missing one.
const Member& MemberOf(const DesignerCall& call) {
    const Member* member = call.target->runtimeType().FindMember(call.method);
    if (!member || (member->kind != MemberKind::Method && !member->canWrite()))
        throw InvalidOperation(
            Format("{0} has no \"{1}\" to call or write", call.target->runtimeType().name(), call.method));
    return *member;
}

const Type& ArgumentTypeOf(const Member& member) {
    if (member.kind != MemberKind::Method)
        return *member.valueType;
    if (member.parameters.size() != 1)
        throw InvalidArgument(Format("\"{0}\" does not take one argument", member.name));
    return *member.parameters.front().type;
}

void ReadArgument(DesignerCall& call, const Json& json, FieldReader& reader) {
    // Without a target there is no member to ask for a type.
    ReadValueAs(call.target ? ArgumentTypeOf(MemberOf(call)) : TypeOf<Value>(), json, call.argument, reader);
}

void ReadCall(DesignerCall& call, const Json& json, FieldReader& reader) {
    Json fields = json;
    // Kept out of this pass, as its type is not known yet.
    fields.Remove("argument");
    reader.ReadFields(fields, Instance::Of(call));
    // Copies the argument but refers to the call and the reader, so both must stay in place until
    // this runs.
    reader.Later([&call, &reader, argument = json["argument"]] {
        // Checked even without an argument, so that a wrong name is reported while reading.
        if (call.target)
            reader.Within("method", [&] { MemberOf(call); });
        if (!argument.isNull())
            reader.Within("argument", [&] { ReadArgument(call, argument, reader); });
    });
}

void ReadEvent(DesignerEventBase& event, const Json& json, FieldReader& reader) {
    if (json.isObject())
        reader.ReadFields(json, Instance::Of(event));
    else
        reader.Read(json, event.calls);
}

void MakeCall(const DesignerCall& call, std::span<const Value> eventArguments) {
    const Member& member = MemberOf(call);
    // An event without arguments also takes this path, with a null value if need be, so
    // `arguments` has at least one entry for the write below.
    const bool usesOwn = !call.argument.IsNull() || eventArguments.empty();
    const std::span<const Value> arguments = usesOwn ? std::span(&call.argument, 1) : eventArguments;
    // Surplus arguments are dropped: of an event's two, a method with one parameter gets the
    // first.
    if (member.kind == MemberKind::Method)
        member.Invoke(*call.target, arguments.first(std::min(arguments.size(), member.parameters.size())));
    else
        member.Set(*call.target, arguments.front());
}

} // namespace

DESCRIBE(DesignerCall) {
    type.Attribute(ShortForm(&ReadCall))
        .PublicField("target", &DesignerCall::target)
        .PublicField("method", &DesignerCall::method)
        .PublicField("argument", &DesignerCall::argument);
}

DESCRIBE(DesignerEventBase) {
    type.Attribute(ShortForm(&ReadEvent)).PublicField("calls", &DesignerEventBase::calls);
}

void DesignerEventBase::MakeCalls(std::span<const Value> arguments) const {
    for (const DesignerCall& call : std::vector(calls)) {
        if (call.target)
            MakeCall(call, arguments);
    }
}

} // namespace Engine
