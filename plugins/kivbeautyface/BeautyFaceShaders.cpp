/*
 * Supplies the GLSL of the two drawing passes as raw strings, which the GL driver compiles at run
 * time. The beauty text first smooths, using a high-pass of green (the blur's weights add up to
 * 62, hence the division), then gives non-skin pixels back 85% of the original, whitens, and last
 * adds twice the original minus its blur to bring detail back. Skin is judged on the smoothed
 * colour, so reordering the steps changes which pixels count as skin. The light term of whitening
 * is ((skinalpha - 1) / 10)^7: about 0.008 at 6, and 1 at 11. Both width and height must be above
 * 0.
 */
#include "BeautyFaceShaders.h"

// sigmaD smooths (1 = off), skinalpha whitens skin (1 = off); with both at 1 the picture passes.
const char kBeautyFragmentShader[] = R"(
#version 130
#ifdef GL_ES
precision mediump float;
#endif
#if __VERSION__ >= 130
#define KIV_SAMPLE(t, c) texture(t, c)
#else
#define KIV_SAMPLE(t, c) texture2D(t, c)
#endif
varying vec2 v_texcoord;
uniform sampler2D tex;
uniform float width;
uniform float height;
uniform float time;
uniform float sigmaD;
uniform float skinalpha;
const int MAX_CONTOUR_POINT_COUNT = 8;

vec3 rgbAt(vec2 uv) { return KIV_SAMPLE(tex, uv).rgb; }
float greenAt(vec2 uv, vec2 st, float x, float y) { return KIV_SAMPLE(tex, uv + st * vec2(x, y)).g; }

float blurredGreen(vec2 uv, vec2 st, float centre)
{
    float sum = 22.0 * centre;
    sum += greenAt(uv, st, 0.0, -10.0) + greenAt(uv, st, 0.0, 10.0);
    sum += greenAt(uv, st, -10.0, 0.0) + greenAt(uv, st, 10.0, 0.0);
    sum += greenAt(uv, st, 5.0, -8.0) + greenAt(uv, st, 5.0, 8.0);
    sum += greenAt(uv, st, -5.0, 8.0) + greenAt(uv, st, -5.0, -8.0);
    sum += greenAt(uv, st, 8.0, -5.0) + greenAt(uv, st, 8.0, 5.0);
    sum += greenAt(uv, st, -8.0, 5.0) + greenAt(uv, st, -8.0, -5.0);
    sum += 2.0 * (greenAt(uv, st, 0.0, -6.0) + greenAt(uv, st, 0.0, 6.0));
    sum += 2.0 * (greenAt(uv, st, -6.0, 0.0) + greenAt(uv, st, 6.0, 0.0));
    sum += 2.0 * (greenAt(uv, st, -4.0, -4.0) + greenAt(uv, st, -4.0, 4.0));
    sum += 2.0 * (greenAt(uv, st, 4.0, -4.0) + greenAt(uv, st, 4.0, 4.0));
    sum += 3.0 * (greenAt(uv, st, -2.0, -2.0) + greenAt(uv, st, -2.0, 2.0));
    sum += 3.0 * (greenAt(uv, st, 2.0, -2.0) + greenAt(uv, st, 2.0, 2.0));
    return sum / 62.0;
}

vec3 smoothed(vec2 uv, vec2 st, vec3 centre)
{
    float h = centre.g - blurredGreen(uv, st, centre.g) + 0.5;
    for (int i = 0; i < 5; i++)
        h = h <= 0.5 ? 2.0 * h * h : -2.0 * h * h + 4.0 * h - 1.0;
    float a = pow(dot(centre, vec3(0.299, 0.587, 0.114)), 0.333333);
    return centre + (centre - vec3(h)) * a * 0.02 * (sigmaD - 1.0);
}

bool isSkin(vec3 c)
{
    bool a = c.r > c.g && c.r > 50.0 / 255.0 && c.g > 40.0 / 255.0 && c.b > 20.0 / 255.0
             && c.r - min(c.g, c.b) > 10.0 / 255.0 && c.r - c.g > 10.0 / 255.0;
    bool b = c.r > 220.0 / 255.0 && c.g > 210.0 / 255.0 && c.b > 170.0 / 255.0
             && abs(c.r - c.g) <= 15.0 / 255.0 && c.g > c.b;
    return c.r > c.b && (a || b);
}

float grayAt(vec2 uv) { return dot(rgbAt(uv), vec3(0.2126, 0.7152, 0.0722)); }

