#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Text set in lines, measured in font sizes.
struct TextBlock {
  struct Letter {
    char32_t code;
    float x;
  };
  struct Line {
    std::vector<Letter> letters;
    float width = 0;
    float baseline = 0;  // Below the block's top.
  };

  std::vector<Line> lines;
  Vec2 size;
};

// Breaks at line ends, and at spaces to keep within `width`. A longer word sticks out.
TextBlock SetInLines(std::string_view utf8, float width, float lineSpacing);

struct GlyphPicture {
  int width = 0, height = 0;
  Vec2 corner;                    // Its bottom left, in pixels from the pen on the baseline.
  std::vector<uint8_t> coverage;  // Rows from the bottom.
};

GlyphPicture DrawGlyph(char32_t code, int pixelSize, float outlinePixels);

}  // namespace engine
