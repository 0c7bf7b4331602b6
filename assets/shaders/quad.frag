// The atlas and the tint are both premultiplied, so one blend mode serves smoke and fire alike.

in vec2 atlasPoint;
in vec4 tint;

uniform sampler2D atlas;

out vec4 pixel;

void main()
{
    pixel = texture(atlas, atlasPoint) * tint;
}
