/*
 * Runs the crowd mode in a simulated world and checks its hub, sounds and on-screen panels against
 * the state they end in. A test builds its own Club or TestWorld, acts by calling methods or
 * feeding keys, and then lets simulated time pass with Run, RunUntil or Frames. Timed behaviour is
 * caught between two waits, one ending just before the change and one just after it, so altering a
 * delay in the game means moving both.
 */
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "game/app/ads/ads_manager.h"
#include "game/modes/crowd/club.h"
#include "providers/local/local_mediation_network.h"
#include "providers/providers.h"

namespace {

TEST(Hub, DrawsUniqueNumbers) {
  TestWorld world;
  // The upper bound is left out, so 2 to 5 holds just 2, 3 and 4. Asking for all three must give
  // them in ascending order, as comparing vectors heeds order. Four different numbers cannot come
  // from 0 to 3, hence the throw.
  EXPECT_EQ(GameManager::UniqueRandomNumbers(2, 5, 3), (std::vector{2, 3, 4}));
  EXPECT_THROW(GameManager::UniqueRandomNumbers(0, 3, 4), std::invalid_argument);
  const std::vector<int> drawn = GameManager::UniqueRandomNumbers(0, 10, 9);
  // A set drops duplicates and sorts, so its size shows that the nine differ, and its two ends
  // bound the rest.
  const std::set<int> distinct(drawn.begin(), drawn.end());
  EXPECT_EQ(distinct.size(), 9u);
  EXPECT_TRUE(*distinct.begin() >= 0 && *distinct.rbegin() < 10);
}

TEST(Hub, TakesTheFirstTextureForAStoredIndexOutsideItsTable) {
  // The indices are stored in the setup callback because they have to be there before the hub
  // reads them. The valid 2 shows that falling back to texture 0 is not done regardless.
  Club club(1, [] {
    Prefs::SetInt("PlayerMonkeyTexture", 99);
    Prefs::SetInt("KidMonkeyTexture", 2);
  });
  EXPECT_EQ(club.hub().monkeyPlayerMat->texture, club.hub().monkeyPlayerTextures[0]);
  EXPECT_EQ(club.hub().kidMonkeyMat->texture, club.hub().kidMonkeyTextures[2]);
}

TEST(Hub, AFourthStarBringsNoMorePolice) {
  Club club;
  for (int i = 0; i < 3; ++i) club.hub().IncreaseStar();
  const Ref<SceneObject> police = club.hub().police;
  club.hub().IncreaseStar();
  EXPECT_EQ(club.hub().police, police);
  // The fourth increase must not be counted either. From three stars one decrease leaves two, so
  // stars[2] goes dark; a count of four would have left it lit.
  club.hub().DecreaseStar();
  EXPECT_TRUE(club.hub().stars[1]->activeSelf() && !club.hub().stars[2]->activeSelf());
}

TEST(Sounds, ShareAPoolAndRampOneWayAtATime) {
  Club club;
  SoundManager& sounds = *club.hub().soundManager;
  EXPECT_EQ(std::set(sounds.effectClips.begin(), sounds.effectClips.end()).size(), 16u);
  // The bad indices -1 and 16 must not use up a source. The six good ones then go round five
  // sources, so clip 5 lands on source 0 in place of clip 0, and sources 1 to 4 keep the clips of
  // their own number.
  for (const int index : {-1, 16, 0, 1, 2, 3, 4, 5}) sounds.PlayEffect(index);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sounds.effectSources[i]->clip, sounds.effectClips[i ? i : 5]);

  sounds.LerpPitchUp();
  club.Run(0.5f);
  EXPECT_NEAR(sounds.loopingAudioSource->pitch, (1 + sounds.targetPitch) / 2, 0.02f);
  // The way down starts while the way up is only half done. The first ramp has to stop here, or
  // both would write the pitch and it would not settle at exactly 1.
  sounds.LerpPitchDown();
  club.Run(1.2f);
  EXPECT_EQ(sounds.loopingAudioSource->pitch, 1);
  sounds.ToggleMusic();
  EXPECT_FALSE(sounds.loopingAudioSource->isPlaying());
}

TEST(Sounds, EachSliderSetsItsOwnSourceAndNeitherThePool) {
  Club club;
  SoundManager& sounds = *club.hub().soundManager;
  // The two values differ so that a slider wired to the other's source would show.
  sounds.musicLoopSlider->SetValue(0.2f);
  sounds.soundVolSlider->SetValue(0.6f);
  EXPECT_FLOAT_EQ(sounds.loopingAudioSource->volume, 0.2f);
  EXPECT_FLOAT_EQ(sounds.mainSource->volume, 0.6f);
  EXPECT_EQ(sounds.effectSources[0]->volume, 1);
}

TEST(Hud, TypesASubtitleAfreshAndHidesItLater) {
  Club club;
  club.queue().CancelAllCalls();
  UIManager& hud = club.hud();
  hud.subtitleTypingText->wordDelay = 0.5f;
  // This line is still being typed when the next one starts, so any typing left running would mix
  // its words into the new text.
  hud.SubtitleShow("a very long line that never ends", 0);
  club.Run(1);
  hud.SubtitleShow("two  words", 0);
  club.Run(0.6f);
  // After 0.6 s one delay of 0.5 s has passed and the last word is still to come. Both spaces are
  // kept.
  EXPECT_EQ(hud.subtitleTypingText->textComponent->text, "two  ");
  // The panel is still up 4.5 s after the second call and gone by 4.8 s.
  club.Run(3.9f);
  EXPECT_TRUE(hud.subtitlePanel->activeSelf());
  club.Run(0.3f);
  EXPECT_FALSE(hud.subtitlePanel->activeSelf());
}

