#include "effects/GlslRepository.h"

namespace {

// Every program's opening: the version, the precision under GL ES and the frame sampler.
#define KIV_GLSL_HEADER                                                                            \
    "#version 100\n"                                                                               \
    "#ifdef GL_ES\n"                                                                               \
    "precision mediump float;\n"                                                                   \
    "#endif\n"                                                                                     \
    "varying vec2 v_texcoord;\n"                                                                   \
    "uniform sampler2D tex;\n"

const char kHdrToSdr[] = KIV_GLSL_HEADER R"(uniform float u_maxLuminance;
const float m1 = 0.1593017578125;
const float m2 = 78.84375;
const float c1 = 0.8359375;
const float c2 = 18.8515625;
const float c3 = 18.6875;
const float A = 0.22;
const float B = 0.30;
const float C = 0.10;
const float D = 0.20;
const float E = 0.01;
const float F = 0.22;
const float W = 11.2;
const float exposureBias = 2.0;
const float exponent = 1.0;
vec3 pqToLinear(vec3 c)
{
    c = pow(c, vec3(1.0 / m2));
    c = max(c - c1, vec3(0.0)) / (c2 - c3 * c);
    c = pow(c, vec3(1.0 / m1));
    return c * (u_maxLuminance / 100.0);
}
vec3 hable(vec3 x)
{
    return (x * (A * x + C * B) + D * E) / (x * (A * x + B) + D * F) - E / F;
}
void main()
{
    vec4 color = texture2D(tex, v_texcoord);
    vec3 c = pqToLinear(color.rgb);
    c = hable(exposureBias * c) / hable(vec3(W));
    c = mat3(1.6605, -0.1246, -0.0182, -0.5876, 1.1329, -0.1006, -0.0728, -0.0083, 1.1187) * c;
    c = clamp(c, 0.0, 1.0);
    c = pow(c, vec3(1.0 / 2.4));
    gl_FragColor = vec4(c, color.a);
}
)";

const char kChromaKey[] = KIV_GLSL_HEADER R"(uniform float cb_chromakey_r;
uniform float cb_chromakey_g;
uniform float cb_chromakey_b;
uniform float cb_chromakeythreshold;
uniform float cb_chromakeysimilarity_min;
uniform float cb_chromakeysimilarity_max;
uniform float cb_chromakeysmoothstep;
uniform float cb_chromakeycolorspill;
float linearise(float v)
{
    return v > 0.04045 ? pow(abs(v + 0.055) / 1.055, 2.4) : v / 12.92;
}
float labF(float t)
{
    return t > 0.008856 ? pow(abs(t), 1.0 / 3.0) : 7.787 * t + 0.137931;
}
vec3 toLab(vec3 rgb)
{
    vec3 lin = vec3(linearise(rgb.r), linearise(rgb.g), linearise(rgb.b));
    float x = dot(lin, vec3(0.4124564, 0.3575761, 0.1804375)) / 0.95047;
    float y = dot(lin, vec3(0.2126729, 0.7151522, 0.0721750)) / 1.00;
    float z = dot(lin, vec3(0.0193339, 0.1191920, 0.9503041)) / 1.08883;
    float fx = labF(x);
    float fy = labF(y);
    float fz = labF(z);
    return vec3(116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz));
}
vec3 desaturate(vec3 c, float k)
{
    float q = dot(c, vec3(0.2126, 0.7152, 0.0722));
    return c * (1.0 - k) + vec3(q) * k;
}
bool isSkin(vec3 c)
{
    float hi = max(c.r, max(c.g, c.b));
    float lo = min(c.r, min(c.g, c.b));
    bool uniformLight = c.r > 50.0 / 255.0 && c.g > 40.0 / 255.0 && c.b > 20.0 / 255.0
        && hi - lo > 10.0 / 255.0 && c.r - c.g > 10.0 / 255.0 && c.r > c.g && c.r > c.b;
    bool flashLight = c.r > 220.0 / 255.0 && c.g > 210.0 / 255.0 && c.b > 170.0 / 255.0
        && abs(c.r - c.g) <= 15.0 / 255.0 && c.r > c.b && c.g > c.b;
    return uniformLight || flashLight;
}
void main()
{
    vec4 color = texture2D(tex, v_texcoord);
    if (color.a > 0.0) {
        vec3 key = vec3(cb_chromakey_r, cb_chromakey_g, cb_chromakey_b);
        float d = distance(toLab(color.rgb), toLab(key));
        if (d < cb_chromakeysimilarity_min) {
            color.a = 0.0;
        } else if (d > cb_chromakeysimilarity_max) {
            color.a = 1.0;
            if (d < cb_chromakeysimilarity_max + 10.0 && !isSkin(color.rgb) && cb_chromakeycolorspill > 0.0)
                color.rgb = desaturate(color.rgb, cb_chromakeycolorspill);
        } else {
            if (cb_chromakeycolorspill > 0.0)
                color.rgb = desaturate(color.rgb, cb_chromakeycolorspill);
            color.a = (d - cb_chromakeysimilarity_min) * cb_chromakeysmoothstep;
        }
    }
    gl_FragColor = color;
}
)";

const char kVideoCrop[] = KIV_GLSL_HEADER R"(uniform float u_top;
uniform float u_bottom;
uniform float u_left;
uniform float u_right;
void main()
{
    vec2 uv = v_texcoord;
    if (u_top > uv.y || 1.0 - u_bottom < uv.y || u_left > uv.x || 1.0 - u_right < uv.x)
        gl_FragColor = vec4(0.0);
    else
        gl_FragColor = texture2D(tex, uv);
}
)";

