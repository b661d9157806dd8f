/*
 * Holds the GLSL text for drawing the world, its draw lists and the passes over a finished
 * picture. The prelude goes ahead of each stage and supplies the view's constants, so the programs
 * agree on camera, sun and fog. The surface program lights per vertex what it can and leaves
 * shadow, lamps, sheen and picture to the pixel. Switches such as SHADOWED or TEXTURED must be
 * defined alike for both stages, since they add matching outputs and inputs. Later passes cover
 * the target with one triangle and fetch by pixel.
 */
#include "engine/render/gl/shaders.h"

// Light is summed in linear space. Squaring stands in for the sRGB curve, as it is cheap on a software
// renderer and returns a colour exactly as authored under white light. Every output is premultiplied.

namespace engine::gl {

// The block's members must keep the order and types of the C++ struct copied into it. toWorld
// holds the rows of a matrix, hence the vector stands on its left. Normals turn by cross products
// of those rows, which stays right under uneven scaling; the sign mends mirrored objects, and
// 1e-30 keeps a collapsed one from dividing by zero. gl_Position is invariant so that a mesh drawn
// again by another program lands on equal depths. Fog scales the horizon by alpha to stay
// premultiplied: halfway in, its share is 0.5 * 1.5 * 0.71 = 0.53.
const std::string_view kShaderPrelude = R"(
precision highp float;
precision highp sampler2DShadow;

struct Lamp {
  vec4 place;  // w: 1 / range^2
  vec4 aim;    // w: cosine of the cone's edge
  vec4 light;  // w: 1 / width of the cone's soft rim
};
layout(std140) uniform View {
  mat4 toClip;
  mat4 toShadow;
  vec4 eye;
  vec4 forward;
  vec4 toSun;
  vec4 sunLight;
  vec4 skyLight;
  vec4 groundLight;
  vec4 zenith;
  vec4 horizon;
  vec4 cloud;
  vec4 haze;    // x: fog start, y: 1 / fog depth, z: cloud drift
  vec4 shadow;  // y: a texel in the world, z: strength
  vec4 shadowCircle;  // xy: the middle of where shadows fall, in the map's clip space; z: its scale
  Lamp lamps[4];
  ivec4 lampCount;
};

vec3 Linear(vec3 color) { return color * color; }
float FogDepth(vec3 world) { return (dot(world - eye.xyz, forward.xyz) - haze.x) * haze.y; }
vec4 Fogged(vec4 color, float depth) {
  float fog = clamp(depth, 0.0, 1.0);
  return vec4(mix(color.rgb, horizon.rgb * color.a, fog * (2.0 - fog) * sqrt(fog)), color.a);
}

#ifdef MESH_VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec2 finish;
layout(location = 5) in mat3x4 toWorld;
invariant gl_Position;

vec3 WorldPosition() { return vec4(position, 1.0) * toWorld; }
vec3 WorldNormal() {
  vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
  vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)));
  return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}
#endif
)";

// Sunlight travels apart from the ambient light because shadow may dim only the former. The shadow
// lookup moves off the surface by 0.8 texels facing the sun and 1.8 when edge-on, against
// self-shadowing. Shadows fade out from 0.75 to 1 of the circle's squared radius. A texel is
// divided by its alpha before squaring, as squaring a premultiplied colour would darken soft
// edges; 0.004 guards empty texels. Sheen comes after the picture so that the picture does not
// tint it. The square root returns to display colours, and only then are opacity and fog applied.
const ShaderSource kSurfaceShader = {
    R"(
uniform vec4 tint;
uniform vec4 tiling;    // xy: repeats, zw: offset
uniform vec4 material;  // x: gloss, y: glow, z: 1 to map the picture in world space
out vec4 shadeColor;    // a: opacity
out vec4 sunColor;      // a: fog depth
#ifdef SHADOWED
out vec3 inShadowMap;
#endif
#ifdef TEXTURED
out vec2 inPicture;
#endif
#if defined(GLOSSY) || defined(LAMPLIT)
out vec4 facing;  // w: gloss
out vec3 place;
#endif
#ifdef LAMPLIT
out vec3 lampColor;
#endif

void main() {
  vec3 world = WorldPosition();
  vec3 n = WorldNormal();
  gl_Position = toClip * vec4(world, 1.0);

  vec3 albedo = Linear(color.rgb * tint.rgb);
  float glow = max(finish.y, material.y);
  float sunward = max(dot(n, toSun.xyz), 0.0);
  // The slight lean keeps two shaded walls of one box apart.
  float lean = 1.0 + 0.14 * (n.x * toSun.z - n.z * toSun.x) + 0.1 * dot(n.xz, toSun.xz);
  vec3 ambient = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * lean;
  shadeColor = vec4(albedo * mix(ambient, vec3(1.0), glow), color.a * tint.a);
  sunColor = vec4(albedo * sunLight.rgb * sunward * (1.4 - 0.4 * sunward) * (1.0 - glow), FogDepth(world));
#ifdef SHADOWED
  inShadowMap = (toShadow * vec4(world + n * shadow.y * (1.8 - sunward), 1.0)).xyz;
#endif
#ifdef TEXTURED
  vec2 worldUv = abs(n.y) > 0.5 ? world.xz : abs(n.x) > abs(n.z) ? world.zy : world.xy;
  inPicture = mix(uv, worldUv, material.z) * tiling.xy + tiling.zw;
#endif
#if defined(GLOSSY) || defined(LAMPLIT)
  facing = vec4(n, max(finish.x, material.x));
  place = world;
#endif
#ifdef LAMPLIT
  lampColor = albedo * (1.0 - glow);
#endif
}
)",
    R"(
