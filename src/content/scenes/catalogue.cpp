/*
 * Names the layers and areas, registers the outfits and scenes, and starts the game in one of
 * them. RegisterContent must run before StartGame, which takes its default scene from the
 * registered names.
 */
#include "content/scenes/catalogue.h"

#include "content/art/layers.h"
#include "content/scenes/club_door/club_door.h"
#include "content/scenes/escape_run/escape_run.h"
#include "content/scenes/menu/menu.h"
#include "content/scenes/yard/yard.h"
#include "content/templates/outfits/wardrobe.h"
#include "content/templates/services/services.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace content {

void RegisterContent() {
  NameLayers();
  Navigation::NameArea(kClimbableArea, "Climbable");
  Navigation::NameArea(kMeadowArea, "Meadow");
  RegisterWardrobe();

  // Splash stays in front, because StartGame falls back on the first name.
  Scenes::Register(0, "Splash", BuildSplash);
  Scenes::Register(1, "Yard", BuildYard);
  Scenes::Register(2, "Menu", BuildMenu);
  Scenes::Register(3, "EscapeRun", BuildEscapeRun);
  Scenes::Register(4, "ClubDoor", BuildClubDoor);
}

void StartGame(const LaunchOptions& options) {
  // The services go in before the load, so the scene is built with them present.
  Wire([&] { AddServices(options.ads); });
  Scenes::Load(options.scene.empty() ? Scenes::Names().front() : options.scene);
  World::Current().Settle();
}

}  // namespace content
