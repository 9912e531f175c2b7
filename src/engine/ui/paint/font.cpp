/*
 * Breaks text into lines and draws single glyphs, both from one built-in typeface opened on first
 * use. SetInLines measures in shares of the font size, so a block's line breaks hold at whatever
 * pixel size DrawGlyph is later asked for. DrawGlyph sets the size on the shared face and leaves
 * its glyph there, so two threads must not draw at once.
 */
#include "engine/ui/paint/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include <stdexcept>
#include <string>

namespace embedded {
std::string_view Font(std::string_view name);
}

namespace engine {
namespace {

constexpr float kCapitalHeight = 0.7f;
// FreeType gives the stroker's radius in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct Typeface {
  Typeface() {
    // FreeType reads from these bytes for as long as the face is open and makes no copy, so they
    // must outlive it.
    const std::string_view file = embedded::Font("Quicksand-Bold.ttf");
    if (FT_Init_FreeType(&library) ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), file.size(), 0, &face)) {
      throw std::runtime_error("The built-in font cannot be read");
    }
  }
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  // Closes the face along with the library.
  ~Typeface() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

const Typeface& Bold() {
  static const Typeface typeface;
  return typeface;
}

float Advance(char32_t code) {
  FT_Fixed advance = 0;
  // Unscaled advances are in the font's own units: 600 in a font of 1000 units per em gives 0.6.
  FT_Get_Advance(Bold().face, FT_Get_Char_Index(Bold().face, code), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / Bold().face->units_per_EM;
}

std::u32string Decode(std::string_view utf8) {
  std::u32string codes;
  for (const unsigned char byte : utf8) {
    // A lead byte starts a new code with its payload bits, and each following byte adds six more:
    // C3 A9 gives 3, then 3 << 6 | 0x29, which is E9. Following bytes before any lead are dropped.
    if ((byte & 0xC0) != 0x80) {
      codes += byte & (byte < 0x80 ? 0x7F : byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07);
    } else if (!codes.empty()) {
      codes.back() = codes.back() << 6 | (byte & 0x3F);
    }
  }
  return codes;
}

float WordWidth(std::u32string_view rest) {
  float width = 0;
  for (const char32_t code : rest.substr(0, rest.find_first_of(U" \n"))) width += Advance(code);
  return width;
}

void Widen(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(Bold().library, &stroker);
  FT_Stroker_Set(stroker, RoundToInt(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // Replaces the glyph with its outer border and frees the old one, so it renders as a solid,
  // fatter letter, not a hollow ring.
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
  // FreeType gives the top row's height above the baseline: top 10 with 12 rows puts the bottom at
  // -2.
  GlyphPicture picture{width, height, Vec2(glyph.left, glyph.top - height)};
  // The bitmap starts at the top row and the picture at the bottom one, so rows are read
  // backwards; pitch, not width, leads from row to row.
  for (int row = height - 1; row >= 0; --row) {
    const uint8_t* start = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
    picture.coverage.insert(picture.coverage.end(), start, start + width);
  }
  return picture;
}

}  // namespace

TextBlock SetInLines(std::string_view utf8, float width, float lineSpacing) {
  const std::u32string codes = Decode(utf8);
  TextBlock block;
  float pen = 0;
  const auto newLine = [&] {
    // Centres capitals in the line: with spacing 1.2 the baseline is 0.95 down, leaving 0.25 above
    // the capitals and 0.25 below.
    block.lines.push_back({.baseline = block.size.y + (lineSpacing + kCapitalHeight) / 2});
    block.size.y += lineSpacing;
    pen = 0;
  };
  // Empty text thus still has one line and its height, and lines.back() below has something to
  // return.
  newLine();
  for (size_t at = 0; at < codes.size(); ++at) {
    const char32_t code = codes[at];
    const float next = pen + Advance(code);
    if (code == '\n' ||
        (code == ' ' && next + WordWidth(std::u32string_view(codes).substr(at + 1)) > width)) {
      newLine();
      continue;
    }
    if (code != ' ') {
      block.lines.back().letters.push_back({code, pen});
      // Set by letters only, so trailing spaces do not push centred or right-aligned text aside.
      block.lines.back().width = next;
      block.size.x = std::max(block.size.x, next);
    }
    pen = next;
  }
  return block;
}

GlyphPicture DrawGlyph(char32_t code, int pixelSize, float outlinePixels) {
  const FT_Face face = Bold().face;
  FT_Glyph glyph = nullptr;
  // Without hinting the shapes keep to the unscaled advances that SetInLines used.
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Char(face, code, FT_LOAD_NO_HINTING) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (outlinePixels > 0) Widen(glyph, outlinePixels);
  // On success the outline is freed and glyph becomes the bitmap; on failure it stays the outline.
  // Either way one FT_Done_Glyph below releases it.
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  GlyphPicture picture = drawn ? PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace engine
