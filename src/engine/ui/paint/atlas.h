#pragma once

#include <map>
#include <tuple>

#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace engine {

// A part of a texture.
struct Patch {
  TexturePtr texture;
  Vec2 low{0, 0}, high{1, 1};

  Vec2 Uv(Vec2 share) const { return low + (high - low) * share; }
};

// One texture that gathers glyphs and small sprites as they are asked for, so that UI takes few draw calls.
class Atlas {
 public:
  struct Glyph {
    Patch patch;
    Vec2 corner, size;  // Pixels.
  };

  Atlas(int width, int height, bool mipmaps);

  const Patch& White();
  const Patch& Copy(const Texture& source, int shrink);  // With `shrink` pixels each way made into one.
  const Glyph& Letter(char32_t code, int pixelSize, float outlinePixels);

  // What no longer fits comes out blank until the atlas has been started again.
  bool overflowed() const { return overflowed_; }
  void StartAgain();
  int edition() const { return edition_; }
  TexturePtr texture() const { return texture_; }

 private:
  Patch Place(const Texture& picture);

  std::shared_ptr<Texture> texture_;
  int margin_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool overflowed_ = false;
  int edition_ = 1;
  std::map<std::tuple<uint64_t, uint64_t, int>, Patch> copies_;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

}  // namespace engine
