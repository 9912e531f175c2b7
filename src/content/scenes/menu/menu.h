/*
 * Declares the builders of the splash and menu scenes and the pieces they are put together from;
 * the pieces attach themselves to the parent or manager passed in, so that must exist first.
 */
#pragma once

#include "content/art/ui/widgets.h"
#include "content/scenes/menu/pictures.h"
#include "game/app/shell/main_menu_ui_manager.h"

namespace content {

void BuildSplash();
void BuildMenu();

// The menu's pieces.
SceneObject& AddLogo(SceneObject& parent, const Box& box);
Image& AddFramedPicture(SceneObject& parent, const Box& box, SpritePtr picture);
void AddMenuPanels(MainMenuUIManager& menu, const MenuPictures& pictures);
SceneObject& AddSettingsPanel(MainMenuUIManager& menu);
void AddDailyReward(MainMenuUIManager& menu);
void AddStory(MainMenuUIManager& menu, const MenuPictures& pictures);
void AddLoadingScreen(MainMenuUIManager& menu, const MenuPictures& pictures);

}  // namespace content
