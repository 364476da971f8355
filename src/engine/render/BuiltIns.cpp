/*
 * Builds the shaders, materials, meshes and white texture that the engine has without loading
 * content. The shader sources define just `Shade`, and use `MainTexture`, `uv` and `color` without
 * declaring them. The meshes are made from textured patches: squares and the cube from flat faces,
 * the sphere from a grid of curved ones.
 */
#include "engine/render/BuiltIns.h"

#include "engine/core/Describe.h"

namespace Engine {
namespace {

constexpr const char* kPlainSource = R"(
vec4 Shade() {
    return MainTexture(uv) * color;
})";

constexpr const char* kTintedSource = R"(
uniform vec4 _BaseColor;

vec4 Shade() {
    return MainTexture(uv) * color * _BaseColor;
})";

// SpriteRenderer fills the vertices: uv2 is the texel within the sprite; extra0 holds the amounts of dirt,
// outline, tint and colour shift; extra1 is the tint and extra2 the outline's colour.
constexpr const char* kSpriteSource = R"(
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
const vec3 kMud = vec3(0.45, 0.31, 0.18);
const float kMostMud = 0.5;
const float kSpeckSize = 2.0;

vec3 Dirtied(vec3 clean) {
    float luck = fract(sin(dot(floor(uv2 / kSpeckSize), vec2(12.9898, 78.233))) * 43758.5453);
    return luck < extra0.x * kMostMud ? kMud * (0.4 + 0.6 * dot(clean, kLuminance)) : clean;
}

float NeighbourAlpha() {
    vec3 texel = vec3(1.0 / MainTextureSize(), 0.0);
    return max(max(MainTexture(uv + texel.xz).a, MainTexture(uv - texel.xz).a),
               max(MainTexture(uv + texel.zy).a, MainTexture(uv - texel.zy).a));
}

vec4 Shade() {
    vec4 texel = MainTexture(uv);
    if (extra0.y > 0.0 && texel.a < 0.5 && NeighbourAlpha() >= 0.5)
        return vec4(extra2.rgb, extra2.a * extra0.y * color.a);

    texel.rgb = mix(texel.rgb, extra1.rgb * sqrt(dot(texel.rgb, kLuminance)), extra0.w);
    texel.rgb = Dirtied(texel.rgb);
    return texel * mix(vec4(1.0), extra1, extra0.z) * color;
})";

// Both steps come to 15 degrees: 180 / 12 from pole to pole and 360 / 24 around.
constexpr int kSphereRings = 12;
constexpr int kSphereSectors = 24;

/// Adds a quad whose corners `pointAt` gives for their texture coordinates.
void AddPatch(Mesh& mesh, const Rect& uv, const auto& pointAt) {
    // A patch has four vertices of its own, so neighbours can differ in texture coordinates where
    // they meet.
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].uv = uv.NormalizedToPoint(kQuadCorners[i]);
        quad[i].position = pointAt(quad[i].uv);
    }
    mesh.Add(quad, kQuadIndices);
}

// The middle of the texture falls on `center`, and the sides are as long as `right` and `up`.
void AddFace(Mesh& mesh, Vector3 center, Vector3 right, Vector3 up) {
    AddPatch(mesh, {0, 0, 1, 1}, [&](Vector2 uv) { return center + right * (uv.x - 0.5F) + up * (uv.y - 0.5F); });
}

Own<Mesh> MakeSquare(Vector3 up) {
    Own<Mesh> mesh = Make<Mesh>();
    AddFace(*mesh, {}, Vector3::right, up);
    return mesh;
}

Own<Mesh> MakeCube() {
    Own<Mesh> mesh = Make<Mesh>();
    // Half a unit out from the centre gives a cube with sides of 1. The cross product turns a side
    // into its face's right: for back it is right.
    for (const Vector3 side : {Vector3::back, Vector3::right, Vector3::forward, Vector3::left})
        AddFace(*mesh, side / 2, Vector3::Cross(side, Vector3::up), Vector3::up);
    // The lids need a loop of their own, because the cross product of up with itself is zero.
    for (const Vector3 lid : {Vector3::up, Vector3::down})
        AddFace(*mesh, lid / 2, Vector3::right, Vector3::forward);
    return mesh;
}

// The radius is 0.5. A v of 0 or 1 pitches by 90 or -90 degrees, to opposite poles, and 0.5 stays
// on the equator. A u of 0 and of 1 meet in the same place, which closes the seam.
Vector3 PointOnSphere(Vector2 uv) {
    return Quaternion::Euler(90 - uv.y * 180, -uv.x * 360, 0) * Vector3::forward / 2;
}

Own<Mesh> MakeSphere() {
    Own<Mesh> mesh = Make<Mesh>();
    const Vector2 step(1.0F / kSphereSectors, 1.0F / kSphereRings);
    for (int ring = 0; ring < kSphereRings; ++ring) {
        for (int sector = 0; sector < kSphereSectors; ++sector)
            AddPatch(*mesh, {Vector2::Scale({sector, ring}, step), step}, PointOnSphere);
    }
    return mesh;
}

} // namespace

DESCRIBE(BuiltIns) {}

// Members are built in the order the class declares them, so the shaders must stay declared before
// the materials that take them.
BuiltIns::BuiltIns()
    : plainShader(Make<Shader>("Plain", kPlainSource)),
      tintedShader(Make<Shader>("Tinted", kTintedSource)),
      spriteShader(Make<Shader>("Sprite", kSpriteSource)),
      plainMaterial(Make<Material>(plainShader)),
      tintedMaterial(Make<Material>(tintedShader)),
      spriteMaterial(Make<Material>(spriteShader)),
      whiteTexture(Make<Texture>(Image(Vector2Int::one, Color::white))),
      meshes{MakeSquare(Vector3::up), MakeSquare(Vector3::forward), MakeCube(), MakeSphere()} {
    // Multiplying by white changes nothing, so the tinted material starts out looking like the
    // plain one.
    tintedMaterial->SetColor("_BaseColor", Color::white);
}

} // namespace Engine
