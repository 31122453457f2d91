/*
 * Holds the shader sources as text, with the longer ones joined from shared pieces when the
 * program starts. GLSL needs names declared before use, so each piece is inserted after the
 * uniforms it reads. The full and the low surface fragment shaders both take the outputs of one
 * vertex shader, while the matte pair moves the lighting into a vertex shader of its own. The
 * shadow shaders fill the depth map that the surface shaders compare against, which works only if
 * both are given the same light matrix.
 */
#include "engine/sdl/GlShaders.h"

#include <string>

namespace engine::shaders {

// The room that glossy surfaces mirror (engine::Light::Room), shared by the high- and the
// low-quality surface: its uniforms, the lights a reflected ray meets, and the mirrored light.
namespace {

// Needs uAmbient declared before it. The fract lines fold a hit point onto the nearest panel or
// bar: with spacing 4 and a panel centred at 1, a hit at 6 gives fract(1.75) - 0.5 = 0.25, times 4
// is 1 from the panel at 5. The panel spacing is a divisor, so it must not be 0. Distances of 1e9
// stand for "never met", and bars count only if the wall comes before the ceiling. Lights fade in
// with gloss: none up to 0.1, half at 0.35, full from 0.6. RoomMirror squares the ambient part to
// make it linear, then adds the lights, which already are.
const char* const kRoomGlsl = R"(
uniform bool uHasRoom;
uniform vec3 uRoomMin;
uniform vec3 uRoomMax;
uniform vec4 uRoomPanels;  // spacing (x, z), the centre of one panel (x, z)
uniform vec2 uRoomPanelHalf;
uniform vec2 uRoomBars;  // spacing of the wall bars (0: none), brightness of the lights

// How much of a soft rectangle (half size `extent`, edges `soft` wide) covers `p`.
float SoftBox(vec2 p, vec2 extent, float soft) {
  vec2 d = abs(p) - extent;
  return 1.0 - smoothstep(-soft, soft, max(d.x, d.y));
}

// The lights of the room that the ray from `p` along `r` meets: panels in a grid on the
// ceiling, and bars down the walls. The bars count as strips from the floor to the ceiling
// that a ray sees wherever it meets a wall, also below the eye line: flat car
// panels (a door seen from above mirrors the floor) still show them, as curved ones would. A
// rough surface sees the lights larger and dimmer.
float RoomLights(vec3 p, vec3 r, float gloss) {
  float soft = mix(0.6, 0.04, gloss);
  float light = 0.0;
  float ceilingAt = r.y > 1e-4 ? (uRoomMax.y - p.y) / r.y : 1e9;
  if (ceilingAt < 1e8) {
    vec2 hit = p.xz + r.xz * ceilingAt;
    if (all(greaterThan(hit, uRoomMin.xz)) && all(lessThan(hit, uRoomMax.xz))) {
      vec2 cell = uRoomPanels.xy;
      vec2 q = (fract((hit - uRoomPanels.zw) / cell + 0.5) - 0.5) * cell;
      light = SoftBox(q, uRoomPanelHalf, soft);
    }
  }
  if (uRoomBars.x > 0.0) {
    // The wall the ray meets first, and where along it.
    float sideAt = abs(r.x) > 1e-4 ? ((r.x > 0.0 ? uRoomMax.x : uRoomMin.x) - p.x) / r.x : 1e9;
    float endAt = abs(r.z) > 1e-4 ? ((r.z > 0.0 ? uRoomMax.z : uRoomMin.z) - p.z) / r.z : 1e9;
    float wallAt = min(sideAt, endAt);
    float along = sideAt < endAt ? p.z + r.z * wallAt : p.x + r.x * wallAt;
    if (wallAt < ceilingAt && wallAt < 1e8) {
      float q = (fract(along / uRoomBars.x + 0.5) - 0.5) * uRoomBars.x;
      light = max(light, SoftBox(vec2(q, 0.0), vec2(0.16, 1.0), soft * 0.6));
    }
  }
  return light * uRoomBars.y * smoothstep(0.1, 0.6, gloss);
}

// The room's light as a glossy surface at `p` mirrors it along `r`, in linear colour: the
// room's ambient, brighter above than below, with its lights.
vec3 RoomMirror(vec3 p, vec3 r, float gloss) {
  float up = r.y;
  vec3 c = up > 0.0 ? mix(uAmbient * 1.05, uAmbient * 1.3, sqrt(up))
                    : mix(uAmbient * 1.05, uAmbient * 0.35, sqrt(-up));
  c = mix(uAmbient * 1.1, c, 0.25 + 0.75 * gloss);
  return c * c + vec3(RoomLights(p, r, gloss));
}
)";

// Pieces the low-quality shaders share.
// The shadow as four filtered taps on a rotated grid (needs vLight, uHasShadow, uShadowMap and
// uShadowSoftness).
const char* const kLowShadowGlsl = R"(
float Shadow(float ndotl) {
  if (!uHasShadow) return 1.0;
  // A face turned from the light is in its own shadow: no need to look.
  if (ndotl <= 0.0) return 0.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float z = p.z - mix(0.003, 0.0008, ndotl);
  // A rotated grid: the four taps fall on four different rows and columns, the same ones as
  // the full filter's 4 x 4, so an edge fades in four steps either way.
  float a = 0.5 * uShadowSoftness;
  float b = 1.5 * uShadowSoftness;
  return 0.25 * (texture(uShadowMap, vec3(p.x - a, p.y - b, z)) +
                 texture(uShadowMap, vec3(p.x + b, p.y - a, z)) +
                 texture(uShadowMap, vec3(p.x + a, p.y + b, z)) +
                 texture(uShadowMap, vec3(p.x - b, p.y + a, z)));
}
)";
// The studio of the full shader, in display colours, with its streaks as quadratic bumps
// (needs uAmbient).
const char* const kLowEnvironmentGlsl = R"(
vec3 Environment(vec3 r, float gloss) {
  float up = r.y;
  float k = sqrt(abs(up));
  vec3 c = up > 0.0 ? mix(uAmbient * 1.1, uAmbient * 1.6 + vec3(0.12), k)
                    : mix(uAmbient * 1.1, uAmbient * 0.35, k);
  float width = mix(1.0, 12.0, gloss * gloss);
  float a = max(0.0, 1.0 - abs(r.x * 1.4 - 0.35) * width);
  float b = max(0.0, 1.0 - abs(r.z * 1.4 + 0.4) * width);
  float band = a * a * smoothstep(0.15, 0.7, up) + 0.6 * b * b * smoothstep(0.25, 0.8, up);
  c += vec3(band * mix(0.15, 1.4, gloss));
  return mix(uAmbient * 1.1, c, 0.25 + 0.75 * gloss);
}
)";
// The filmic curve, then close to the power 1/2.2 over the whole range, without a power.
const char* const kLowDisplayGlsl = R"(
vec4 Display(vec3 x, float alpha) {
  vec3 mapped = clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
  return vec4(1.14 * sqrt(mapped) - 0.14 * mapped, alpha);
}
)";
}  // namespace

