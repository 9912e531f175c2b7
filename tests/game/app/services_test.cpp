/*
 * Starts the app's services in throwaway worlds and checks what they leave in shared state: ad
 * settings, prefs, screen size, game time and the log. What a service reads at launch, such as
 * settings files, the installed provider or the network state, has to be in place before
 * StartServices, which wires the services and runs the first 1.1 seconds. Failures are mostly
 * judged by counting log lines, so the wording of those lines is part of what is tested. The
 * country lookup talks to a real HTTP server on a second thread, and so depends on real time as
 * well as on the world's clock.
 */
#include <httplib.h>
#include <algorithm>

#include <thread>

#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "game/app/ads/ads_manager.h"
#include "game/app/services/country_android.h"
#include "game/app/services/manual_camera_clipping.h"
#include "game/app/services/nuvek_ad_ids.h"
#include "game/app/services/nuvek_firebase_handler.h"
#include "game/app_world.h"
#include "providers/local/local_remote_config.h"
#include "providers/local/report_files.h"
#include "providers/providers.h"

using SceneType = QualitySettingsAdjuster::SceneType;

namespace {

TEST(Relay, RemoteValuesReplaceTheStaticOnesAndASecondRelayGivesWay) {
  AppWorld world;
  world.StartServices(R"({"idle_ad_time": 5, "percent_For_Inter": 7, "banner": false})");
  EXPECT_EQ(AdIDs().idle_ad_time, 5);
  // The remote key is shorter than the field it fills, so renaming either side breaks the link
  // without a compile error.
  EXPECT_EQ(AdIDs().App_open_percent_For_Inter, 7);
  EXPECT_FALSE(AdIDs().IfUseSmallBanner);
  // The JSON does not name this value, and without a fetch it is 4 (see the test without
  // dependencies). A successful fetch therefore also changes values that the JSON leaves out.
  EXPECT_EQ(AdIDs().IntersitialCount, 3);
  EXPECT_FALSE(AdIDs().needMaxAdsOnAllScreen);

  // The Ref turns false once its component is gone. The frames after it give the newcomer time to
  // notice the first relay and remove itself.
  const Ref<Nuvek_FirebaseHandler> second = SceneObject::Create("Second").Add<Nuvek_FirebaseHandler>();
  world.Frames();
  EXPECT_FALSE(second);
}

TEST(Relay, NamesItsEvents) {
  AppWorld world;
  world.StartServices();
  Nuvek_FirebaseHandler& relay = *Nuvek_FirebaseHandler::Instance();
  relay.LogEventPlay("played");
  relay.Analytics_DesignEvent("a");
  relay.Analytics_ProgressionEvent_Mode("a", 1);
  relay.Analytics_ProgressionEvent_Level(1, 2);
  relay.Analytics_ProgressionEvent_GamePlay("a", 1, 2);
  relay.Analytics_ProgressionEvent_StartWorking("a", 1, 2);
  relay.Analytics_ProgressionEvent_CheckPoint("a", 1, 2, 3, 4);
  const std::string sent = *DataFolder::Read("analytics.jsonl");
  // The search includes the quotes around each name, so "FB_a" cannot be satisfied by "FB_a1". The
  // Level event takes no name, which leaves the two underscores in a row.
  for (const char* name : {"played", "FB_a", "FB_a1", "FB__Mode_1_Level_2", "FB_aCharacter1Skin2",
                           "FB_a_Mode_1_Level_2", "FB_a_M_1_L_2_W_3_C_4"})
    EXPECT_NE(sent.find(Format(R"("{}")", name)), std::string::npos) << name;
}

// Goes through the ordinary local fetch but reports whatever outcome and status the test has set,
// so the relay sees a failure although remote_config.json holds a good value.
struct UnluckyRemoteConfig : providers::LocalRemoteConfig {
  void Fetch(int cacheSeconds, Continuation whenDone) override {
    LocalRemoteConfig::Fetch(cacheSeconds, [&](providers::TaskOutcome) { whenDone(outcome); });
  }
  providers::FetchInfo info() const override { return {status, "", "Throttled"}; }
  providers::TaskOutcome outcome{};
  providers::FetchStatus status{};
};

TEST(Relay, AFetchThatComesToNothingLeavesTheStaticValues) {
  using enum providers::TaskOutcome;
  using enum providers::FetchStatus;
  // The first two rows pair a bad outcome with the status Success: the relay must look at the
  // outcome first and at the status only for a completed fetch. The third line also shows that the
  // error text from info() reaches the log.
  const struct {
    providers::TaskOutcome outcome;
    providers::FetchStatus status;
    const char* line;
  } cases[] = {{Cancelled, Success, "Fetch canceled."},
               {Faulted, Success, "Fetch encountered an error."},
               {Completed, Failure, "Failure: Throttled"},
               {Completed, Pending, "Fetch still pending."}};
  for (const auto& [outcome, status, line] : cases) {
    AppWorld world;
    const auto remote = std::make_shared<UnluckyRemoteConfig>();
    remote->outcome = outcome;
    remote->status = status;
    // Must come before StartServices, which sets off the fetch.
    providers::Installed().remoteConfig = remote;
    world.StartServices(R"({"idle_ad_time": 5})");
    EXPECT_EQ(world.CountLogged(line), 1) << line;
    // 60 is the static value; the 5 from the file must not get through.
    EXPECT_EQ(AdIDs().idle_ad_time, 60) << line;
  }
}

TEST(Relay, WithoutItsDependenciesItSendsAndChangesNothing) {
  AppWorld world;
  const auto analytics = std::make_shared<providers::LocalAnalytics>();
  analytics->dependencies = providers::DependencyStatus::UnavailableOther;
  providers::Installed().analytics = analytics;
  world.StartServices(R"({"idle_ad_time": 5})");
  SendDesignEvent("abc");
  EXPECT_EQ(world.CountLogged("abc"), 0);
  EXPECT_EQ(AdIDs().idle_ad_time, 60);
  EXPECT_EQ(AdIDs().IntersitialCount, 4);
}

TEST(SettingsFiles, BadOnesGetOneLineAndTheDefaultsHold) {
  const struct {
    const char *remote, *services, *line;
  } cases[] = {{"{oops", "{}", "remote_config.json is not"},
               {R"({"UseOppenAppAds": "yes"})", "{}", R"(remote_config.json: "UseOppenAppAds")"},
               {"[]", R"({"sdk_key": "secret", )", "services.json is not"},
               {"[]", R"({"sdk_key": "secret", "rewarded": 4})", R"(services.json: "rewarded")"}};
  for (const auto& [remote, services, line] : cases) {
    AppWorld world;
    world.Write("services.json", services);
    world.StartServices(remote);
    EXPECT_EQ(world.CountLogged(line), 1) << line;
    // A complaint about services.json may name the file and the key but must not quote the
    // contents, since the SDK key is among them.
    EXPECT_EQ(world.CountLogged("secret"), 0);
    EXPECT_FALSE(AdIDs().ifUseAppOpen);
    // The fourth row gives a number where a string belongs, and the default id stays.
    EXPECT_EQ(Ads_Manager::instance()->LovinRewarded, "test-rewarded");
  }
}

TEST(InternetChecker, ALaunchWithoutNetworkStopsTimeAtOnce) {
  AppWorld world;
  Device().network = Network::Offline;
  world.StartServices();
  // StartServices has already run 1.1 seconds, so 0 means that time was stopped before it moved at
  // all.
  EXPECT_EQ(Time::now(), 0);
  EXPECT_TRUE(FindObject("Offline"));

  world.Suspend();  // The window loses focus and gets it back, still offline.
  world.Resume();
  world.Run(5);
  EXPECT_EQ(Time::now(), 0) << "the panel is still up";
  EXPECT_TRUE(FindObject("Offline"));

  Device().network = Network::Online;  // Back online, time waits for the try-again button.
  world.Run(5);
  EXPECT_EQ(Time::now(), 0);
  world.Suspend();
  world.Resume();
  world.Run(5);
  EXPECT_GT(Time::now(), 0) << "a resume while online lets the checks run again";
  EXPECT_FALSE(FindObject("Offline"));
}

// The place in `hosts` decides the path that is asked for: the first gets /country/, the second
// /country and the third /country-iso. That is why "good" yields US, DE or FR depending on where
// it stands. The answer is trimmed and put in capitals, "us\n" becoming "US".
TEST(CountryLookup, TakesTheFirstGoodAnswer) {
  httplib::Server server;
  const auto answers = [](const char* text) {
    return [text](const auto&, httplib::Response& reply) { reply.set_content(text, "text/plain"); };
  };
  server.Get("/good/country/", answers("us\n"))
      .Get("/good/country", answers("de"))
      .Get("/good/country-iso", answers("fr"));
  server.Get("/long/.*", answers("USA"));
  // None of these is a country code: "1!" has no letters, while "uk" and "zz" have the right
  // length but are not assigned to a country in ISO 3166. A check of length and letters alone
  // would let the last two pass.
  server.Get("/odd/country/", answers("1!"))
      .Get("/odd/country", answers("uk"))
      .Get("/odd/country-iso", answers("zz"));
  server.Get("/slow/.*", [&](const auto& request, auto& reply) {
    // Longer than the one-second timeout set below, so the lookup gives up on this host and moves
    // on.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    answers("xx")(request, reply);
  });
  // Binding here, before the thread starts, yields the port that the URLs need.
  const std::string root = Format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
  std::thread serving([&] { server.listen_after_bind(); });

  // `failures` counts requests that brought no usable reply, by timeout or missing page. An answer
  // that arrives but is refused is not one of them: "long" followed by "good" gives DE with 0
  // failures, while slow, missing, good gives FR with 2.
  const struct {
    std::array<const char*, 3> hosts;
    const char* code;
    int failures;
  } cases[] = {{{"good", "missing", "missing"}, "US", 0}, {{"long", "good", "missing"}, "DE", 0},
               {{"slow", "missing", "good"}, "FR", 2},    {{"missing", "long", "missing"}, "UNKNOWN", 2},
               {{"odd", "odd", "odd"}, "UNKNOWN", 0},     {{"odd", "odd", "good"}, "FR", 0}};
  for (const auto& [hosts, code, failures] : cases) {
    TestWorld world;
    CountryAndroid& country = SceneObject::Create("Country").Add<CountryAndroid>();
    country.hosts = {root + hosts[0], root + hosts[1], root + hosts[2]};
    country.timeoutSeconds = 1;
    world.RunUntil(
        [&] {
          // The requests take real time, which the world's frames do not wait for. Without this
          // pause the 60 seconds of world time could run out before a reply arrives.
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return world.CountLogged("Country from") + world.CountLogged("Final Country") > 0;
        },
        60);
    EXPECT_EQ(country.CountryCode, code);
    EXPECT_EQ(world.CountLogged("Failed " + root), failures) << code;
  }
  // listen_after_bind returns only after the stop, so joining first would wait forever.
  server.stop();
  serving.join();
}

// Earlier adjusters may still be alive, as the tests add a second one to the same world; the last
// one found is returned.
QualitySettingsAdjuster& AddAdjuster(SceneType type) {
  Wire([type] { content::AddQualityAdjuster(type); });
  return *FindAll<QualitySettingsAdjuster>().back();
}

TEST(QualityAdjuster, SlowPlayLowersTheResolutionInStepsAndTheMenuRestoresIt) {
  TestWorld world(10);
  Screen().width = 2400;
  Screen().height = 1080;
  AddAdjuster(SceneType::Gameplay);
  // Each step takes a tenth of the native size, 240 by 108, down to 60 percent, where the last row
  // repeats. The stored counter is not the number of steps taken: 2160 and 1920 both leave it at
  // 1.
  const struct {
    Resolution resolution;
    int stored;
  } steps[] = {{{2160, 972}, 1}, {{1920, 864}, 1}, {{1680, 756}, 2}, {{1440, 648}, 3}, {{1440, 648}, 3}};
  for (const auto& [resolution, stored] : steps) {
    world.Run(10.3f);
    EXPECT_EQ(Screen().resolution(), resolution);
    EXPECT_EQ(Prefs::GetInt("ScreenResolutionCounter"), stored);
  }
  AddAdjuster(SceneType::Mainmenu);
  EXPECT_EQ(Screen().resolution().width, 2400);
  Screen().width = 3000;
  AddAdjuster(SceneType::Gameplay);
  EXPECT_EQ(Screen().resolution().width, 3000) << "a new window size starts afresh";
}

TEST(QualityAdjuster, LeavesStoppedTimeOutAndPicksTheLevelByMemory) {
  for (const auto& [megabytes, level] : {std::pair{2048, 0}, {4096, 1}, {6144, 2}}) {
    TestWorld world;
    Device().desktop = false;
    Device().memoryMegabytes = megabytes;
    const QualitySettingsAdjuster& adjuster = AddAdjuster(SceneType::Gameplay);
    // The middle 0.7 seconds pass with time stopped. Setting all 126 frames against the 1.4
    // seconds of running time would give 90 instead of 60.
    for (const float scale : {1, 0, 1}) {
      Time::SetScale(scale);
      world.Run(0.7f);
    }
    EXPECT_NEAR(adjuster.currentFrameRate, 60, 0.1f);
    EXPECT_EQ(Screen().qualityLevel, level);
  }
}

TEST(QualityAdjuster, KeepsOneBoxOfFiguresAndForgetsItsStepsOnAChangeOfQuality) {
  AppWorld world;
  world.OpenMenu();
  QualitySettingsAdjuster& adjuster = *Find<QualitySettingsAdjuster>();
  // Takes a step first, so that QualityChange has something to forget.
  adjuster.AdjustResolution();
  adjuster.ShowFpsInCorner();
  adjuster.QualityChange();
  adjuster.ShowFpsInCorner();
  const auto boxes = adjuster.object().FindChild("Frame rate")->GetAllInChildren<Text>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0]->text.ends_with("step 0\n1280x720 native, 1280x720 now")) << boxes[0]->text;
  // The saved values are removed, not set to zero.
  EXPECT_FALSE(Prefs::Has("ScreenResolutionWidth") || Prefs::Has("ScreenResolutionCounter"));
}

TEST(CameraClipping, LayersBeyondItsListReachTheFarPlane) {
  AppWorld world;
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  std::ranges::fill(camera.layerCullDistances, 25.0f);  // as a scene may have set them
  ManualCameraClipping& clipping = camera.object().Add<ManualCameraClipping>();
  clipping.layerClipDistances.resize(2);
  clipping.defaultClipDistance = 40;
  clipping.ResetDefaults();
  world.Frames();
  EXPECT_EQ(camera.layerCullDistances[1], 40);
  // These layers had 25 before. They must be put back to 0, which stands for the far plane, rather
  // than left as they were.
  for (size_t layer = 2; layer < camera.layerCullDistances.size(); ++layer)
    EXPECT_EQ(camera.layerCullDistances[layer], 0) << "layer " << layer;
}

}  // namespace
