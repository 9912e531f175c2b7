/*
 * Plain enums for the formats of ads, their places on the screen and their events.
 */
#pragma once

namespace providers {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };
enum class AdEvent { Loaded, LoadFailed, Opened, DisplayFailed, Impression, Clicked, Rewarded, Paid, Closed };

}  // namespace providers
