#version 450 core

layout(location = 0) in vec2 inTexCoord;

layout(set = 0, binding = 0) uniform Quad {
    float cb_chromakey_r;
    float cb_chromakey_g;
    float cb_chromakey_b;
    float cb_chromakeysimilarity_min;
    float cb_chromakeysimilarity_max;
    float cb_chromakeysmoothstep;
    float cb_chromakeycolorspill;
};

layout(set = 0, binding = 1) uniform sampler2D inTexture;

layout(location = 0) out vec4 outColor;

float linearise(float v)
{
    return v > 0.04045 ? pow(abs(v + 0.055) / 1.055, 2.4) : v / 12.92;
}

float labF(float v)
{
    return v > 0.008856 ? pow(abs(v), 1.0 / 3.0) : 7.787 * v + 0.137931;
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

bool isSkin(vec3 c)
{
    float hi = max(c.r, max(c.g, c.b));
    float lo = min(c.r, min(c.g, c.b));
    bool evenLight = c.r > 50.0 / 255.0 && c.g > 40.0 / 255.0 && c.b > 20.0 / 255.0
        && hi - lo > 10.0 / 255.0 && c.r - c.g > 10.0 / 255.0 && c.r > c.g && c.r > c.b;
    if (evenLight)
        return true;
    return c.r > 220.0 / 255.0 && c.g > 210.0 / 255.0 && c.b > 170.0 / 255.0
        && abs(c.r - c.g) <= 15.0 / 255.0 && c.r > c.b && c.g > c.b;
}

vec3 desaturate(vec3 c, float s)
{
    float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
    return c + (vec3(grey) - c) * s;
}

void main()
{
    vec4 c = texture(inTexture, inTexCoord);
    if (c.a <= 0.0) {
        outColor = c;
        return;
    }
    vec3 key = vec3(cb_chromakey_r, cb_chromakey_g, cb_chromakey_b);
    float d = distance(toLab(c.rgb), toLab(key));
    float spill = cb_chromakeycolorspill;
    if (d < cb_chromakeysimilarity_min) {
        c.a = 0.0;
    } else if (d > cb_chromakeysimilarity_max) {
        if (d < cb_chromakeysimilarity_max + 10.0 && !isSkin(c.rgb) && spill > 0.0)
            c.rgb = desaturate(c.rgb, spill);
        c.a = 1.0;
    } else {
        if (spill > 0.0)
            c.rgb = desaturate(c.rgb, spill);
        c.a = (d - cb_chromakeysimilarity_min) * cb_chromakeysmoothstep;
    }
    outColor = c;
}
