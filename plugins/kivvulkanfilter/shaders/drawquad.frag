#version 450 core

layout(location = 0) in vec2 inTexCoord;

layout(set = 0, binding = 0) uniform Quad {
    int enable;
    float tl_x;
    float tl_y;
    float tr_x;
    float tr_y;
    float bl_x;
    float bl_y;
    float br_x;
    float br_y;
    float color_r;
    float color_g;
    float color_b;
    float line_width;
    float line_height;
    float width;
    float height;
    float inner_radius;
    float outer_radius;
    float circle_border_color_r;
    float circle_border_color_g;
    float circle_border_color_b;
};

layout(set = 0, binding = 1) uniform sampler2D inTexture;

layout(location = 0) out vec4 outColor;

float distanceToSegment(vec2 p, vec2 a, vec2 b)
{
    vec2 ab = b - a;
    float t = clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
    return distance(p, a + t * ab);
}

vec4 edge(vec4 color, vec2 p, vec2 a, vec2 b, vec4 lineColor)
{
    float r = line_width;
    float t = clamp((distanceToSegment(p, a, b) - r) / (r / 2.0 - r), 0.0, 1.0);
    float coverage = t * t * (3.0 - 2.0 * t);
    return color * (1.0 - coverage) + lineColor * coverage;
}

vec4 marker(vec4 color, vec2 corner)
{
    float dist = distance(gl_FragCoord.xy, corner * vec2(width, height));
    vec4 ring = vec4(circle_border_color_r, circle_border_color_g, circle_border_color_b, 1.0);
    color = mix(color, ring, 1.0 - smoothstep(outer_radius - 1.0, outer_radius + 1.0, dist));
    return mix(color, vec4(1.0), 1.0 - smoothstep(inner_radius - 1.0, inner_radius + 1.0, dist));
}

void main()
{
    vec4 color = texture(inTexture, inTexCoord);
    if (enable != 1) {
        outColor = color;
        return;
    }
    vec4 lineColor = vec4(color_r, color_g, color_b, 1.0);
    vec2 p = gl_FragCoord.xy / vec2(width, height);
    vec2 tl = vec2(tl_x, tl_y);
    vec2 tr = vec2(tr_x, tr_y);
    vec2 bl = vec2(bl_x, bl_y);
    vec2 br = vec2(br_x, br_y);
    color = edge(color, p, tl, tr, lineColor);
    color = edge(color, p, tr, br, lineColor);
    color = edge(color, p, br, bl, lineColor);
    color = edge(color, p, bl, tl, lineColor);
    color = marker(color, tr);
    color = marker(color, tl);
    color = marker(color, bl);
    color = marker(color, br);
    outColor = color;
}
