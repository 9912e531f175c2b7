VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}

#else
uniform sampler2D uTexture;
out vec4 outColor;

void main() {
#ifdef TEXTURED
  outColor = texture(uTexture, vUv) * vColor;
#else
  outColor = vColor;
#endif
}
#endif
