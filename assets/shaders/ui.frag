// The atlas and the tint are both premultiplied.

in vec2 atlasPoint;
flat in vec4 tint;

uniform sampler2D atlas;

out vec4 pixel;

void main()
{
    pixel = texture(atlas, atlasPoint) * tint;
}
