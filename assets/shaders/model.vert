// Poses, paints and lights a vertex. All the work is done here, which leaves a software renderer little to do for
// each pixel. ModelPainter writes the table.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 nodeSlotOutline;

uniform highp sampler2D table;
uniform int firstTexel;
uniform int texelsPerInstance;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform float outlineWidth;
uniform vec3 towardsKey;
uniform vec4 key;
uniform vec4 fill;
uniform vec4 rim;

out vec4 shade;

const int TeamSlot = 1;
const int CrownSlot = 2;
const int GlowSlot = 3;
const vec3 OutlineInk = vec3(0.1, 0.11, 0.22);
// An outline lies this far behind its surface, so that it parts figures and limbs and leaves faces clean.
const float OutlineSetBack = 0.09;

vec4 Fetch(int texel)
{
    return texelFetch(table, ivec2(texel & 1023, texel >> 10), 0);
}

vec3 Lit(vec3 albedo, vec3 facing, vec3 toEye)
{
    // The key wraps a little past the horizon, and shade deepens a colour instead of greying it.
    float sun = clamp(dot(facing, towardsKey) * 0.8 + 0.2, 0.0, 1.0);
    float brightest = max(albedo.r, max(albedo.g, albedo.b));
    vec3 deepened = albedo * mix(vec3(1.0), albedo / (brightest + 0.001), 0.4);
    vec3 lit = mix(deepened * fill.rgb * (1.0 + 0.12 * facing.y), albedo * key.rgb, sun);

    // A sheen, so that a pure colour too can grow lighter towards the sun.
    lit += key.rgb * 0.1 * smoothstep(0.88, 1.0, sun);

    float edge = 1.0 - clamp(dot(facing, toEye), 0.0, 1.0);
    return lit + rim.rgb * (0.4 + albedo) * edge * edge * edge * (0.6 + 0.4 * facing.y);
}

void main()
{
    int instance = firstTexel + gl_InstanceID * texelsPerInstance;
    vec3 team = Fetch(instance).rgb;
    vec4 crownAndOpacity = Fetch(instance + 1);
    vec4 coat = Fetch(instance + 2);
    int node = instance + 3 + 3 * int(nodeSlotOutline.x);
    mat3x4 toWorld = mat3x4(Fetch(node), Fetch(node + 1), Fetch(node + 2));

    vec3 place = vec4(position, 1.0) * toWorld;
    vec3 turned = vec4(normal, 0.0) * toWorld;
    vec3 facing = turned / (length(turned) + 1e-9); // A hidden node's matrix is zero.
    float range = distance(eye, place);
    vec3 toEye = (eye - place) / range;

    float outline = nodeSlotOutline.z;
    place += (facing * outlineWidth * range - toEye * OutlineSetBack) * outline;
    gl_Position = viewProjection * vec4(place, 1.0);

    int slot = int(nodeSlotOutline.y);
    vec3 paint = slot == TeamSlot ? team : slot == CrownSlot ? crownAndOpacity.rgb : vec3(1.0);
    vec3 albedo = mix(color.rgb * paint, coat.rgb, coat.a);
    vec3 seen = slot == GlowSlot ? albedo : Lit(albedo, facing, toEye);
    seen = mix(seen, mix(OutlineInk, albedo * albedo, 0.22), outline);
    shade = vec4(min(seen, 1.0), 1.0) * crownAndOpacity.a;
}
