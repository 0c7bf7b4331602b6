layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 ink;

uniform mat4 viewProjection;

out vec2 atlasPoint;
out vec4 tint;

void main()
{
    atlasPoint = uv;
    tint = ink;
    gl_Position = viewProjection * vec4(position, 1.0);
}
