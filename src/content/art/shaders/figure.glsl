// A vertex's alpha names its dye; the palette holds one texel for each.
uniform sampler2D _Palette;

vec4 Paint(vec4 color, vec2 uv) {
  int dye = int((1.0 - color.a) * 255.0 + 0.5);
  return vec4(color.rgb * texelFetch(_Palette, ivec2(dye, 0), 0).rgb, 1.0);
}
