#version 450 core

// The input unchanged: drawn until the element has been given its uniforms.
layout(location = 0) in vec2 inTexCoord;

layout(set = 0, binding = 1) uniform sampler2D inTexture;

layout(location = 0) out vec4 outColor;

void main()
{
    outColor = texture(inTexture, inTexCoord);
}