uniform vec4 material;  // w: 1 to cover what is behind, 0 to add to it
in vec4 shadeColor;
in vec4 sunColor;
out vec4 pixel;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 inPicture;
#endif
#if defined(GLOSSY) || defined(LAMPLIT)
in vec4 facing;
in vec3 place;
#endif

#ifdef SHADOWED
uniform sampler2DShadow shadowMap;
in vec3 inShadowMap;
float Sunshine() {
  vec3 at = vec3(inShadowMap.xy, min(inShadowMap.z, 1.0));
  // One filtered look. On a software renderer each look into the map costs about as much as all the rest
  // of the pixel, and more looks a texel apart soften an edge by less than a pixel of the screen.
  float lit = texture(shadowMap, at);
  vec2 fromMiddle = (at.xy * 2.0 - 1.0 - shadowCircle.xy) * shadowCircle.z;
  float inside = clamp(4.0 - 4.0 * dot(fromMiddle, fromMiddle), 0.0, 1.0);
  return 1.0 - (1.0 - lit) * inside * shadow.z;
}
#else
float Sunshine() { return 1.0; }
#endif

#ifdef LAMPLIT
in vec3 lampColor;
vec3 LampLight() {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < lampCount.x; ++i) {
    vec3 toLamp = lamps[i].place.xyz - place;
    float squared = dot(toLamp, toLamp);
    toLamp *= inversesqrt(squared + 1e-6);
    float reach = max(1.0 - squared * lamps[i].place.w, 0.0);
    float cone = clamp((-dot(toLamp, lamps[i].aim.xyz) - lamps[i].aim.w) * lamps[i].light.w, 0.0, 1.0);
    // Wrapped, so that a headlamp lights the road that it only grazes.
    float slope = clamp(dot(facing.xyz, toLamp) * 0.6 + 0.4, 0.0, 1.0);
    sum += lamps[i].light.rgb * (reach * reach * cone * cone * slope);
  }
  return sum / (1.0 + 0.6 * sum);  // levels off, so that what stands close keeps its colour
}
#endif

#ifdef GLOSSY
vec3 Sheen(float sunshine) {
  vec3 n = normalize(facing.xyz);
  vec3 toEye = normalize(eye.xyz - place);
  vec3 mirrored = reflect(-toEye, n);
  float glint = max(dot(mirrored, toSun.xyz), 0.0);
  glint /= 40.0 - 39.0 * glint;
  float rim = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
  vec3 around = mix(groundLight.rgb * 0.3, skyLight.rgb * 1.7, smoothstep(-0.25, 0.15, mirrored.y));
  return facing.w * (sunLight.rgb * glint * sunshine * 0.8 + around * (0.025 + 0.22 * rim * rim * rim));
}
#endif

