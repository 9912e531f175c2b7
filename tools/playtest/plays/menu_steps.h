#pragma once

#include "playtest/playtest.h"

// The menu's steps, for any playtest that passes through it.
namespace playtest {

void WaitOutAds(Playtest& play);        // Until the game runs again.
void ClaimDailyReward(Playtest& play);  // From the splash or the menu's start, to the start panel.
void ReadStory(Playtest& play);         // From the start panel, and back to it.
// From the start panel into "Escape run", "Club door" or "Yard".
void ChooseMode(Playtest& play, std::string_view mode);

void GoHome(Playtest& play);  // By a mode's "Home" button, to the start panel.

// The "event" of each line of a report file in the data folder.
std::vector<std::string> ReportedEvents(std::string_view file);

}  // namespace playtest