TEST(Hud, RestsTheRewardButtonAndKeepsItsTextWithoutFailStrings) {
  Club club;
  UIManager& hud = club.hud();
  hud.get1000CashBool = true;
  club.Run(59);
  EXPECT_FALSE(hud.get1000Cash->object().activeSelf());
  club.Run(2);
  EXPECT_TRUE(hud.get1000Cash->object().activeSelf());

  // Five hits use up the health. With no fail strings to choose from, the text already there must
  // stay.
  hud.levelFailStrings.clear();
  hud.levelFailedText->text = "As it was";
  for (int i = 0; i < 5; ++i) hud.OnPlayerHitUI();
  EXPECT_EQ(hud.healthCurrentValue, 0);
  EXPECT_EQ(hud.levelFailedText->text, "As it was");
}

TEST(Hud, AWarningGoesByItself) {
  Club club;
  club.hud().ShowWarningMessage();
  club.Run(2.1f);
  EXPECT_TRUE(club.hud().messagePanel->activeSelf());
  club.Run(0.2f);
  EXPECT_FALSE(club.hud().messagePanel->activeSelf());
}

TEST(Hud, EveryWayBackEndsInTheShippedMenu) {
  for (const bool home : {false, true}) {
    Club club;
    UIManager& hud = club.hud();
    if (home) {
      hud.OnClick_HomeButton();
    } else {
      hud.StartRoutine(hud.LoadMainMenu());
      // The load is caught at 80%, with the circle filled to match, and the menu must follow
      // within the next 0.1 s.
      ASSERT_TRUE(club.RunUntil([&] { return hud.loadingBarText->text == "80%"; }, 1.1f));
      EXPECT_FLOAT_EQ(hud.loadingCircleBar->fill, 0.8f);
    }
    club.Run(0.1f);
    EXPECT_EQ(Scenes::currentName(), "Menu") << (home ? "home" : "loading");
  }
}

// The loading panel covers the pause panel, so a pause begun under it would hide its own buttons and hold the
// reload for ever.
TEST(Hud, EscapeWhileTheDoorReloadsLeavesTheLoadGoingOn) {
  Club club;
  // The reload makes a new GameManager, so a changed id tells that it is done. The instance can be
  // empty in between and is tested before its id is read.
  const uint64_t before = GameManager::instance.id();
  club.hud().OnClick_Restart(false);
  club.Run(1);
  InputFeed::Key(KeyCode::Escape, true);
  club.Frames();
  InputFeed::Key(KeyCode::Escape, false);
  EXPECT_TRUE(
      club.RunUntil([&] { return GameManager::instance && GameManager::instance.id() != before; }, 5));
  EXPECT_EQ(Time::scale(), 1);
}

TEST(Hud, ThePausePanelAndTheOfflinePanelEachHoldTimeUntilTheirOwnButton) {
  // One button both opens and closes the pause panel, so this serves to stop time and to release
  // it.
  const auto pause = [] { Club::hud().OnClick_PauseButton(); };
  const auto goOffline = [](Club& club) {
    Device().network = Network::Offline;
    club.Run(3.5f);
    ASSERT_TRUE(FindObject("Offline"));
  };
  const auto comeBack = [] {
    Device().network = Network::Online;
    FindObject("Offline")->GetInChildren<Button>()->Click();
  };
  const auto closeAnAd = [] {
    const auto& network =
        static_cast<const providers::LocalMediationNetwork&>(*providers::Installed().mediation);
    // The closing is raised by hand with no ad on show, which runs just the part that would set
    // time going.
    network.Raise(providers::AdFormat::Interstitial, providers::AdEvent::Closed,
                  Ads_Manager::instance()->LovinInterstitial);
  };
  // Each row stops time behind one panel, then does what sets time going on its own account.
  const struct {
    const char* name;
    // Here stop puts up one panel or two, restart does what must not free time yet, and release
    // takes down the last panel.
    std::function<void(Club&)> stop, restart, release;
  } cases[] = {
      {"focus back under the pause panel", [&](Club&) { pause(); },
       [](Club& club) {
         club.Suspend();
         club.Resume();
       },
       [&](Club&) { pause(); }},
      {"an ad closes under the pause panel",
       [&](Club& club) {
         club.Run(1);  // The network gets ready.
         pause();
       },
       [&](Club&) { closeAnAd(); }, [&](Club&) { pause(); }},
      {"back online under the pause panel",
       [&](Club& club) {
         goOffline(club);
         pause();
       },
       [&](Club&) { comeBack(); }, [&](Club&) { pause(); }},
      {"the pause panel closes under the offline panel",
       [&](Club& club) {
         goOffline(club);
         pause();
       },
       [&](Club&) { pause(); }, [&](Club&) { comeBack(); }},
  };
  for (const auto& [name, stop, restart, release] : cases) {
    Club club(
        1, [] {}, true);
    stop(club);
    const float stoppedAt = Time::now();
    restart(club);
    club.Run(1);
    // The comparison is exact because not even one frame of game time may slip through during the
    // second that is run.
    EXPECT_EQ(Time::now(), stoppedAt) << name;
    release(club);
    club.Run(1);
    EXPECT_GT(Time::now(), stoppedAt) << name << ": the last panel down lets time go";
  }
}

}  // namespace
