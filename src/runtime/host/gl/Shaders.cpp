#include "runtime/host/gl/Shaders.h"

namespace Runtime::Gl {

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

}  // namespace Runtime::Gl