void main() {
  float sunshine = Sunshine();
  vec3 light = shadeColor.rgb + sunColor.rgb * sunshine;
  float opacity = shadeColor.a;
#ifdef LAMPLIT
  light += lampColor * LampLight();
#endif
#ifdef TEXTURED
  vec4 texel = texture(picture, inPicture);
  light *= Linear(texel.rgb / max(texel.a, 0.004));
  opacity *= texel.a;
#endif
#ifdef GLOSSY
  light += Sheen(sunshine);
#endif
#ifdef BLENDED
  pixel = Fogged(vec4(sqrt(light) * opacity, opacity * material.w), sunColor.a);
#else
  pixel = Fogged(vec4(sqrt(light), 1.0), sunColor.a);
#endif
}
)"};

// toShadow yields 0 to 1 for lookups, so it is stretched back to clip space here: 0.75 becomes
// 0.5. Its w is dropped, which holds only for a projection without perspective. The fragment stage
// is empty because depth is all that is kept.
const ShaderSource kShadowShader = {
    R"(
void main() { gl_Position = vec4((toShadow * vec4(WorldPosition(), 1.0)).xyz * 2.0 - 1.0, 1.0); }
)",
    R"(
void main() {}
)"};

const ShaderSource kMarkShader = {
    R"(
uniform mat4 placement;  // the world to the mark's box, -1 to 1 on each axis
out vec4 inBox;          // w: how squarely the surface faces the mark

void main() {
  vec3 world = WorldPosition();
  gl_Position = toClip * vec4(world, 1.0);
  vec3 down = normalize(vec3(placement[0].y, placement[1].y, placement[2].y));
  inBox = vec4((placement * vec4(world, 1.0)).xyz, dot(WorldNormal(), down));
}
)",
    R"(
uniform sampler2D picture;
uniform vec4 tint;
in vec4 inBox;
out vec4 pixel;

void main() {
  vec3 inside = step(abs(inBox.xyz), vec3(1.0));
  float share = inside.x * inside.y * inside.z * smoothstep(0.2, 0.6, inBox.w);
  pixel = texture(picture, inBox.xz * 0.5 + 0.5) * tint * share;
}
)"};

// A w of 0 drops the camera's position, so the dome turns with the view but never comes nearer.
// Taking w for z puts it at depth 1, behind all solids, and needs a depth test that passes on
// equal. At and below the horizon height is 1, which cancels the glow and leaves the plain horizon
// colour that the view is cleared to. The picture's red is its sunlit share and alpha less red its
// shaded share; the steps hide its vertical repeats.
const ShaderSource kSkyShader = {
    R"(
out vec3 gradient;
out vec2 inPanorama;

void main() {
  gl_Position = (toClip * vec4(position, 0.0)).xyww;
  float height = 1.0 - clamp(position.y, 0.0, 1.0);
  float nearSun = max(dot(position, toSun.xyz), 0.0);
  gradient = mix(zenith.rgb, horizon.rgb, pow(height, 4.5));
  gradient += sqrt(sunLight.rgb) * pow(nearSun, 10.0) * 0.35 * (1.0 - pow(height, 12.0));
  inPanorama = vec2(uv.x + haze.z, uv.y);
}
)",
    R"(
uniform sampler2D picture;  // clouds, grey where they are in their own shade
in vec3 gradient;
in vec2 inPanorama;
out vec4 pixel;

void main() {
  vec4 puff = texture(picture, inPanorama) * cloud.a * step(0.0, inPanorama.y) * step(inPanorama.y, 1.0);
  vec3 underside = mix(cloud.rgb * 0.86, gradient, 0.45);
  pixel = vec4(gradient * (1.0 - puff.a) + cloud.rgb * puff.r + underside * (puff.a - puff.r), 1.0);
}
)"};

// Colours stay in display space, with no squaring. Half-opaque red becomes (0.5, 0, 0, 0.5) when
// covering and (0.5, 0, 0, 0) when adding. Fog takes position as a world position, whatever
// placement does. The closing false leaves out the mesh attributes, whose locations would clash
// with these.
const ShaderSource kPaintShader = {
    R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 placement;
uniform vec4 material;  // w: 1 to cover what is behind, 0 to add to it
out vec4 paint;
out vec3 inPicture;  // z: fog depth

void main() {
  gl_Position = placement * vec4(position, 1.0);
  paint = vec4(color.rgb, material.w) * color.a;
  inPicture = vec3(uv, FogDepth(position));
}
)",
    R"(
