/*
 * Holds the GLSL for the shadow, scene, overlay and edge filter passes, without version lines,
 * since `Program` puts those and the defines in front. Both stages get the same defines, which
 * keeps their switches in step. In the scene shader SHADOWED relies on LIT, because only LIT
 * writes `vSunGain` and `vShadowPoint`. Its pixel stage works in a fixed order: sun, point lights,
 * texture or text, then burning, so that embers are added on top and are dimmed by neither light
 * nor texture. Point lights are summed with squared colours and the root taken after, matching the
 * root in the vertex stage.
 */
#include "runtime/host/gl/Shaders.h"

namespace Runtime::Gl {

// Writes depth only, so the fragment stage is empty. The position sits at location 0, as in the
// scene shader, so one vertex layout can feed both. The scene shader finds its place in this map
// by scaling clip coordinates by 0.5 and adding 0.5: a clip depth of 0.2 is compared as 0.6. It
// does not divide by w, so the sun's matrix has to keep w at 1, as an orthographic one does. It
// also caps the depth at 1, so points beyond the far end are compared as if they lay on it.
const ShaderSource ShadowShader{R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;

void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }
)",
                                R"(
void main() {}
)"};

// Sunlight is worked out for each vertex, once with the sun and once without, which leaves a pixel
// only to mix the two by its shadow. That keeps a weak graphics chip, or none at all, up to speed.
const ShaderSource SceneShader{R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aSurface;  // Emission, burn amount, hiding, text edge.

uniform mat4 uViewProjection;
uniform mat4 uShadowViewProjection;
uniform vec3 uTowardSun, uSunColor, uSkyColor, uGroundColor;
uniform float uShadowStrength, uShadowTexelSize;

// At an edge, a pixel's centre can lie outside the triangle. Values taken there would overshoot on
// a thin bevel and reach into the neighbouring glyph.
centroid out vec4 vColor;
centroid out vec3 vSunGain;
out vec3 vShadowPoint, vPosition, vNormal, vAlbedo;
centroid out vec2 vUv;
out float vBurnAmount, vTextEdge;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vec3 albedo = aColor.rgb * aColor.a;
  vColor = vec4(albedo, aColor.a * aSurface.z);

#ifdef LIT
  float facing = dot(aNormal, uTowardSun);
  // The sky is dimmer opposite the sun, so that two shaded sides of a box still differ.
  vec3 ambient = mix(uGroundColor, uSkyColor, aNormal.y * 0.5 + 0.5) * (1.0 + 0.14 * facing);
  vec3 direct = uSunColor * max(facing, 0.0);
  vec3 inSun = albedo * mix(sqrt(ambient + direct), vec3(1.0), aSurface.x);
  direct *= 1.0 - uShadowStrength;
  vec3 inShadow = albedo * mix(sqrt(ambient + direct), vec3(1.0), aSurface.x);
  vColor.rgb = inShadow;
  vSunGain = inSun - inShadow;

  // Lifted off the surface, the more the steeper that is, so that it does not shade itself.
  vec3 lifted = aPosition + aNormal * uShadowTexelSize * (0.2 + 2.2 * length(aNormal.xz));
  vShadowPoint = (uShadowViewProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif

  vPosition = aPosition;
  vNormal = aNormal;
  vAlbedo = albedo;
  vUv = aUv;
  vBurnAmount = aSurface.y;
  vTextEdge = aSurface.w;
}
)",
                               R"(
precision highp float;

centroid in vec4 vColor;
centroid in vec3 vSunGain;
in vec3 vShadowPoint, vPosition, vNormal, vAlbedo;
centroid in vec2 vUv;
in float vBurnAmount, vTextEdge;
out vec4 oColor;

uniform sampler2D uTexture;

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStep;

// Four filtered comparisons, which together blur the edge over some three texels.
float GetSunShare() {
  vec3 point = vec3(vShadowPoint.xy, min(vShadowPoint.z, 1.0));
  vec3 a = vec3(uShadowStep, 0.45 * uShadowStep, 0.0), b = vec3(-a.y, a.x, 0.0);
  return 0.25 * (texture(uShadowMap, point + a) + texture(uShadowMap, point - a) +
                 texture(uShadowMap, point + b) + texture(uShadowMap, point - b));
}
#endif

#ifdef POINT_LIGHTS
uniform int uLightCount;
uniform vec4 uLightPlaces[POINT_LIGHTS];  // Position, and 1 over the range.
uniform vec4 uLightColors[POINT_LIGHTS];

