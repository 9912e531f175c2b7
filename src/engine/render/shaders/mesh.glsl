// Light is worked out for each vertex; a pixel only adds texture, shadow and fog.
uniform vec4 uColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in uvec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec3 aHullNormal;

#ifdef SKINNED
uniform mat3x4 uBones[64];
#else
uniform mat3x4 uModel;
#endif
uniform vec4 uUvTransform;
uniform vec4 uFinish;  // x: rim, y: fog.
uniform vec2 uOutlineWidth;
#endif

#ifndef FLAT
VARYING vec4 vShade;  // The colour without the sun, and alpha.
VARYING vec4 vSun;    // What the sun adds, and fog.
#if defined(TEXTURED) || defined(PAINT_PIXELS)
VARYING vec2 vUv;
#endif
#ifdef PAINT_PIXELS
VARYING vec4 vColor;
#endif
#ifdef SHADOWED
VARYING vec3 vShadow;
#endif
#endif

#ifdef VERTEX
mat3x4 ToWorld() {
#ifdef SKINNED
  return uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y + uBones[aBones.z] * aWeights.z +
         uBones[aBones.w] * aWeights.w;
#else
  return uModel;
#endif
}

// By the cofactors, which stay true under uneven scale.
vec3 WorldNormal(mat3x4 toWorld, vec3 normal) {
  vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
  return normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z))));
}

vec3 LightWithoutSun(vec3 point, vec3 normal) {
  vec3 light = mix(uAmbientBelow.rgb, uAmbientAbove.rgb, normal.y * 0.5 + 0.5);
  light *= 1.0 + 0.07 * dot(normal.xz, vec2(-0.45, 0.9));  // Tells two shaded walls apart.
  for (int i = 0; i < uLightCount.x; ++i) {
    vec3 toLight = uLightPlaces[i].xyz - point;
    float distance = length(toLight) + 1e-4;
    float reach = max(1.0 - distance * uLightPlaces[i].w, 0.0);
    light += uLightColors[i].rgb * (reach * reach * max(dot(normal, toLight) / distance * 0.7 + 0.3, 0.0));
  }
  float edge = 1.0 - max(dot(normal, normalize(uEye.xyz - point)), 0.0);
  return light + uFinish.x * edge * edge;
}

void main() {
  mat3x4 toWorld = ToWorld();
  vec4 point = vec4(vec4(aPosition, 1.0) * toWorld, 1.0);
  gl_Position = uViewProjection * point;
#ifdef HULL
  vec4 outward = uViewProjection * vec4(WorldNormal(toWorld, aHullNormal), 0.0);
  vec2 across = (outward.xy * gl_Position.w - gl_Position.xy * outward.w) / uOutlineWidth;
  gl_Position.xy += across / (length(across) + 1e-6) * uOutlineWidth * gl_Position.w;
#endif

#ifndef FLAT
  vec4 color = aColor;
#ifdef PAINT_VERTICES
  color = Paint(color, aUv);
#endif
#ifdef PAINT_PIXELS
  vColor = color;
  color = vec4(1.0);
#endif
  color *= uColor;
  vShade = color;
  vSun = vec4(0.0, 0.0, 0.0, dot(uFogPlane, point) * uFinish.y);
#ifdef LIT
  vec3 normal = WorldNormal(toWorld, aNormal);
  float facing = max(dot(normal, uToSun.xyz), 0.0);
  vShade.rgb *= LightWithoutSun(point.xyz, normal);
  vSun.rgb = color.rgb * uSunColor.rgb * mix(facing, smoothstep(0.0, 0.45, facing), 0.4);
#ifdef SHADOWED
  vShadow = (uWorldToShadow * vec4(point.xyz + normal * (uToSun.w * 1.4), 1.0)).xyz;
#endif
#endif
#if defined(TEXTURED) || defined(PAINT_PIXELS)
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#endif
}

#else
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uEmission;
uniform vec4 uFadeTo;  // What fog turns this surface into.
uniform float uDissolve;
out vec4 outColor;

// Ranks the pixels of each 4 x 4 block evenly between 0 and 1.
float DitherRank() {
  ivec2 fine = ivec2(gl_FragCoord.xy) & 1, coarse = (ivec2(gl_FragCoord.xy) >> 1) & 1;
  return (float(8 * (fine.x ^ fine.y) + 4 * fine.y + 2 * (coarse.x ^ coarse.y) + coarse.y) + 0.5) / 16.0;
}

void main() {
#ifdef FLAT
  outColor = uColor;
#else
#ifdef SHADOWED
  vec2 fromCentre = abs(vShadow.xy - 0.5);
  float beyond = clamp(max(fromCentre.x, fromCentre.y) * 14.0 - 6.0, 0.0, 1.0);
  vec4 color = vec4(vShade.rgb + vSun.rgb * max(texture(uShadowMap, vShadow), beyond), vShade.a);
#else
  vec4 color = vec4(vShade.rgb + vSun.rgb, vShade.a);
#endif
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
#endif
#ifdef PAINT_PIXELS
  color *= Paint(vColor, vUv);
#endif
#ifdef DISSOLVED
  if (DitherRank() < uDissolve) discard;
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
  color.rgb = mix(color.rgb + uEmission, uFadeTo.rgb, clamp(vSun.a, 0.0, 1.0));
#ifdef PREMULTIPLIED
  color.rgb *= color.a;
#endif
  outColor = color;
#endif
}
#endif
