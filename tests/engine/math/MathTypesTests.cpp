/*
 * Checks the JSON forms in which math values may be written in content, and the refusal of forms
 * that do not fit. Read() does the work for all the tests: it parses a text into a value, writes
 * that value out and reads it once more, so accepting a form also proves that its written
 * counterpart keeps the value.
 */
#include "engine/assets/Serialization.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// Reads `text`, and checks that what is written of the result reads back as the same.
template <class T>
T Read(std::string_view text) {
    // Starts from the default value, and fields absent from the text keep it: { "y": 4 } leaves x
    // at 0.
    T value;
    Serialization::FromJson(Json::Parse(text), Instance::Of(value));
    T again;
    Serialization::FromJson(Serialization::ToJson(Instance::Of(value)), Instance::Of(again));
    EXPECT_EQ(again, value) << text;
    return value;
}

TEST(MathTypes, ReadShortAndLongForms) {
    EXPECT_EQ(Read<Vector3>("[1, 2.5, 3]"), Vector3(1, 2.5, 3));
    EXPECT_EQ(Read<Vector2Int>(R"({ "y": 4 })"), Vector2Int(0, 4));
    // Three numbers for a rotation are Euler angles in degrees.
    EXPECT_EQ(Read<Quaternion>("[30, 45, 0]"), Quaternion::Euler(30, 45, 0));
    EXPECT_EQ(Read<Color>("[1, 0, 0]"), Color::red);
    EXPECT_EQ(Read<Color32>(R"("#10203040")"), Color32(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(Read<Rect>("[1, 2, 3, 4]"), Rect(1, 2, 3, 4));
    EXPECT_EQ(Read<Bounds>(R"({ "center": [0, 1, 0], "size": [2, 2, 2] })").max(), Vector3(1, 2, 1));
    EXPECT_EQ(Read<Gradient>(R"([[0, "#000"], [1, "#fff"]])").Evaluate(0.5F), Color::gray);
}

TEST(MathTypes, CurveKeysWithoutTangentsAreJoinedStraight) {
    // Between (1, 4) and (2, 0) the line falls by 4 per unit, so at 1.25 it has reached 3.
    EXPECT_FLOAT_EQ(Read<Curve>("[[0, 0], [1, 4], [2, 0]]").Evaluate(1.25F), 3);
    // Zero tangents written out are respected, which makes the curve an ease and not a line.
    EXPECT_EQ(Read<Curve>("[[0, 0, 0, 0], [1, 1, 0, 0]]"), Read<Curve>(R"("EaseInOut")"));
    EXPECT_FLOAT_EQ(Read<Curve>(R"({ "keys": [[0, 0], [1, 1]], "postWrap": "Loop" })").Evaluate(1.25F), 0.25F);
    // A bare number is a curve with that value throughout.
    EXPECT_FLOAT_EQ(Read<Curve>("3").Evaluate(0.5F), 3);
}

TEST(MathTypes, RejectWhatDoesNotFit) {
    EXPECT_THROW(Read<Vector3>("[1, 2]"), ContentError);
    EXPECT_THROW(Read<Vector2Int>("[1, 2.5]"), ContentError);
    EXPECT_THROW(Read<Color>(R"("reddish")"), ContentError);
    // Keys have to be in order of time in content, although the Curve constructor sorts them.
    EXPECT_THROW(Read<Curve>("[[1, 0], [0, 1]]"), ContentError);
}

} // namespace
} // namespace Engine