// vLight stays undivided, and the fragment shader divides by w before the shadow lookup. vNormal
// can lose its unit length through the matrix and by interpolation, so it is normalised per pixel.
// The four outputs must keep the names and types that the full and the low fragment shader
// declare, or the programs will not link. Attribute locations 0, 1 and 2 are the same in the matte
// vertex shader, so one vertex layout serves both.
const char* const kSurfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLight;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vLight = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// Colours come in as display (gamma) values and are lit in linear space. Glossiness sets the
// size of the light's highlight and how sharp the reflections are; metallic tints reflections
// with the surface colour and removes its diffuse part, so paints, chrome and rubber differ.
namespace {
// Unlit surfaces leave early with their display colour, past the tone curve and gamma. Shininess
// doubles with each eleventh of gloss: 2 at gloss 0, about 90 at 0.5, 4096 at 1. Normals flip only
// below -0.2, so a smooth normal tilting just past the silhouette keeps its side. Points outside
// the shadow map count as lit. The depth bias grows from 0.0008 facing the light to 0.003 at
// grazing angles, where a surface would otherwise shadow itself. Reflected must return linear
// light: the studio is converted, the room already is linear.
const std::string kSurfaceFragmentText = std::string(R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLight;
out vec4 outColor;
uniform vec4 uColor;
uniform float uMetallic;
uniform float uGlossiness;
uniform bool uUnlit;
uniform bool uHasTexture;
uniform bool uFlipV;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform bool uHasShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowSoftness;
vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
)") + kRoomGlsl + R"(
// A soft studio around the scene: a bright ceiling with light bands, a darker floor.
vec3 Environment(vec3 r, float gloss) {
  float up = r.y;
  vec3 ceiling = uAmbient * 1.6 + vec3(0.12);
  vec3 horizon = uAmbient * 1.1;
  vec3 floorColor = uAmbient * 0.35;
  vec3 c = up > 0.0 ? mix(horizon, ceiling, sqrt(up)) : mix(horizon, floorColor, sqrt(-up));
  // Two long soft boxes overhead give glossy paint its streaks of light.
  float sharp = mix(2.0, 24.0, gloss * gloss);
  float band = pow(max(0.0, 1.0 - abs(r.x * 1.4 - 0.35)), sharp) * smoothstep(0.15, 0.7, up);
  band += 0.6 * pow(max(0.0, 1.0 - abs(r.z * 1.4 + 0.4)), sharp) * smoothstep(0.25, 0.8, up);
  c += vec3(1.0) * band * mix(0.15, 1.4, gloss);
  // Rough surfaces see a blurred, averaged environment.
  return mix(uAmbient * 1.1, c, 0.25 + 0.75 * gloss);
}

// What a glossy surface at `p` mirrors along `r`: the room's own lights where the room is
// known, else the far studio.
vec3 Reflected(vec3 p, vec3 r, float gloss) {
  return uHasRoom ? RoomMirror(p, r, gloss) : ToLinear(Environment(r, gloss));
}

float Shadow(float ndotl) {
  if (!uHasShadow) return 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = mix(0.003, 0.0008, ndotl);
  // 16 filtered taps spread over a penumbra of a few centimetres: soft contact shadows.
  float sum = 0.0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      vec2 offset = (vec2(x, y) - 1.5) * uShadowSoftness;
      sum += texture(uShadowMap, vec3(p.xy + offset, p.z - bias));
    }
  return sum / 16.0;
}

vec3 Tonemap(vec3 x) {
  // A filmic curve that keeps colours and rolls highlights off gently.
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
  vec4 base = uColor;
  if (uHasTexture) base *= texture(uTexture, uFlipV ? vec2(vUv.x, 1.0 - vUv.y) : vUv);
  if (uUnlit) {
    outColor = base;
    return;
  }
  vec3 albedo = ToLinear(base.rgb);
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPosition - vWorld);
  if (dot(n, v) < -0.2) n = -n;  // the inside of an open part
  vec3 l = -normalize(uLightDirection);
  vec3 h = normalize(l + v);
  float metallic = clamp(uMetallic, 0.0, 1.0);
  float gloss = clamp(uGlossiness, 0.0, 1.0);
  float ndotl = max(dot(n, l), 0.0);
  float ndotv = max(dot(n, v), 0.001);
  float ndoth = max(dot(n, h), 0.0);

