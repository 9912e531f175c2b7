/*
 * The first Player and PlayerRides created become the shared instances, and cancelling a ride
 * hides every ride and brings both bodies back.
 */
#include "game/modes/escape_run/extras/player.h"

#include "engine/device/prefs.h"

void Player::OnCreate() {
  if (!instance()) InstanceOf<Player>() = this;
  Prefs::SetInt("LastReached", 0);
}

void Player::OnStart() {
  if (isnstructionPanel) isnstructionPanel->SetActive(true);
}

void PlayerRides::OnCreate() {
  if (!instance()) InstanceOf<PlayerRides>() = this;
}

void PlayerRides::OnFrame() {
  if (unrideBtn) unrideBtn->SetActive(riding);
}

void PlayerRides::CancelRide() {
  for (const RideData& ride : rides) ride.rideParent->SetActive(false);
  riding = false;
  for (const auto& body : {boy, girl}) {
    // Reparented first, since the local pose set next is relative to the new parent.
    body->SetParent(object());
    body->SetLocalPose({});
  }
}
