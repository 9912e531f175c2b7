#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uBoxToClip;

void main() { gl_Position = uBoxToClip * vec4(aPosition, 1.0); }

#else
uniform highp sampler2D uDepth;
uniform sampler2D uTexture;
uniform mat4 uPixelToBox;
uniform vec4 uColor;
out vec4 outColor;

// Finds from the depth buffer where in the box the surface at this pixel lies.
void main() {
  float depth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r;
  vec4 found = uPixelToBox * vec4(gl_FragCoord.xy, depth, 1.0);
  vec3 point = found.xyz / found.w;
  if (any(greaterThan(abs(point), vec3(0.5)))) discard;
  vec4 color = textureLod(uTexture, point.xy + 0.5, 0.0) * uColor;
  color.a *= min((0.5 - abs(point.z)) * 10.0, 1.0);
  outColor = vec4(color.rgb * color.a, color.a);
}
#endif