// The nine-sample weights, at offsets of the given size.
float grayAround(vec2 uv, vec2 st)
{
    float g = 0.2042 * grayAt(uv);
    g += 0.0750 * (grayAt(uv + st * vec2(-1.0, -1.0)) + grayAt(uv - st * vec2(-1.0, -1.0)));
    g += 0.1238 * (grayAt(uv + st * vec2(0.0, -1.0)) + grayAt(uv - st * vec2(0.0, -1.0)));
    g += 0.0750 * (grayAt(uv + st * vec2(1.0, -1.0)) + grayAt(uv - st * vec2(1.0, -1.0)));
    g += 0.1238 * (grayAt(uv + st * vec2(-1.0, 0.0)) + grayAt(uv - st * vec2(-1.0, 0.0)));
    return g;
}

vec3 blurAround(vec2 uv, vec2 st)
{
    vec3 c = 0.2042 * rgbAt(uv);
    c += 0.0750 * (rgbAt(uv + st * vec2(-1.0, -1.0)) + rgbAt(uv - st * vec2(-1.0, -1.0)));
    c += 0.1238 * (rgbAt(uv + st * vec2(0.0, -1.0)) + rgbAt(uv - st * vec2(0.0, -1.0)));
    c += 0.0750 * (rgbAt(uv + st * vec2(1.0, -1.0)) + rgbAt(uv - st * vec2(1.0, -1.0)));
    c += 0.1238 * (rgbAt(uv + st * vec2(-1.0, 0.0)) + rgbAt(uv - st * vec2(-1.0, 0.0)));
    return c;
}

float nearestSameKind(vec2 uv, vec2 st, bool skin)
{
    float d = 3.0;
    vec2 s = st * 20.0;
    if (isSkin(rgbAt(uv + s * vec2(-2.0, -2.0))) == skin) d = min(d, 2.828427);
    if (isSkin(rgbAt(uv + s * vec2(0.0, -1.0))) == skin) d = min(d, 1.0);
    if (isSkin(rgbAt(uv + s * vec2(2.0, -2.0))) == skin) d = min(d, 2.828427);
    if (isSkin(rgbAt(uv + s * vec2(-1.0, 0.0))) == skin) d = min(d, 1.0);
    if (isSkin(rgbAt(uv + s * vec2(1.0, 0.0))) == skin) d = min(d, 1.0);
    if (isSkin(rgbAt(uv + s * vec2(-2.0, 2.0))) == skin) d = min(d, 2.828427);
    if (isSkin(rgbAt(uv + s * vec2(0.0, 1.0))) == skin) d = min(d, 1.0);
    if (isSkin(rgbAt(uv + s * vec2(2.0, 2.0))) == skin) d = min(d, 2.828427);
    return clamp(d * 35.355339, 0.0, 100.0) / 100.0;
}

vec3 whitened(vec2 uv, vec2 st, vec3 colour)
{
    vec3 white = vec3(1.0);
    float gray = grayAround(uv, st * 4.0);
    float light = clamp(pow((skinalpha - 1.0) / 10.0, 7.0), 0.0, 1.0);
    bool skin = isSkin(colour);
    float weight = nearestSameKind(uv, st, skin);
    if (!skin)
        return mix(colour, white, 0.02 * gray * light * 10.0);
    vec3 lighter = mix(colour, white, 0.02 * gray * skinalpha);
    float w = clamp(weight + light, 0.0, 1.0);
    return lighter * w + colour * (1.0 - w);
}

void main()
{
    vec2 uv = v_texcoord;
    vec2 st = vec2(1.0 / width, 1.0 / height);
    vec4 original = KIV_SAMPLE(tex, uv);
    vec3 colour = original.rgb;
    if (sigmaD > 1.0)
        colour = smoothed(uv, st, original.rgb);
    if (skinalpha > 1.0 && !isSkin(colour))
        colour = 0.15 * colour + 0.85 * original.rgb;
    if (skinalpha > 1.0)
        colour = whitened(uv, st, colour);
    if (sigmaD > 1.0 || skinalpha > 1.0)
        colour += 2.0 * (original.rgb - blurAround(uv, st));
    gl_FragColor = vec4(colour, original.a);
}
)";

// Writes each texel out unchanged, alpha included, so how a sticker mixes with the picture under
// it rests on the blend state set when it is drawn. The text is GLSL ES 1.00, hence varying,
// texture2D and gl_FragColor. The precision line takes effect where GL_ES is defined: a fragment
// shader there has no default float precision and would not compile without it.
const char kStickerFragmentShader[] = R"(
#version 100
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texcoord;
uniform sampler2D tex;
void main()
{
    gl_FragColor = texture2D(tex, v_texcoord);
}
)";