vec3 GetPointLight() {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = (uLightPlaces[i].xyz - vPosition) * uLightPlaces[i].w;
    float squared = dot(toLight, toLight);
    float fade = max(1.0 - squared, 0.0);
    float facing = dot(vNormal, toLight) * inversesqrt(squared + 0.0001);
    sum += uLightColors[i].rgb * (fade * fade * fade * max(0.3 + 0.7 * facing, 0.0));
  }
  return sum;
}
#endif

#ifdef BURNING
// Blotches from 0 to 1.
float GetBlotch(vec3 p) {
  p += 0.45 * sin(p.yzx * 2.7) + 0.2 * sin(p.zxy * 6.1);
  return 0.5 + dot(sin(p * 2.3), vec3(1.0 / 6.0));
}
#endif

void main() {
  vec4 color = vColor;
#ifdef SHADOWED
  color.rgb += vSunGain * GetSunShare();
#endif
#ifdef POINT_LIGHTS
  color.rgb = sqrt(color.rgb * color.rgb + vAlbedo * vAlbedo * GetPointLight());
#endif
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
#endif
#ifdef TEXT
  float ink = texture(uTexture, vUv).r;
  color *= clamp((ink - vTextEdge) / max(fwidth(ink), 0.001) + 0.5, 0.0, 1.0);
#endif
#ifdef BURNING
  float burnt = vBurnAmount * 1.25 - GetBlotch(vPosition * 2.0);
  color.rgb *= mix(1.0, 0.16, smoothstep(-0.15, 0.05, burnt) * min(vBurnAmount * 8.0, 1.0));
  float ember = smoothstep(-0.02, 0.03, burnt) - smoothstep(0.03, 0.14, burnt);
  color.rgb += vec3(1.0, 0.42, 0.08) * ember;
#endif
  oColor = color;
}
)"};

// Positions are pixels from the bottom left: at a width of 800, x = 200 becomes 200 / 800 * 2 - 1
// = -0.5. For TEXT the red channel is a field that crosses `vTextEdge` at the outline, and
// dividing by `fwidth` makes the soft border about one pixel wide at any scale. With an edge of
// 0.45 and a change of 0.1 per pixel, ink of 0.45 gives half cover, 0.5 full cover and 0.4 none.
// The lower bound of 0.001 avoids a division by zero where the ink is flat. The scene shader
// repeats this formula, so change both together.
const ShaderSource OverlayShader{R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTextEdge;

uniform vec2 uScreenSize;

out vec4 vColor;
out vec2 vUv;
out float vTextEdge;

void main() {
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
  // Premultiplied here rather than for each pixel. A software renderer that fills whole tiles by a
  // shortcut multiplies the colour there by itself instead of by its alpha, which shows as blocks.
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vUv = aUv;
  vTextEdge = aTextEdge;
}
)",
                                 R"(
precision highp float;

in vec4 vColor;
in vec2 vUv;
in float vTextEdge;
out vec4 oColor;

uniform sampler2D uTexture;

void main() {
  oColor = vColor;
#ifdef TEXTURED
  oColor *= texture(uTexture, vUv);
#endif
#ifdef TEXT
  float ink = texture(uTexture, vUv).r;
  oColor *= clamp((ink - vTextEdge) / max(fwidth(ink), 0.001) + 0.5, 0.0, 1.0);
#endif
}
)"};

// A pixel whose neighbours differ from it enough lies on an edge. The edge runs along rows or along
// columns, whichever its neighbours change across the more, and steps to the row (or column) on the
// side that differs most. Looking along the edge both ways finds where the step ends: there the
// average across it no longer matches. The nearer the end, the more of its neighbour across the
// edge a pixel takes, up to a half, which turns each stair of a slanted edge into a ramp as samples
// would.
const ShaderSource EdgeFilterShader{R"(
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)",
                                    R"(
precision highp float;

uniform sampler2D uPicture;
uniform vec2 uTexelSize;
out vec4 oColor;

// Below this contrast, or this share of the brightest neighbour, it is no edge. Low enough for the
// seams between two floor tiles of nearly one colour.
const float MinContrast = 0.03;
const float RelativeContrast = 0.04;
// How far each look along the edge goes, in pixels, after the first, which goes one pixel.
const int Looks = 4;
const float LookSteps[Looks] = float[Looks](1.5, 2.0, 4.0, 8.0);

float GetLuma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

vec4 GetColorAt(ivec2 pixel, ivec2 offset) {
  ivec2 at = clamp(pixel + offset, ivec2(0), textureSize(uPicture, 0) - 1);
  return texelFetch(uPicture, at, 0);
}

