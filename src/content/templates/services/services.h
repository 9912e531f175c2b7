#pragma once

#include "engine/ui/controls.h"
#include "game/app/services/quality_settings_adjuster.h"

namespace content {

// Adds what outlives scenes: analytics, the ad manager, the offline panel and the country lookup. Only the
// first call in a world does anything.
void AddServices(bool withAds);

// A scene's frame-rate watcher, with its figures in the bottom right corner. It sets the physics step.
QualitySettingsAdjuster& AddQualityAdjuster(QualitySettingsAdjuster::SceneType type);

// For a button that asks for a rewarded video: tells the player when there is none to show yet.
void ExplainMissingVideo(Button& button);

}  // namespace content