  vec3 f0 = mix(vec3(0.04), albedo, metallic);
  vec3 fresnel = f0 + (1.0 - f0) * pow(1.0 - max(dot(h, v), 0.0), 5.0);
  float shininess = exp2(gloss * 11.0 + 1.0);
  float highlight = (shininess + 8.0) / 8.0 * pow(ndoth, shininess);
  vec3 diffuseColor = albedo * (1.0 - metallic);
  float shadow = Shadow(ndotl);
  vec3 light = ToLinear(uLightColor);
  vec3 direct = (diffuseColor * (1.0 - fresnel) + fresnel * highlight * 0.35) * light * ndotl *
                shadow;

  // The ambient colour is the light of the room all around: more from above than below.
  vec3 ambient = uAmbient;
  vec3 hemisphere = mix(ambient * 0.5, ambient, n.y * 0.5 + 0.5);
  vec3 envFresnel = f0 + (max(vec3(gloss * 0.9), f0) - f0) * pow(1.0 - ndotv, 5.0);
  vec3 reflection = Reflected(vWorld, reflect(-v, n), gloss) * envFresnel;
  float occlusion = mix(0.7, 1.0, shadow);  // what is in shadow sees less of the room too
  vec3 color = direct + (diffuseColor * hemisphere + reflection) * occlusion;
  outColor = vec4(pow(Tonemap(color), vec3(1.0 / 2.2)), base.a);
}
)";
}  // namespace
// Variables in one file are initialised from top to bottom, so this must stay below the text it
// points into. The pointer holds because the string is const and lives until the program ends. A
// static initialiser in another file may run earlier and still find null here.
const char* const kSurfaceFragment = kSurfaceFragmentText.c_str();

