/*
 * Makes textures with pixels of their own or, for render targets, with none, and saves the former
 * as PNG.
 */
#include "engine/render/texture.h"

#include <stb_image_write.h>

#include "engine/scene/log.h"

namespace engine {

Texture::Texture(std::string name, int width, int height, Color fill)
    : name(std::move(name)), width(width), height(height), pixels(width * height, ToPixel(fill)) {}

std::shared_ptr<Texture> Texture::RenderTarget(std::string name, int width, int height) {
  auto target = std::make_shared<Texture>();
  target->name = std::move(name);
  target->width = width;
  target->height = height;
  target->repeats = false;
  target->mipmaps = false;
  return target;
}

bool Texture::SavePng(const std::string& path) const {
  constexpr int kChannels = sizeof(Pixel);
  // PNG begins with the top row, but row 0 here is the bottom one.
  stbi_flip_vertically_on_write(1);
  // An empty texture goes straight to the error. The stride of 0 means rows without padding.
  if (!pixels.empty() && stbi_write_png(path.c_str(), width, height, kChannels, pixels.data(), 0))
    return true;
  LogError("Cannot write the picture {}", path);
  return false;
}

}  // namespace engine
