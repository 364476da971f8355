// The rows of the matrix to apply to the answers of the long, medium and short cones.
uniform vec4 _L;
uniform vec4 _M;
uniform vec4 _S;

// Written row by row, so vectors multiply it from the left.
const mat3 kToCones = mat3(17.8824, 43.5161, 4.11935,
                           3.45565, 27.1554, 3.86714,
                           0.0299566, 0.184309, 1.46709);

vec4 Shade() {
    vec3 cones = pow(MainTexture(uv).rgb, vec3(2.2)) * kToCones;
    vec3 mixed = cones * mat3(_L.xyz, _M.xyz, _S.xyz);
    return vec4(pow(clamp(mixed * inverse(kToCones), 0.0, 1.0), vec3(1.0 / 2.2)), 1.0);
}
