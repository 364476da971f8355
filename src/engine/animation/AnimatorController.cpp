/*
 * Turns a controller's JSON into parameters, layers, states and transitions that are linked for
 * playing. Parameters come first, because conditions refer to them by index. Each layer then reads
 * its states and links its transitions, which turns state names into pointers and condition text
 * into comparisons. Those pointers lead into the layer's own states, so layers and states must
 * stay where they are afterwards. Bad content is reported by ContentError or the reader's Fail,
 * with Within naming the place.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Engine {
namespace {

using Parameters = std::span<const AnimatorParameter>;

// Wraps a comparison type in a plain function, so that conditions can keep any of them as the same
// kind of pointer. The parameter's value is on the left.
template <class Compare>
bool Holds(double value, double threshold) {
    return Compare()(value, threshold);
}

struct Comparison {
    std::string_view sign;
    bool (*compare)(double, double);
};

/// A sign comes before those that it contains.
constexpr Comparison kComparisons[]{
    {"==", Holds<std::equal_to<>>},   {"!=", Holds<std::not_equal_to<>>}, {">=", Holds<std::greater_equal<>>},
    {"<=", Holds<std::less_equal<>>}, {">", Holds<std::greater<>>},       {"<", Holds<std::less<>>},
};

std::size_t IndexOf(std::string_view name, Parameters parameters) {
    // Trimmed because the caller cuts the text at the sign: "Stage >= 2" arrives as "Stage ".
    const std::string_view bareName = Strings::Trim(name);
    const auto found = std::ranges::find(parameters, bareName, &AnimatorParameter::name);
    if (found == parameters.end())
        throw ContentError(Format("there is no parameter \"{0}\"", bareName));
    return static_cast<std::size_t>(found - parameters.begin());
}

/// "Stage >= 2", "IsOn" or "!IsOn".
AnimatorCondition ParseCondition(std::string_view text, Parameters parameters) {
    // The table's order decides, not the place in the text. For "Stage >= 2" the sign ">=" is
    // found at 6, leaving "Stage " and " 2"; were ">" tried first, "= 2" would be left, which is
    // no number.
    for (const auto& [sign, compare] : kComparisons) {
        const std::size_t at = text.find(sign);
        if (at == std::string_view::npos)
            continue;
        const std::optional<Json> number = Json::TryParse(text.substr(at + sign.size()));
        if (!number || !number->isNumber())
            throw ContentError(Format("\"{0}\" compares with no number", text));
        const std::size_t index = IndexOf(text.substr(0, at), parameters);
        const bool isFloat = parameters[index].type == AnimatorParameterType::Float;
        // A Float parameter is set from a float, so its threshold is rounded the same way. 0.1F
        // widened to double is not equal to the double 0.1, and "Speed == 0.1" would fail after
        // SetFloat with 0.1F.
        return {index, compare, isFloat ? number->AsFloat() : number->AsDouble()};
    }
    // No sign was found, so a leading "!" can only be a negation and not the start of "!=".
    if (text.starts_with('!'))
        return {IndexOf(text.substr(1), parameters), Holds<std::equal_to<>>};
    return {IndexOf(text, parameters), Holds<std::not_equal_to<>>};
}

const AnimatorState& StateNamed(const std::string& name, const AnimatorLayer& layer) {
    const AnimatorState* state = layer.states.TryGet(name);
    if (!state)
        throw ContentError(Format("there is no state \"{0}\"", name));
    return *state;
}

void Link(AnimatorTransition& transition, const AnimatorLayer& layer, Parameters parameters) {
    transition.target = &StateNamed(transition.to, layer);
    if (transition.when.empty()) {
        // Without a condition the transition waits for the end of the state, unless it gives its
        // own exit time. With conditions, an exit time that was not given stays unset.
        transition.exitTime = transition.exitTime.value_or(1);
        return;
    }
    // "IsOn && Stage >= 2" becomes two conditions. A single one on a trigger is enough to mark the
    // transition as using one.
    for (const std::string& part : Strings::Split(transition.when, "&&")) {
        const AnimatorCondition condition = ParseCondition(Strings::Trim(part), parameters);
        transition.usesTrigger |= parameters[condition.parameter].type == AnimatorParameterType::Trigger;
        transition.conditions.push_back(condition);
    }
}

void Link(std::vector<AnimatorTransition>& transitions, const AnimatorLayer& layer, Parameters parameters,
          FieldReader& reader) {
    for (std::size_t i = 0; i < transitions.size(); ++i)
        reader.Within(Format("transitions[{0}]", i), [&] { Link(transitions[i], layer, parameters); });
}

void ReadLayer(AnimatorLayer& layer, const Json& json, Parameters parameters, FieldReader& reader) {
    reader.Read(json, layer);
    if (layer.states.empty())
        reader.Fail("expected some \"states\"");
    if (layer.start.empty())
        layer.start = layer.states.begin()->first;
    reader.Within("start", [&] { StateNamed(layer.start, layer); });

    // Linking waits until the whole layer is read, because a transition may lead to a state that
    // is listed after it.
    Link(layer.transitions, layer, parameters, reader);
    for (auto& [name, state] : layer.states) {
        state.nameHash = StringHash(name);
        // In a layer named "Base", the state "Run" answers to "Run" and to "Base.Run", as
        // FindState compares both hashes.
        state.fullPathHash = StringHash(layer.name + '.' + name);
        if (state.clip.inPlace)
            state.clip.inPlace->setName(name);
        reader.Within("states." + name, [&] { Link(state.transitions, layer, parameters, reader); });
    }
}

/// A clip's key, or an object. That may hold a clip's own members, and a "next" state to go to at its end.
void ReadState(AnimatorState& state, const Json& json, FieldReader& reader) {
    if (!json.isObject())
        return reader.Read(json, state.clip);

    // A copy, since the clip's members are taken out of it and the rest is read as the state's own
    // fields.
    Json fields = json;
    if (const Json clip = fields.Take({"curves", "events", "length", "loop"}); clip.size() > 0) {
        // The members just taken already make a clip in place, so a "clip" key beside them would
        // be a second one.
        if (fields.Contains("clip"))
            reader.Fail("a state has one clip");
        reader.Read(clip, state.clip);
    }
    fields.Remove("next");
    reader.ReadFields(fields, Instance::Of(state));
    // Added once the fields are read, so it stands behind the transitions the state lists itself.
    // It has no condition, so Link gives it an exit time of 1.
    if (const Json* next = json.Find("next"))
        state.transitions.push_back({.to = reader.ReadAs<std::string>(*next, "next")});
    // Animator::CrossFade divides by the speed.
    if (!(state.speed > 0))
        reader.Fail("a state's speed is above 0");
}

/// "Bool", or `{ "type": "Float", "value": 0.5 }`.
AnimatorParameter ReadParameter(const Json::Member& member, FieldReader& reader) {
    const Json& json = member.value;
    const Json& value = json["value"];
    // Counting the members catches misspelt ones: an object with "type" and "valu" has two members
    // but no "value", where just one is expected.
    if (json.isObject() && json.size() != (value.isNull() ? 1 : 2))
        reader.Fail(R"(expected just a "type" and a "value")");

    AnimatorParameter parameter{.name = member.name, .nameHash = StringHash(member.name)};
    reader.Read(json.isObject() ? json["type"] : json, parameter.type);
    if (value.isNull())
        return parameter;
    switch (parameter.type) {
    case AnimatorParameterType::Float: parameter.startValue = value.AsFloat(); break;
    case AnimatorParameterType::Int: parameter.startValue = value.AsInt(); break;
    // Bool and Trigger both start from a JSON boolean.
    default: parameter.startValue = value.AsBool(); break;
    }
    return parameter;
}

void ReadParameters(std::vector<AnimatorParameter>& parameters, const Json& json, FieldReader& reader) {
    // The order of the members fixes the indices that conditions store.
    for (const Json::Member& member : json.AsObject())
        reader.Within(member.name, [&] { parameters.push_back(ReadParameter(member, reader)); });
}

} // namespace

DESCRIBE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);

DESCRIBE(StateBehaviour) {}

DESCRIBE_VALUE(AnimatorTransition) {
    type.PublicField("to", &AnimatorTransition::to)
        .PublicField("when", &AnimatorTransition::when)
        .PublicField("exitTime", &AnimatorTransition::exitTime)
        .PublicField("duration", &AnimatorTransition::duration);
}

DESCRIBE_VALUE(AnimatorState) {
    type.Attribute(ShortForm(&ReadState))
        .PublicField("clip", &AnimatorState::clip)
        .PublicField("speed", &AnimatorState::speed)
        .PublicField("transitions", &AnimatorState::transitions)
        .PublicField("behaviours", &AnimatorState::behaviours);
}

DESCRIBE_VALUE(AnimatorLayer) {
    type.PublicField("name", &AnimatorLayer::name)
        .PublicField("weight", &AnimatorLayer::weight)
        .PublicField("states", &AnimatorLayer::states)
        .PublicField("start", &AnimatorLayer::start)
        .PublicField("transitions", &AnimatorLayer::transitions);
}

const AnimatorState* AnimatorLayer::FindState(AnimatorName state) const {
    for (const auto& [_, candidate] : states) {
        // Either hash will do, so callers may give the bare name or the one with the layer in
        // front. Null means that the layer has no such state.
        if (candidate.nameHash == state.hash || candidate.fullPathHash == state.hash)
            return &candidate;
    }
    return nullptr;
}

DESCRIBE(AnimatorController) {
    type.Attribute(FileEnding{".animator"}).Attribute(ShortForm(&AnimatorController::Read));
}

void AnimatorController::Read(AnimatorController& controller, const Json& json, FieldReader& reader) {
    if (const Json* parameters = json.Find("parameters"))
        reader.Within("parameters", [&] { ReadParameters(controller._parameters, *parameters, reader); });

    Json firstLayer = json;
    // What remains at the top level is the first layer itself: "states" and "start" beside
    // "parameters" belong to it.
    firstLayer.Take({"parameters", "layers"});
    const Json& moreLayers = json["layers"];
    // Leaving out "layers" is fine and gives a controller with one layer.
    if (!moreLayers.isNull() && !moreLayers.isArray())
        reader.Fail("expected a list of \"layers\"");

    // They must not move once references point into them.
    controller._layers.resize(1 + moreLayers.size());
    ReadLayer(controller._layers.front(), firstLayer, controller._parameters, reader);
    for (std::size_t i = 0; i < moreLayers.size(); ++i) {
        reader.Within(Format("layers[{0}]", i),
                      [&] { ReadLayer(controller._layers[i + 1], moreLayers[i], controller._parameters, reader); });
    }
}

} // namespace Engine
