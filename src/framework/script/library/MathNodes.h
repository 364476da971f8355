/*
 * Declares nodes that turn input values into output values without declaring fields of their own.
 * A ComputeNode lists its result type first and its input types after it, and its Execute returns
 * the result. A BreakerNode lists its single input first and its outputs after it, and its Execute
 * fills them through references. The constructors hand the base one port name per port, in the
 * same order as the types, and Execute takes its parameters in that order too. These three lists
 * have to be changed together.
 */
#pragma once

// Arithmetic, random values, literals, conversions and the nodes that split values into their parts.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/RaycastHit.h"
#include "framework/script/families/BreakerNode.h"
#include "framework/script/families/ComputeNode.h"

namespace Engine {
// Used here just inside Ref, so code that looks into the hit object has to include the SceneObject
// header itself.
class SceneObject;
}

namespace BrindleTools {

// Shared by IntOperation and FloatOperation, so a new value reaches both Execute methods and needs
// handling in each. The numbers are written out, so adding a name in the middle does not shift the
// others.
enum class ArithmeticOperation { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Max = 4, Min = 5 };

/// Wraps on overflow; a zero divisor throws, so the puller takes its stored value.
class IntOperation final : public ComputeNode<int, ArithmeticOperation, int, int> {
    // Names the class and its direct base, so it has to be edited along with the class line when
    // either changes.
    REFLECTED(IntOperation, ComputeNode);

public:
    // Names go to the input types by position, with the result type left out: "operation" to the
    // enum, "a" and "b" to the two ints.
    IntOperation() : ComputeNode("operation", "a", "b") {}
    // Both operands are ints, so the compiler does not notice if they are swapped, yet subtraction
    // and division depend on their order.
    int Execute(Execution&, ArithmeticOperation operation, int a, int b) override;
    // The view owns no text. What it points to must outlive the call, as a string literal does and
    // a local std::string would not.
    std::string_view nodeDescription() const override;
};

/// The sign follows `a`.
class ModuloOperation final : public ComputeNode<int, int, int> {
    REFLECTED(ModuloOperation, ComputeNode);

public:
    ModuloOperation() : ComputeNode("a", "b") {}
    int Execute(Execution&, int a, int b) override;
    std::string_view nodeDescription() const override;
};

// Has the ports and the enum of IntOperation but works on floats, so the note there about wrapping
// does not carry over.
class FloatOperation final : public ComputeNode<float, ArithmeticOperation, float, float> {
    REFLECTED(FloatOperation, ComputeNode);

public:
    FloatOperation() : ComputeNode("operation", "a", "b") {}
    float Execute(Execution&, ArithmeticOperation operation, float a, float b) override;
    std::string_view nodeDescription() const override;
};

class AverageVector3 final : public ComputeNode<Vector3, Vector3, Vector3> {
    REFLECTED(AverageVector3, ComputeNode);

public:
    AverageVector3() : ComputeNode("v1", "v2") {}
    // Starts at v1 and goes half of the way to v2: (0, 0, 0) and (4, 2, 0) give a difference of
    // (4, 2, 0), of which half is added, so the result is (2, 1, 0).
    Vector3 Execute(Execution&, Vector3 v1, Vector3 v2) override { return v1 + (v2 - v1) * 0.5F; }
    std::string_view nodeDescription() const override;
};

class AverageQuaternion final : public ComputeNode<Quaternion, Quaternion, Quaternion> {
    REFLECTED(AverageQuaternion, ComputeNode);

public:
    AverageQuaternion() : ComputeNode("q1", "q2") {}
    // The weight of 0.5 asks for the point halfway between the two, as AverageVector3 does for
    // vectors.
    Quaternion Execute(Execution&, Quaternion q1, Quaternion q2) override { return Quaternion::Lerp(q1, q2, 0.5F); }
    std::string_view nodeDescription() const override;
};

/// Each pull draws anew.
class RandomFloat final : public ComputeNode<float, float, float> {
    REFLECTED(RandomFloat, ComputeNode);

public:
    RandomFloat() : ComputeNode("min", "max") {}
    float Execute(Execution&, float min, float max) override;
    std::string_view nodeDescription() const override;
};

/// Both bounds included, whatever the description says.
class RandomInt final : public ComputeNode<int, int, int> {
    REFLECTED(RandomInt, ComputeNode);

public:
    RandomInt() : ComputeNode("min", "max") {}
    int Execute(Execution&, int min, int max) override;
    std::string_view nodeDescription() const override;
};

// The one random node with a single input and a bool result; the other two take a pair of bounds
// and return a number.
class RandomProbability final : public ComputeNode<bool, float> {
    REFLECTED(RandomProbability, ComputeNode);

public:
    RandomProbability() : ComputeNode("probability") {}
    bool Execute(Execution&, float probability) override;
    std::string_view nodeDescription() const override;
};

/// The value typed on its input, or that of what is connected to it.
template <class T>
class Literal : public ComputeNode<T, T> {
    // The base is written with its arguments because it depends on T, and its short name is not
    // found inside a template. The braces supply a body for what the macro opens, which the plain
    // REFLECTED lines do not need.
    REFLECTED_TEMPLATE(Literal, ComputeNode<T, T>) {}

public:
    Literal() : ComputeNode<T, T>("literal") {}
    // Serves the derived literals unchanged, so they add just their reflection entry and a
    // description. Input and result share the type T, which lets a literal also pass on a
    // connected value.
    T Execute(Execution&, T literal) override { return literal; }
};

// Literal is the one class here that is not final. A literal of another type follows this pattern:
// derive from it with that type, name Literal as the base and override the description.
class LiteralBool final : public Literal<bool> {
    REFLECTED(LiteralBool, Literal);

public:
    std::string_view nodeDescription() const override;
};

class LiteralInt final : public Literal<int> {
    REFLECTED(LiteralInt, Literal);

public:
    std::string_view nodeDescription() const override;
};

class LiteralFloat final : public Literal<float> {
    REFLECTED(LiteralFloat, Literal);

public:
    std::string_view nodeDescription() const override;
};

// The string is taken by value and handed back by value, so the result does not refer to the
// caller's text.
class LiteralString final : public Literal<std::string> {
    REFLECTED(LiteralString, Literal);

public:
    std::string_view nodeDescription() const override;
};

class LiteralVector2 final : public Literal<Vector2> {
    REFLECTED(LiteralVector2, Literal);

public:
    std::string_view nodeDescription() const override;
};

class LiteralVector3 final : public Literal<Vector3> {
    REFLECTED(LiteralVector3, Literal);

public:
    std::string_view nodeDescription() const override;
};

/// How `ConvertFloatToInt` rounds.
enum class ConversionType { Round = 0, Floor = 1, Ceiling = 2 };

// The rounding mode is an input port like the number, so it is passed to Execute on each call and
// not kept in a field. No description is overridden here, so the base's answer stands.
class ConvertFloatToInt final : public ComputeNode<int, float, ConversionType> {
    REFLECTED(ConvertFloatToInt, ComputeNode);

public:
    ConvertFloatToInt() : ComputeNode("input", "conversionType") {}
    /// Halves round to even. Positive infinity gives the lowest integer, as stored graphs expect.
    int Execute(Execution&, float input, ConversionType conversionType) override;
};

class ConvertIntToFloat final : public ComputeNode<float, int> {
    REFLECTED(ConvertIntToFloat, ComputeNode);

public:
    ConvertIntToFloat() : ComputeNode("input") {}
    // A float holds whole numbers exactly up to 16777216. Beyond that, neighbours can merge:
    // 16777217 becomes 16777216.
    float Execute(Execution&, int input) override { return static_cast<float>(input); }
};

class BooleanToString final : public ComputeNode<std::string, bool> {
    REFLECTED(BooleanToString, ComputeNode);

public:
    BooleanToString() : ComputeNode("boolean") {}
    std::string Execute(Execution&, bool boolean) override;
    std::string_view nodeDescription() const override;
    // Overrides the base's answer for this node; the other nodes that produce a string do the
    // same.
    bool drawDataPortNames() const override { return false; }
};

class IntToString final : public ComputeNode<std::string, int> {
    REFLECTED(IntToString, ComputeNode);

public:
    IntToString() : ComputeNode("integer") {}
    std::string Execute(Execution&, int integer) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

class FloatToString final : public ComputeNode<std::string, float> {
    REFLECTED(FloatToString, ComputeNode);

public:
    FloatToString() : ComputeNode("number") {}
    std::string Execute(Execution&, float number) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

/// "(1.00, -2.50)" in every language.
class Vector2ToString final : public ComputeNode<std::string, Vector2> {
    REFLECTED(Vector2ToString, ComputeNode);

public:
    Vector2ToString() : ComputeNode("vector2") {}
    std::string Execute(Execution&, Vector2 vector2) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

// The three-component counterpart of Vector2ToString, with the same port settings.
class Vector3ToString final : public ComputeNode<std::string, Vector3> {
    REFLECTED(Vector3ToString, ComputeNode);

public:
    Vector3ToString() : ComputeNode("vector3") {}
    std::string Execute(Execution&, Vector3 vector3) override;
    std::string_view nodeDescription() const override;
    bool drawDataPortNames() const override { return false; }
};

// The first type is the input and the rest are outputs, the reverse of ComputeNode, where the
// result comes first.
class BreakVector2 final : public BreakerNode<Vector2, float, float> {
    REFLECTED(BreakVector2, BreakerNode);

public:
    BreakVector2() : BreakerNode("input", "x", "y") {}
    // Returns nothing and gets no Execution. An output that is not assigned keeps what the caller
    // had in it, so a body should set each reference on each path.
    void Execute(Vector2 input, float& x, float& y) override;
    std::string_view nodeDescription() const override;
};

class BreakVector3 final : public BreakerNode<Vector3, float, float, float> {
    REFLECTED(BreakVector3, BreakerNode);

public:
    // The input's name comes first, then one name per output. The outputs are all floats, so a
    // swapped name compiles but labels the wrong component.
    BreakVector3() : BreakerNode("input", "x", "y", "z") {}
    void Execute(Vector3 input, float& x, float& y, float& z) override;
    std::string_view nodeDescription() const override;
};

class BreakVector4 final : public BreakerNode<Vector4, float, float, float, float> {
    REFLECTED(BreakVector4, BreakerNode);

public:
    BreakVector4() : BreakerNode("input", "x", "y", "z", "w") {}
    void Execute(Vector4 input, float& x, float& y, float& z, float& w) override;
    std::string_view nodeDescription() const override;
};

class BreakColor final : public BreakerNode<Color, float, float, float, float> {
    REFLECTED(BreakColor, BreakerNode);

public:
    BreakColor() : BreakerNode("input", "r", "g", "b", "a") {}
    // The alpha is the fourth output, in the place that BreakVector4 gives to w.
    void Execute(Color input, float& r, float& g, float& b, float& a) override;
    std::string_view nodeDescription() const override;
};

/// The hit object is that of the hit's collider, empty without one.
class BreakRaycastHit final : public BreakerNode<RaycastHit, Ref<SceneObject>, float, Vector3, Vector3> {
    REFLECTED(BreakRaycastHit, BreakerNode);

public:
    BreakRaycastHit() : BreakerNode("input", "gameObject", "distance", "point", "normal") {}
    // Point and normal have the same type, so their order here must match the port names; the
    // compiler cannot tell them apart.
    void Execute(RaycastHit input, Ref<SceneObject>& gameObject, float& distance, Vector3& point,
                 Vector3& normal) override;
    std::string_view nodeDescription() const override;
};

/// The rotation is the one that turns the up axis onto the hit's normal.
class BreakNavMeshHit final : public BreakerNode<NavMeshHit, Vector3, Quaternion, float> {
    REFLECTED(BreakNavMeshHit, BreakerNode);

public:
    BreakNavMeshHit() : BreakerNode("input", "position", "rotation", "distance") {}
    // The hit's normal is not an output of its own and shows up just through the rotation. A
    // single direction leaves the turn about itself open, so do not read a heading from it.
    void Execute(NavMeshHit input, Vector3& position, Quaternion& rotation, float& distance) override;
    std::string_view nodeDescription() const override;
};

} // namespace BrindleTools
