#include "engine/animation/AnimatedProperty.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cstring>

namespace Engine {
namespace {

/// The keys that an object has in a template, with the transform's property behind each.
constexpr std::pair<std::string_view, std::string_view> kPoseKeys[]{
    {"position", "localPosition"}, {"rotation", "localEulerAngles"}, {"scale", "localScale"}};

std::string_view TakeWord(std::string_view& rest) {
    const std::string_view word = rest.substr(0, rest.find('.'));
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return word;
}

/// The letters of the floats that `type` consists of; nothing for a type that is not blended.
std::optional<std::string_view> ChannelsOf(const Type& type) {
    if (type == TypeOf<float>())
        return "";
    if (type == TypeOf<Color>())
        return "rgba";
    if (type == TypeOf<Vector2>() || type == TypeOf<Vector3>() || type == TypeOf<Vector4>())
        return std::string_view("xyzw", type.layout().size / sizeof(float));
    return std::nullopt;
}

} // namespace

AnimatedProperty::AnimatedProperty(std::string_view address) : _address(address) {
    std::string_view rest = address;
    if (const std::size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
        _path = rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
    }
    if (!SelectObjectMember(rest))
        SelectComponentMember(rest);
    _isBlended = ChannelsOf(*_member->valueType).has_value();
    if (!rest.empty())
        SelectChannel(rest);
}

RootMotionPart AnimatedProperty::rootMotionPart() const {
    if (!_path.empty() || !_ownerType || *_ownerType != TypeOf<Transform>())
        return RootMotionPart::None;
    if (_member->name == "localPosition")
        return RootMotionPart::Position;
    if (_member->name == "localEulerAngles")
        return RootMotionPart::Rotation;
    return RootMotionPart::None;
}

const Type& AnimatedProperty::valueType() const {
    return _channel < 0 ? *_member->valueType : TypeOf<float>();
}

Object* AnimatedProperty::FindTarget(const Transform& root) const {
    const Transform* found = _path.empty() ? &root : root.Find(_path);
    if (!found)
        return nullptr;
    if (*_ownerType == TypeOf<SceneObject>())
        return &found->sceneObject();
    return found->sceneObject().GetComponent(*_ownerType);
}

Vector4 AnimatedProperty::ReadNumbers(Object& target) const {
    const Vector4 numbers = NumbersOf(Read(target));
    return _channel < 0 ? numbers : Vector4(numbers[_channel], 0, 0, 0);
}

void AnimatedProperty::WriteNumbers(Object& target, Vector4 numbers) const {
    Vector4 whole = numbers;
    if (_channel >= 0) {
        whole = NumbersOf(Read(target));
        whole[_channel] = numbers.x;
    }
    const Value value = Value::Create(*_member->valueType);
    std::memcpy(value.instance().address(), &whole, _member->valueType->layout().size);
    Write(target, value);
}

Vector4 AnimatedProperty::NumbersOf(const Value& value) {
    const Instance held = value.instance();
    Vector4 numbers;
    std::memcpy(&numbers, held.address(), held.type().layout().size);
    return numbers;
}

bool AnimatedProperty::SelectObjectMember(std::string_view& rest) {
    std::string_view after = rest;
    const std::string_view key = TakeWord(after);
    const auto pose = std::ranges::find(kPoseKeys, key, [](const auto& entry) { return entry.first; });
    const bool isPose = pose != std::end(kPoseKeys);
    _ownerType = isPose ? &TypeOf<Transform>() : &TypeOf<SceneObject>();
    _member = _ownerType->FindMember(isPose ? pose->second : key);
    if (!_member || !_member->canWrite())
        return false;
    rest = after;
    return true;
}

void AnimatedProperty::SelectComponentMember(std::string_view& rest) {
    // A full class name has dots of its own.
    std::string className(TakeWord(rest));
    while (!(_ownerType = Type::Find(className)) && !rest.empty())
        className += Format(".{0}", TakeWord(rest));
    if (!_ownerType || !_ownerType->IsA<Component>())
        throw InvalidArgument(Format("\"{0}\" names no component class", _address));

    const std::string_view name = TakeWord(rest);
    _member = _ownerType->FindMember(name);
    if (!_member || !_member->canWrite())
        throw InvalidArgument(Format("{0} has no \"{1}\" to write", _ownerType->name(), name));
}

void AnimatedProperty::SelectChannel(std::string_view name) {
    const std::size_t index = ChannelsOf(*_member->valueType).value_or("").find(name);
    if (name.size() != 1 || index == std::string_view::npos)
        throw InvalidArgument(Format("{0} has no part \"{1}\"", _member->valueType->name(), name));
    _channel = static_cast<int>(index);
}

} // namespace Engine
