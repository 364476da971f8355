// How far bands of the picture jump sideways, in texture coordinates.
uniform float _Strength;
uniform vec4 _Mult;

vec4 Shade() {
    float band = floor(gl_FragCoord.y / 12.0);
    float noise = fract(sin(band * 12.9898 + floor(mod(_UnscaledTime, 60.0) * 12.0) * 78.233) * 43758.5453);
    vec2 jump = vec2(noise > 0.8 ? (noise - 0.9) * 10.0 * _Strength : 0.0, 0.0);
    vec4 picture = MainTexture(uv + jump);
    picture.r = MainTexture(uv + 2.0 * jump).r;
    return picture * color * _Mult;
}