// The low-quality surface: the same light, shadow and studio, written for rasterisers that
// run on the CPU. Colours arrive already linear (uColorLinear, uLightLinear) and the
// shininess is worked out once per material; gamma is taken as 2 for textures and the
// environment, the streaks of light are quadratic bumps instead of powers, and the shadow is
// four filtered taps on a rotated grid. One power is left: the highlight. A room's own lights
// (engine::Light::Room) are mirrored as in the full shader: they are what makes paint read.
namespace {
// uLightDirection must arrive with unit length, since it is not normalised here. To match the full
// shader's highlight, uShininess has to be exp2(gloss * 11 + 1). uColor still supplies the alpha
// and the unlit colour, so it must be set along with uColorLinear. Squaring stands in for the
// power 2.2: a texel of 0.5 becomes 0.25 instead of about 0.22. The hemisphere term is the full
// shader's mix multiplied out: 0.5 + 0.5 * (0.5 * n.y + 0.5) is 0.75 + 0.25 * n.y. With shadows
// on, faces turned from the light get shadow 0, so their ambient drops to 0.7.
const std::string kSurfaceFragmentLowText = std::string(R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLight;
out vec4 outColor;
uniform vec4 uColor;
uniform vec3 uColorLinear;
uniform float uMetallic;
uniform float uGlossiness;
uniform float uShininess;
uniform bool uUnlit;
uniform bool uHasTexture;
uniform bool uFlipV;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightLinear;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform bool uHasShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowSoftness;
)") + kRoomGlsl + R"(
)" + kLowShadowGlsl + kLowEnvironmentGlsl + kLowDisplayGlsl +
                                            R"(
void main() {
  vec3 albedo = uColorLinear;
  float alpha = uColor.a;
  if (uHasTexture) {
    vec4 t = texture(uTexture, uFlipV ? vec2(vUv.x, 1.0 - vUv.y) : vUv);
    if (uUnlit) {
      outColor = uColor * t;
      return;
    }
    albedo *= t.rgb * t.rgb;
    alpha *= t.a;
  } else if (uUnlit) {
    outColor = uColor;
    return;
  }
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPosition - vWorld);
  if (dot(n, v) < -0.2) n = -n;
  vec3 l = -uLightDirection;
  vec3 h = normalize(l + v);
  float metallic = clamp(uMetallic, 0.0, 1.0);
  float gloss = clamp(uGlossiness, 0.0, 1.0);
  float ndotl = max(dot(n, l), 0.0);
  float ndotv = max(dot(n, v), 0.001);
  float ndoth = max(dot(n, h), 0.0);

  vec3 f0 = mix(vec3(0.04), albedo, metallic);
  float e = 1.0 - max(dot(h, v), 0.0);
  float e2 = e * e;
  vec3 fresnel = f0 + (1.0 - f0) * (e2 * e2 * e);
  float highlight = (uShininess + 8.0) / 8.0 * pow(ndoth, uShininess);
  vec3 diffuseColor = albedo * (1.0 - metallic);
  float shadow = Shadow(ndotl);
  vec3 direct = (diffuseColor * (1.0 - fresnel) + fresnel * highlight * 0.35) * uLightLinear *
                (ndotl * shadow);

  vec3 hemisphere = uAmbient * (0.75 + 0.25 * n.y);
  float g = 1.0 - ndotv;
  float g2 = g * g;
  vec3 envFresnel = f0 + (max(vec3(gloss * 0.9), f0) - f0) * (g2 * g2 * g);
  vec3 r = reflect(-v, n);
  vec3 env = Environment(r, gloss);
  vec3 reflection = (uHasRoom ? RoomMirror(vWorld, r, gloss) : env * env) * envFresnel;
  float occlusion = 0.7 + 0.3 * shadow;
  vec3 x = direct + (diffuseColor * hemisphere + reflection) * occlusion;
  outColor = Display(x, alpha);
}
)";
}  // namespace
// Takes the same four inputs as the full fragment shader, so it links with kSurfaceVertex too.
const char* const kSurfaceFragmentLow = kSurfaceFragmentLowText.c_str();

