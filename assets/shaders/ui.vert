layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 ink;

uniform vec2 screenSize;

out vec2 atlasPoint;
flat out vec4 tint;

void main()
{
    atlasPoint = uv;
    tint = ink;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
