// Laid out as ViewUniforms.
layout(std140) uniform View {
  mat4 uViewProjection;
  mat4 uWorldToShadow;
  vec4 uEye;
  vec4 uToSun;  // w: the width of a shadow texel in metres.
  vec4 uSunColor;
  vec4 uAmbientAbove;
  vec4 uAmbientBelow;
  vec4 uFogColor;
  vec4 uFogPlane;  // Its dot product with a point is the fog there.
  vec4 uLightPlaces[8];  // w: one over the range.
  vec4 uLightColors[8];
  ivec4 uLightCount;
};