// The low-quality path for matte surfaces (walls, floors, rubber, most props), which are most
// of the screen: their light hardly changes across a face, so it is worked out per vertex
// (the same terms as kSurfaceFragmentLow) and the pixels only add the shadow.
namespace {
// Direct and indirect light travel apart because the shadow, known only per pixel, removes the
// first entirely but dims the second to no less than 0.7. The texture is not read here, so the
// terms use the plain material colour, and the pixel stage multiplies the texture over everything,
// reflections included. Reflections come from the studio alone, as the room's code is not part of
// this shader. A change to the lighting in kSurfaceFragmentLow has to be repeated here, or matte
// and glossy surfaces drift apart. uLightDirection must have unit length here too.
const std::string kSurfaceVertexLowMatteText = std::string(R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uColorLinear;
uniform float uMetallic;
uniform float uGlossiness;
uniform float uShininess;
uniform vec3 uLightDirection;
uniform vec3 uLightLinear;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
out vec3 vDirect;    // the light's part, before the shadow
out vec4 vIndirect;  // the room's part; w: the light's angle, for the shadow's bias
out vec2 vUv;
out vec4 vLight;

)") + kLowEnvironmentGlsl + R"(
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vUv = aUv;
  vLight = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec3 v = normalize(uCameraPosition - world.xyz);
  if (dot(n, v) < -0.2) n = -n;
  vec3 l = -uLightDirection;
  vec3 h = normalize(l + v);
  float metallic = clamp(uMetallic, 0.0, 1.0);
  float gloss = clamp(uGlossiness, 0.0, 1.0);
  float ndotl = max(dot(n, l), 0.0);
  float ndotv = max(dot(n, v), 0.001);
  float ndoth = max(dot(n, h), 0.0);
  vec3 f0 = mix(vec3(0.04), uColorLinear, metallic);
  float e = 1.0 - max(dot(h, v), 0.0);
  float e2 = e * e;
  vec3 fresnel = f0 + (1.0 - f0) * (e2 * e2 * e);
  float highlight = (uShininess + 8.0) / 8.0 * pow(ndoth, uShininess);
  vec3 diffuseColor = uColorLinear * (1.0 - metallic);
  vDirect = (diffuseColor * (1.0 - fresnel) + fresnel * highlight * 0.35) * uLightLinear * ndotl;
  vec3 hemisphere = uAmbient * (0.75 + 0.25 * n.y);
  float g = 1.0 - ndotv;
  float g2 = g * g;
  vec3 envFresnel = f0 + (max(vec3(gloss * 0.9), f0) - f0) * (g2 * g2 * g);
  vec3 env = Environment(reflect(-v, n), gloss);
  vIndirect = vec4(diffuseColor * hemisphere + env * env * envFresnel, ndotl);
}
)";
}  // namespace
// Link it only with kSurfaceFragmentLowMatte, which declares the vDirect and vIndirect inputs; the
// other surface shaders expect vWorld and vNormal.
const char* const kSurfaceVertexLowMatte = kSurfaceVertexLowMatteText.c_str();

namespace {
const std::string kSurfaceFragmentLowMatteText = std::string(R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vDirect;
in vec4 vIndirect;
in vec2 vUv;
in vec4 vLight;
out vec4 outColor;
uniform vec4 uColor;
uniform bool uUnlit;
uniform bool uHasTexture;
uniform bool uFlipV;
uniform sampler2D uTexture;
uniform bool uHasShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowSoftness;

)") + kLowShadowGlsl + kLowDisplayGlsl + R"(
void main() {
  vec4 t = vec4(1.0);
  if (uHasTexture) t = texture(uTexture, uFlipV ? vec2(vUv.x, 1.0 - vUv.y) : vUv);
  if (uUnlit) {
    outColor = uColor * t;
    return;
  }
  float shadow = Shadow(vIndirect.w);
  vec3 x = (vDirect * shadow + vIndirect.rgb * (0.7 + 0.3 * shadow)) * (t.rgb * t.rgb);
  outColor = Display(x, uColor.a * t.a);
}
)";
}  // namespace
const char* const kSurfaceFragmentLowMatte = kSurfaceFragmentLowMatteText.c_str();

// Reads only the position, at the same location 0 as the surface shaders, so a mesh's vertex array
// can be used unchanged. The matrix must equal the surface shaders' uLightViewProjection, or
// shadows land in the wrong place.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// The body is empty because depth is written without the shader's help, and there is no colour
// output to fill.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// There is no model matrix, so points must be in world space already. The colour blends along a
// line whose ends differ.
const char* const kLineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The colour goes out as it came, with no tone curve or gamma, so it has to be a display value,
// unlike the linear colours of the lit surfaces.
const char* const kLineFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

}  // namespace engine::shaders
