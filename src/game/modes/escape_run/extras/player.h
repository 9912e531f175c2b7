#pragma once

#include <string>
#include <vector>

#include "game/app/services/lasting_instance.h"

// Shows the instructions as the run starts, and knows the way home.
class Player : public Component {
 public:
  static Ref<Player> instance() { return InstanceOf<Player>(); }

  void OnCreate() override;
  void OnStart() override;

  void BackHouse() { object().SetPose(playerInitialTransform->pose()); }

  Ref<SceneObject> playerInitialTransform;
  Ref<SceneObject> isnstructionPanel;
};

// Gets the player off whatever they ride.
class PlayerRides : public Component {
 public:
  struct RideData {
    Ref<SceneObject> rideParent;
    std::string rideName;
    Ref<SceneObject> seat;
  };

  static Ref<PlayerRides> instance() { return InstanceOf<PlayerRides>(); }

  void OnCreate() override;
  void OnFrame() override;

  void CancelRide();

  Ref<SceneObject> unrideBtn;
  std::vector<RideData> rides;
  Ref<SceneObject> boy, girl;
  bool riding = false;
};