const char kDrawGrid[] = KIV_GLSL_HEADER R"(uniform float time;
uniform float width;
uniform float height;
uniform bool enable;
uniform float h_grid_number;
uniform float v_grid_number;
uniform float line_width;
uniform float color_r;
uniform float color_g;
uniform float color_b;
void main()
{
    vec4 color = texture2D(tex, v_texcoord);
    if (enable) {
        vec4 lineColor = vec4(color_r, color_g, color_b, 1.0);
        if (mod(v_texcoord.x, (1.0 - line_width) / h_grid_number) < line_width)
            color = lineColor;
        float lineHeight = line_width * width / height;
        if (mod(v_texcoord.y, (1.0 - lineHeight) / v_grid_number) < lineHeight)
            color = lineColor;
    }
    gl_FragColor = color;
}
)";

const char kKeystoneShader[] = KIV_GLSL_HEADER R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
#define POSITION highp
#else
#define POSITION mediump
#endif
uniform POSITION float width;
uniform POSITION float height;
uniform POSITION float m00;
uniform POSITION float m01;
uniform POSITION float m02;
uniform POSITION float m10;
uniform POSITION float m11;
uniform POSITION float m12;
uniform POSITION float m20;
uniform POSITION float m21;
uniform POSITION float m22;
uniform float x0;
uniform float y0;
uniform float x1;
uniform float y1;
void main()
{
    POSITION float x = v_texcoord.x * width;
    POSITION float y = v_texcoord.y * height;
    POSITION float w = m20 * x + m21 * y + m22;
    POSITION float s = (m00 * x + m01 * y + m02) / w / width;
    POSITION float t = (m10 * x + m11 * y + m12) / w / height;
    if (s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0)
        gl_FragColor = texture2D(tex, vec2(s, t));
    else
        gl_FragColor = vec4(0.0);
}
)";

const char kDrawQuad[] = KIV_GLSL_HEADER R"(uniform bool enable;
uniform float tl_x;
uniform float tl_y;
uniform float tr_x;
uniform float tr_y;
uniform float bl_x;
uniform float bl_y;
uniform float br_x;
uniform float br_y;
uniform float color_r;
uniform float color_g;
uniform float color_b;
uniform float line_width;
uniform float line_height;
uniform float width;
uniform float height;
uniform float inner_radius;
uniform float outer_radius;
uniform float circle_border_color_r;
uniform float circle_border_color_g;
uniform float circle_border_color_b;
float segmentDistance(vec2 p, vec2 a, vec2 b)
{
    vec2 ab = b - a;
    float length2 = dot(ab, ab);
    float t = length2 > 0.0 ? clamp(dot(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return distance(p, a + t * ab);
}
vec4 drawEdge(vec4 color, vec2 p, vec2 a, vec2 b, vec4 lineColor)
{
    float on = 1.0 - smoothstep(0.5 * line_width, line_width, segmentDistance(p, a, b));
    return mix(color, lineColor, on);
}
float outside(float radius, vec2 centre)
{
    return smoothstep(radius - 1.0, radius + 1.0, distance(gl_FragCoord.xy, centre));
}
vec4 drawCorner(vec4 color, vec2 corner, vec4 borderColor)
{
    vec2 centre = corner * vec2(width, height);
    color = mix(color, borderColor, 1.0 - outside(outer_radius, centre));
    return mix(color, vec4(1.0), 1.0 - outside(inner_radius, centre));
}
void main()
{
    vec4 color = texture2D(tex, v_texcoord);
    if (enable) {
        vec2 p = gl_FragCoord.xy / vec2(width, height);
        vec2 tl = vec2(tl_x, tl_y);
        vec2 tr = vec2(tr_x, tr_y);
        vec2 bl = vec2(bl_x, bl_y);
        vec2 br = vec2(br_x, br_y);
        vec4 lineColor = vec4(color_r, color_g, color_b, 1.0);
        color = drawEdge(color, p, tl, tr, lineColor);
        color = drawEdge(color, p, tr, br, lineColor);
        color = drawEdge(color, p, br, bl, lineColor);
        color = drawEdge(color, p, bl, tl, lineColor);
        vec4 borderColor = vec4(circle_border_color_r, circle_border_color_g, circle_border_color_b, 1.0);
        color = drawCorner(color, tr, borderColor);
        color = drawCorner(color, tl, borderColor);
        color = drawCorner(color, bl, borderColor);
        color = drawCorner(color, br, borderColor);
    }
    gl_FragColor = color;
}
)";

} // namespace

GString* GlslRepository::createHdrToSdrShader()
{
    return g_string_new(kHdrToSdr);
}

GString* GlslRepository::createChromaKeyBackgroundRemovalShader()
{
    return g_string_new(kChromaKey);
}

GString* GlslRepository::createVideoCropShader()
{
    return g_string_new(kVideoCrop);
}

GString* GlslRepository::createDrawGridShader()
{
    return g_string_new(kDrawGrid);
}

GString* GlslRepository::createAutoKeystoneCorrectionShader()
{
    return g_string_new(kKeystoneShader);
}

GString* GlslRepository::createDrawQuadShader()
{
    return g_string_new(kDrawQuad);
}

void GlslRepository::freeShader(GString* shader)
{
    if (shader)
        g_string_free(shader, TRUE);
}
