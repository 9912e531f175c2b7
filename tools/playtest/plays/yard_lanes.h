#pragma once

#include "content/scenes/yard/parkour_stations.h"
#include "playtest/parkour_pilot.h"

// What the playtests of the yard's parkour lanes share.
namespace playtest {

// By way of the open ground south of the lanes.
inline void GoToLane(Pilot& pilot, Vec3 lane) {
  pilot.GoVia({{pilot.position().x, 0, -4}, lane + kBack * 4.0f, lane});
}

inline void ExpectStandsAt(ParkourPilot& pilot, float height) {
  pilot.Stop();
  pilot.play.Expect(std::abs(pilot.position().y - height) < 0.05f,
                    "it stands at a height of {}, not at ({}, {}, {})", height, pilot.position().x,
                    pilot.position().y, pilot.position().z);
}

inline void WatchForBodyInGeometry(ParkourPilot& pilot) {
  pilot.play.eachFrame.push_back([&pilot] {
    for (const Bone bone : {Bone::Hips, Bone::Chest, Bone::Head}) {
      if (Physics::AnyInSphere(pilot.animator->bone(bone)->position(), 0.05f,
                               pilot.parkour->obstacleLayers()))
        pilot.play.Expect(false, "the bone {} outside all solids at {}", BoneName(bone), pilot.Whereabouts());
    }
  });
}

}  // namespace playtest