float GetLumaAt(ivec2 pixel, ivec2 offset) { return GetLuma(GetColorAt(pixel, offset)); }

float GetLumaAt(vec2 point) { return GetLuma(texture(uPicture, point)); }

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  vec4 middle = GetColorAt(pixel, ivec2(0));
  vec4 north = GetColorAt(pixel, ivec2(0, 1)), south = GetColorAt(pixel, ivec2(0, -1));
  vec4 east = GetColorAt(pixel, ivec2(1, 0)), west = GetColorAt(pixel, ivec2(-1, 0));
  float m = GetLuma(middle), n = GetLuma(north), s = GetLuma(south), e = GetLuma(east),
        w = GetLuma(west);
  float lowest = min(m, min(min(n, s), min(e, w)));
  float highest = max(m, max(max(n, s), max(e, w)));
  float contrast = highest - lowest;
  // Leaves the copy that lies below as it is. A software renderer still runs what follows for a
  // block of pixels that all leave, so it has to be cheap: it reads little beyond what the test
  // above has read already.
  if (contrast < max(MinContrast, highest * RelativeContrast)) discard;

  float ne = GetLumaAt(pixel, ivec2(1, 1)), nw = GetLumaAt(pixel, ivec2(-1, 1));
  float se = GetLumaAt(pixel, ivec2(1, -1)), sw = GetLumaAt(pixel, ivec2(-1, -1));
  float acrossRows = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
  float acrossColumns =
      2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
  bool runsAlongRows = acrossRows >= acrossColumns;

  // Toward the neighbour across the edge, and along the edge, in texture units.
  float ahead = runsAlongRows ? n : e, behind = runsAlongRows ? s : w;
  bool isAhead = abs(ahead - m) >= abs(behind - m);
  float neighbour = isAhead ? ahead : behind;
  vec4 neighbourColor = runsAlongRows ? (isAhead ? north : south) : (isAhead ? east : west);
  vec2 across = (runsAlongRows ? vec2(0.0, uTexelSize.y) : vec2(uTexelSize.x, 0.0)) *
                (isAhead ? 1.0 : -1.0);
  vec2 along = runsAlongRows ? vec2(uTexelSize.x, 0.0) : vec2(0.0, uTexelSize.y);

  // Halfway across, a filtered look takes the average of the pixel and its neighbour. The first
  // look each way lies halfway between two pixels that were read above.
  float edgeLuma = 0.5 * (m + neighbour);
  float enough = 0.25 * abs(neighbour - m);
  vec2 start = (vec2(pixel) + 0.5) * uTexelSize + 0.5 * across;
  vec2 forward = start + along, backward = start - along;
  float forwardLuma = 0.5 * (runsAlongRows ? e + (isAhead ? ne : se) : n + (isAhead ? ne : nw)) -
                      edgeLuma;
  float backwardLuma = 0.5 * (runsAlongRows ? w + (isAhead ? nw : sw) : s + (isAhead ? se : sw)) -
                       edgeLuma;
  bool isForwardDone = abs(forwardLuma) >= enough, isBackwardDone = abs(backwardLuma) >= enough;
  for (int i = 0; i < Looks && !(isForwardDone && isBackwardDone); ++i) {
    if (!isForwardDone) {
      forward += along * LookSteps[i];
      forwardLuma = GetLumaAt(forward) - edgeLuma;
      isForwardDone = abs(forwardLuma) >= enough;
    }
    if (!isBackwardDone) {
      backward -= along * LookSteps[i];
      backwardLuma = GetLumaAt(backward) - edgeLuma;
      isBackwardDone = abs(backwardLuma) >= enough;
    }
  }

  vec2 centerPoint = (vec2(pixel) + 0.5) * uTexelSize;
  float forwardDistance = dot(forward - centerPoint, along) / dot(along, along);
  float backwardDistance = dot(centerPoint - backward, along) / dot(along, along);
  bool isForwardNearer = forwardDistance < backwardDistance;
  float nearest = min(forwardDistance, backwardDistance);
  float endLuma = isForwardNearer ? forwardLuma : backwardLuma;
  // Only the side of the step that the end turns toward blends; the other stays as it is.
  bool blends = (endLuma < 0.0) != (m - edgeLuma < 0.0);
  float share = blends ? 0.5 - nearest / (forwardDistance + backwardDistance) : 0.0;
  oColor = mix(middle, neighbourColor, share);
}
)"};

}  // namespace Runtime::Gl
