/*
 * Gives the stage's test ads the form of ad objects. LocalAd joins the two sides: Listen fills a
 * shared map of handlers, and the TestAd looks each event up there and passes it on as a
 * DirectReport, or drops it when nobody listens. A banner is a handle on a stage view, added on
 * construction and taken away by Destroy. A full-screen ad is made only after a filled load and
 * gives the stage a copy of its TestAd when shown.
 */
#include "providers/local/local_direct_network.h"

#include "providers/local/ad_stage.h"

namespace providers {
namespace {

constexpr char kNothingToServe[] = "nothing to serve";

DirectReport ReportOf(AdEvent event) {
  if (event == AdEvent::Paid)
    return {"", PaidValue{LocalDirectNetwork::kRevenueMicros, "USD"}, "Local direct"};
  return {event == AdEvent::LoadFailed      ? kNothingToServe
          : event == AdEvent::DisplayFailed ? "could not show"
                                            : ""};
}

// Its handlers outlive it for as long as the stage has its ad.
template <class Interface>
class LocalAd : public Interface {
 public:
  LocalAd(AdFormat format, const std::string& unitId)
      : ad_{format, unitId, "direct network", [handlers = handlers_](AdEvent event) {
              if (handlers->contains(event)) handlers->at(event)(ReportOf(event));
            }} {}

  // A second call for the same event replaces the first handler.
  void Listen(AdEvent event, DirectAd::Handler handler) override { (*handlers_)[event] = std::move(handler); }

 protected:
  using Handlers = std::map<AdEvent, DirectAd::Handler>;

  // Must stay declared before ad_: members are built in this order, and the callback in ad_ copies
  // this pointer.
  std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
  TestAd ad_;
};

class LocalBanner : public LocalAd<DirectBanner> {
 public:
  // The base has already built ad_ here. A new view is not wanted yet, so even a loaded banner
  // stays hidden until Show.
  LocalBanner(const std::string& unitId, float width, AdPosition position)
      : LocalAd(AdFormat::Banner, unitId), view_(Stage().AddView({ad_, position, width})) {}

  // With retries off, a failed load is final until the caller asks again.
  void Load(const AdRequest&) override { Stage().LoadView(view_, false); }
  void Show() override { Want(true); }
  void Hide() override { Want(false); }
  void SetPosition(AdPosition position) override {
    Stage().ChangeView(view_, [position](AdStage::View& view) { view.position = position; });
  }
  // This removes the view, not the end of the object. The id is not given out again, so later
  // calls find no view and do nothing.
  void Destroy() override { Stage().RemoveView(view_); }

 private:
  void Want(bool wanted) {
    Stage().ChangeView(view_, [wanted](AdStage::View& view) { view.wanted = wanted; });
  }

  int view_;
};

class LocalFullScreenAd : public LocalAd<DirectFullScreenAd> {
 public:
  using LocalAd::LocalAd;

  bool CanShow() const override { return !spent_; }
  void Show() override {
    // One object allows one show: spent_ is set even if the stage refuses the ad, and a second
    // call reports DisplayFailed.
    std::exchange(spent_, true) ? ad_.report(AdEvent::DisplayFailed) : Stage().ShowFullScreen(ad_);
  }
  // An ad already handed over plays on, as the stage has its own copy.
  void Destroy() override { spent_ = true; }

 private:
  bool spent_ = false;
};

}  // namespace

void LocalDirectNetwork::Initialize(std::function<void(std::vector<AdapterStatus>)> whenDone) {
  // adapters is read when the timer fires, so changes made during the wait are reported too, and
  // the network must live until then.
  Stage().After(AdStage::kStartSeconds, [this, whenDone] { whenDone(adapters); });
}

std::shared_ptr<DirectBanner> LocalDirectNetwork::CreateBanner(const std::string& unitId, BannerShape shape,
                                                               AdPosition position) {
  // Indexed by BannerShape in the order of that enum: Leaderboard, at index 2, is 728 wide.
  constexpr float kWidths[] = {320, 640, 728, 1280};
  return std::make_shared<LocalBanner>(unitId, kWidths[static_cast<int>(shape)], position);
}

void LocalDirectNetwork::Load(AdFormat format, const std::string& unitId, const AdRequest&,
                              std::function<void(LoadResult)> whenDone) {
  Stage().Load(unitId, [format, unitId, whenDone](bool filled) {
    whenDone(filled ? LoadResult{std::make_shared<LocalFullScreenAd>(format, unitId), std::nullopt}
                    : LoadResult{nullptr, kNothingToServe});
  });
}

}  // namespace providers
