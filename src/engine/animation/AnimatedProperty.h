#pragma once

#include "engine/core/Member.h"
#include "engine/math/Vector.h"

#include <string>
#include <string_view>

namespace Engine {

class Transform;

/// The address of something that a clip animates, relative to the object that plays it: "Window/Icon:UIImage.color.a",
/// "CanvasGroup.alpha", "Glow:active" or "position.y".
/// What root motion takes over of a property: the position or the rotation of the object that plays the clip.
enum class RootMotionPart { None, Position, Rotation };

class AnimatedProperty {
public:
    AnimatedProperty() = default;
    /// Throws `InvalidArgument` when it names nothing that can be written.
    explicit AnimatedProperty(std::string_view address);

    const std::string& address() const { return _address; }
    /// Of the object that has it, from the root: "" for the root itself.
    const std::string& path() const { return _path; }
    RootMotionPart rootMotionPart() const;
    /// Which float of the value it is; -1 for all of them.
    int channel() const { return _channel; }
    const Type& valueType() const;
    /// Floats, vectors and colours are blended; everything else changes in steps.
    bool isBlended() const { return _isBlended; }

    /// The component or object that has it; null when that is missing.
    Object* FindTarget(const Transform& root) const;

    Value Read(Object& target) const { return _member->Get(target); }
    void Write(Object& target, const Value& value) const { _member->Set(target, value); }

    /// The same for a blended value, as its up to four numbers.
    Vector4 ReadNumbers(Object& target) const;
    void WriteNumbers(Object& target, Vector4 numbers) const;
    static Vector4 NumbersOf(const Value& value);

private:
    /// Each takes what it uses from the front of `rest`.
    bool SelectObjectMember(std::string_view& rest);
    void SelectComponentMember(std::string_view& rest);
    void SelectChannel(std::string_view name);

    std::string _address;
    std::string _path;
    const Type* _ownerType = nullptr;
    const Member* _member = nullptr;
    bool _isBlended = false;
    /// Which float of the member it is; -1 for the whole member.
    int _channel = -1;
};

} // namespace Engine