uniform sampler2D picture;
in vec4 paint;
in vec3 inPicture;
out vec4 pixel;

void main() {
  pixel = paint;
#ifdef TEXTURED
  pixel *= texture(picture, inPicture.xy, -0.5);
#endif
#ifdef FOGGED
  pixel = Fogged(pixel, inPicture.z);
#endif
}
)",
    false};

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that overhangs the
// screen, so no diagonal seam crosses it. Over the visible part `at` runs from 0 to 1. It reads no
// attributes and must be drawn as three vertices.
constexpr std::string_view kWholeScreen = R"(
out vec2 at;

void main() {
  at = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(at * 2.0 - 1.0, 0.0, 1.0);
}
)";

// An even column looks one to the left and an odd one to the right, so 4 looks at 3 and 5 at 6,
// and rows likewise; the clamp holds this inside the picture. Edges are measured before the layer
// is laid on, so the layer's own outlines do not count.
const ShaderSource kCopyShader = {kWholeScreen, R"(
uniform sampler2D picture;
#ifdef LAYERED
uniform sampler2D layer;  // the screen's list over nothing
#endif
out vec4 pixel;

void main() {
  ivec2 here = ivec2(gl_FragCoord.xy);
  pixel = texelFetch(picture, here, 0);
  // The derivatives see the other pixels of this 2x2 block; one more look sees past its corner.
  ivec2 last = textureSize(picture, 0) - 1;
  vec3 outside = texelFetch(picture, clamp(here + (here & 1) * 2 - 1, ivec2(0), last), 0).rgb;
  vec3 change = max(fwidth(pixel.rgb), abs(outside - pixel.rgb));
  gl_FragDepth = step(0.13, change.r + change.g + change.b);
#ifdef LAYERED
  vec4 over = texelFetch(layer, here, 0);
  pixel = over + pixel * (1.0 - over.a);
#endif
}
)",
                                  false};

// Two diagonal differences give the brightness slope, and `along` is that slope turned by a right
// angle. Dividing by its smaller part lengthens the blur for edges near an axis, up to 4 * 0.3 =
// 1.2 pixels each way. The 0.03 prevents division by zero and calms faint differences; on a flat
// area both looks fall on the pixel itself. The layer goes on afterwards and so stays sharp.
const ShaderSource kSmoothingShader = {kWholeScreen, R"(
uniform sampler2D picture;
#ifdef LAYERED
uniform sampler2D layer;
#endif
uniform vec4 tiling;  // xy: the size of a pixel
in vec2 at;
out vec4 pixel;

float Brightness(float x, float y) {
  return dot(texture(picture, at + vec2(x, y) * tiling.xy).rgb, vec3(0.35, 0.5, 0.15));
}

// Blurs along the edge that runs through the pixel, never across it.
void main() {
  float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
  float falling = Brightness(-0.5, 0.5) - Brightness(0.5, -0.5);
  vec2 along = vec2(rising + falling, falling - rising);
  vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -4.0, 4.0) * 0.3 * tiling.xy;
  pixel = (texture(picture, at + reach) + texture(picture, at - reach)) * 0.5;
#ifdef LAYERED
  vec4 over = texelFetch(layer, ivec2(gl_FragCoord.xy), 0);
  pixel = over + pixel * (1.0 - over.a);
#endif
}
)",
                                       false};

// Texels map one to one, so both maps need the same size. The source must have depth comparison
// switched off, as a plain sampler reads it.
const ShaderSource kDepthCopyShader = {kWholeScreen, R"(
uniform highp sampler2D picture;

void main() { gl_FragDepth = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).r; }
)",
                                       false};

// With a placement of (2, 0), pixel (3, 1) averages columns 4 and 5 of rows 2 and 3. texelFetch
// does not clamp, so the area drawn must keep all four fetches inside the picture.
const ShaderSource kHalvingShader = {kWholeScreen, R"(
uniform sampler2D picture;
uniform ivec2 placement;  // where the picture's lower left lies in the one twice the size
out vec4 pixel;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy) * 2 - placement;
  pixel = (texelFetch(picture, at, 0) + texelFetch(picture, at + ivec2(1, 0), 0) +
           texelFetch(picture, at + ivec2(0, 1), 0) + texelFetch(picture, at + ivec2(1, 1), 0)) * 0.25;
}
)",
                                     false};

}  // namespace engine::gl
