#pragma once

#include "content/scenes/menu/gallery.h"

namespace content {

struct MenuPictures {
  SpritePtr rooftops, arrest, cell, robot, acid, helicopter, door;
  SpritePtr yard, day, night;
  std::vector<SpritePtr> costumes;
};

MenuPictures AddMenuPictures();

// The rooftop behind the menu and the splash, with its camera, light and three heroes.
void AddMenuBackdrop();

}  // namespace content
