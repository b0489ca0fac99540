#version 450 core

// Samples the uncorrected frame at M * (x, y, 1) for each output pixel; outside it is clear.
layout(location = 0) in vec2 inTexCoord;

layout(set = 0, binding = 0) uniform Quad {
    float width;
    float height;
    float m00;
    float m01;
    float m02;
    float m10;
    float m11;
    float m12;
    float m20;
    float m21;
    float m22;
    float x0;
    float y0;
    float x1;
    float y1;
};

layout(set = 0, binding = 1) uniform sampler2D inTexture;

layout(location = 0) out vec4 outColor;

void main()
{
    float x = inTexCoord.x * width;
    float y = inTexCoord.y * height;
    float w = m20 * x + m21 * y + m22;
    float s = (m00 * x + m01 * y + m02) / w / width;
    float t = (m10 * x + m11 * y + m12) / w / height;
    if (s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0)
        outColor = texture(inTexture, vec2(s, t));
    else
        outColor = vec4(0.0);
}
