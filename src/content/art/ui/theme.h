#pragma once

#include "engine/ui/image.h"
#include "game/component.h"

namespace content::theme {

constexpr Color kInk = Rgb(0x241A3F);    // Outlines, and writing on light ground.
constexpr Color kNight = Rgb(0x35246B);  // Cards.
constexpr Color kPlum = Rgb(0x5A3FB0);   // Tiles on a card, and quiet buttons.
constexpr Color kCream = Rgb(0xFFF6E3);
constexpr Color kMist = Rgb(0xCDBFF5);  // Lesser writing on dark ground.
constexpr Color kGold = Rgb(0xFFC233);
constexpr Color kGo = Rgb(0x4CD06A);  // The button to press next.
constexpr Color kSky = Rgb(0x3FA9F5);
constexpr Color kRose = Rgb(0xF5487F);
constexpr Color kOrange = Rgb(0xFF9232);
constexpr Color kShade = Rgb(0x160E2E, 0.66f);  // Behind panels and HUD writing.

// All are pale, to be coloured by their image.
SpritePtr RoundedSprite();  // Flat, with corners of 16 units times the image's borderScale.
SpritePtr RaisedSprite();   // With an outline and a lip: buttons and cards.
SpritePtr FrameSprite();    // The rim of RoundedSprite.
SpritePtr DiscSprite();
SpritePtr RingSprite();

SpritePtr SpriteOf(TexturePtr texture, float pixelsPerUnit = 2);

}  // namespace content::theme
