/*
 * Sets up the services of the whole game and the small panels that report on them. AddServices
 * installs the local providers and loads the settings, from which the ad manager and the country
 * lookup then take their ids and hosts. The offline panel and the video buttons both speak through
 * ShowNotice, which replaces the last notice with the new one. AddQualityAdjuster stands apart and
 * serves a single scene.
 */
#include "content/templates/services/services.h"

#include "content/art/painter.h"
#include "content/art/ui/widgets.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "game/app/ads/ads_manager.h"
#include "game/app/services/country_android.h"
#include "game/app/services/internet_checker.h"
#include "game/app/services/nuvek_firebase_handler.h"
#include "providers/local/ad_cards.h"
#include "providers/local/local_providers.h"
#include "providers/local/service_settings.h"

namespace content {
namespace {

using namespace ui;

// Higher orders lie on top: a notice has to cover the offline panel, whose button raises one, and
// the frame-rate figures lie beneath both.
constexpr int kFiguresOrder = -10, kNoticeOrder = 950, kOfflineOrder = 900;

SpritePtr SodaCan() {
  Painter can("Soda can", 256, 256);
  can.Glow({0.5f, 0.5f}, 0.5f, theme::kSky.WithAlpha(0.7f));
  can.Rect({0.5f, 0.48f}, {0.34f, 0.78f}, Rgb(0xC9D4E6), 0.05f)
      .Rect({0.5f, 0.48f}, {0.4f, 0.68f}, theme::kRose, 0.06f);
  // The second disc has the can's own colour and hides the first but for a crescent. Its centre is
  // 0.057 away, so the gold is 0.13 - (0.11 - 0.057) = 0.077 wide at its widest.
  can.Disc({0.5f, 0.52f}, 0.13f, theme::kGold).Disc({0.56f, 0.56f}, 0.11f, theme::kRose);
  can.Rect({0.5f, 0.26f}, {0.4f, 0.06f}, theme::kCream)
      .Line({0.345f, 0.36f}, {0.345f, 0.74f}, 0.025f, kWhite.WithAlpha(0.5f));
  // Each holds a centre in x and y and a radius in z.
  for (const Vec3 bubble :
       {Vec3{0.2f, 0.7f, 0.04f}, {0.15f, 0.45f, 0.025f}, {0.8f, 0.8f, 0.05f}, {0.84f, 0.55f, 0.03f}})
    can.Ring(Vec2(bubble), bubble.z, 0.012f, kWhite);
  return theme::SpriteOf(can.Finish());
}

void AddAdManager(const providers::ServiceSettings& ids) {
  Shared<providers::AdCardArt>() = {theme::RoundedSprite(), SodaCan()};
  Ads_Manager& ads = SceneObject::Create("Ads").Add<Ads_Manager>();
  ads.sdkKey = ids.sdkKey;
  ads.LovinBanner = ids.banner;
  ads.LovinBanner2 = ids.banner2;
  ads.LovinMRec = ids.mediumRectangle;
  ads.LovinInterstitial = ids.interstitial;
  ads.LovinRewarded = ids.rewarded;
  ads.LovinAppOpen = ids.appOpen;
  ads.ADMOB_ID = {ids.directAppId,      ids.directBanner,     ids.directBanner2,   ids.directInterstitial,
                  ids.directAppOpen[0], ids.directAppOpen[1], ids.directAppOpen[2]};
}

// Shows a line of text for a moment, in real time.
class Notice : public Component {
 public:
  void OnStart() override { StartRoutine(Expire()); }

 private:
  Routine Expire() {
    // Game time would not do: a notice can appear while the offline panel holds the game paused.
    co_await WaitRealSeconds(2);
    object().Destroy();
  }
};

void ShowNotice(const std::string& words) {
  // The component sits on the canvas, so this takes the old card and its words along.
  if (const auto last = Find<Notice>()) last->object().Destroy();
  SceneObject& canvas = AddCanvas("Notice", kNoticeOrder).Add<Notice>().object();
  SceneObject& card = AddCard(canvas, "Card", Box::At(kBottom, {0, 8}, {680, 62}), theme::kCream).object();
  card.Add<UiPop>();
  AddLabel(card, Box::Fill(20, 8), words, 24, theme::kInk);
}

void AddOfflinePanel() {
  SceneObject& canvas = AddCanvas("Connection", kOfflineOrder);
  const Panel panel = AddPanel(canvas, "Offline", "No connection", {620, 440});
  AddIcon(panel.card, Box::Centered({0, 90}, {130, 130}), Icon::Offline, theme::kMist);
  AddLabel(panel.card, Box::Centered({0, -26}, {520, 80}),
           "The game is paused until this device is back online.", 28);
  InternetChecker& checker = canvas.Add<InternetChecker>();
  checker.noInternetPanel = panel.root;
  checker.tryAgainButton = AddButton(panel.card, "Try again", Box::At(kBottom, {0, 36}, {320, 88}),
                                     {"Try again", Icon::Restart, theme::kGo, KeyCode::Enter}, [] {
                                       if (!Device().reachable()) ShowNotice("Still offline");
                                     });
}

}  // namespace

void AddServices(bool withAds) {
  // The analytics handler marks a world that has its services. A first call without ads therefore
  // settles it: a later one with ads adds none.
  if (Nuvek_FirebaseHandler::Instance()) return;
  providers::InstallLocalProviders();
  const auto settings = providers::ServiceSettings::Load();
  SceneObject::Create("Analytics").Add<Nuvek_FirebaseHandler>();
  if (withAds) AddAdManager(settings);
  AddOfflinePanel();  // After the ad manager, which sets time going as it is created.
  SceneObject& country = SceneObject::Create("Country");
  country.KeepAcrossScenes();
  country.Add<CountryAndroid>().hosts = settings.countryHosts;
}

QualitySettingsAdjuster& AddQualityAdjuster(QualitySettingsAdjuster::SceneType type) {
  SceneObject& canvas = AddCanvas("Quality", kFiguresOrder);
  QualitySettingsAdjuster& adjuster = canvas.Add<QualitySettingsAdjuster>();
  adjuster.thisSceneType = type;
  adjuster.frameRateText = AddLabel(canvas, Box::At(kBottomRight, {-6, 1}, {140, 16}), "", 12,
                                    kWhite.WithAlpha(0.45f), kMiddleRight);
  return adjuster;
}

void ExplainMissingVideo(Button& button) {
  // The ad manager is looked up at each press, not when the button is built. Without a manager or
  // a connection there is nothing to wait for; a manager with no video ready asks for patience; a
  // ready video brings no notice.
  button.onFeedback.Add([] {
    const auto ads = Ads_Manager::instance();
    if (!ads || !Device().reachable()) return ShowNotice("There are no videos to watch just now");
    if (!ads->IsRewardedAdReady()) ShowNotice("Fetching a video. Press again in a moment!");
  });
}

}  // namespace content
