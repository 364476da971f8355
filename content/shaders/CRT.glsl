uniform float _Intensity;
uniform float _Resolution;
uniform float _ColorCheat;
uniform float _BrightnessCheat;
uniform float _BrightnessLift;

const float kLineDepth = 0.22;
const float kStripeDepth = 0.25;

// It only shades pixels and never moves them: text stays sharp, and things are where the finger finds them.
vec4 Shade() {
    vec3 picture = MainTexture(uv).rgb;

    // A whole number of pixels to each line, or the lines would beat against the screen's own.
    float pitch = max(2.0, floor(_TargetSize.y / _Resolution + 0.5));
    float line = 1.0 - kLineDepth * (0.5 + 0.5 * cos(6.2831853 * floor(gl_FragCoord.y) / pitch));

    float stripeDepth = kStripeDepth * (1.0 - _ColorCheat);
    vec3 stripe = mix(vec3(1.0 - stripeDepth), vec3(1.0), equal(ivec3(int(gl_FragCoord.x) % 3), ivec3(0, 1, 2)));

    float lightLeft = (1.0 - kLineDepth / 2.0) * (1.0 - stripeDepth * 2.0 / 3.0);
    vec2 fromCenter = uv - 0.5;
    float vignette = 1.0 - 0.4 * dot(fromCenter, fromCenter);

    vec3 tube = mix(picture, vec3(1.0), 0.06 * _BrightnessLift) * line * stripe * vignette;
    return vec4(mix(picture, tube / mix(1.0, lightLeft, _BrightnessCheat), _Intensity), 1.0);
}
