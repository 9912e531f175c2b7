// A vertex's alpha names its dye, numbered as SkinDye. The alpha of the last three colours is their opacity.
uniform vec4 _SkinTone, _SkinUnderTone, _BrowColor, _LashesColor;
uniform vec4 _FuzzColor, _UnderwearBottomColor_Opacity, _UnderwearTopColor_Opacity;

vec3 OverSkin(vec4 layer) { return mix(_SkinTone.rgb, layer.rgb, layer.a); }

vec4 Paint(vec4 color, vec2 uv) {
  int dye = int((1.0 - color.a) * 255.0 + 0.5);
  vec3 tint = dye == 6    ? _SkinTone.rgb
              : dye == 7  ? OverSkin(vec4(_SkinUnderTone.rgb, 0.27))
              : dye == 8  ? _SkinUnderTone.rgb
              : dye == 9  ? _BrowColor.rgb
              : dye == 10 ? _LashesColor.rgb
              : dye == 11 ? OverSkin(_FuzzColor)
              : dye == 12 ? OverSkin(_UnderwearBottomColor_Opacity)
              : dye == 13 ? OverSkin(_UnderwearTopColor_Opacity)
                          : vec3(1.0);
  return vec4(color.rgb * tint, 1.0);
}
