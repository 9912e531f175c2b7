/*
 * Gives each app test a world with its own files and date; after building it, a test brings up
 * either the services or the whole menu.
 */
#pragma once

#include "content/scenes/catalogue.h"
#include "content/templates/services/services.h"
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "providers/local/ad_stage.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

// A world with a data folder of its own and a clock that stands at `now`.
struct AppWorld : TempFolder, TestWorld {
  AppWorld() {
    DataFolder::Open(path);
    Device().clock = [this] { return now; };
  }

  // The file is written before the services are wired, because they fetch it during the run that
  // follows.
  void StartServices(std::string_view remoteValues = "{}") {
    Write("remote_config.json", remoteValues);
    Wire([] { content::AddServices(true); });
    Run(1.1f);
  }
  void OpenMenu(bool ads = false) {
    content::RegisterContent();
    content::StartGame({"Menu", ads});
    Frames(2);
  }
  // Gives the ads at most 20 seconds to hand control back.
  void RunAdsOut() {
    RunUntil([this] { return !suspended(); }, 20);
    Run(0.5f);
  }
  providers::AdStage& stage() { return Shared<providers::AdStage>(); }

  DateTime now{2030, 3, 14, 10};
};
