/*
 * Runs web requests against a local server on its own thread, then checks which links reach the
 * browser and which dates are accepted. The server's stalling page lets a test hold a request open
 * until it releases it.
 */
#include "engine/device/device.h"

#include <httplib.h>

#include <atomic>
#include <future>
#include <memory>

#include "engine/device/http.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Blocks by polling, so it returns only once the request has an answer, an error or a timeout.
HttpResponse Await(const HttpRequest& request) {
  while (!request.done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return request.response();
}

TEST(HttpRequest, ReportsAnswersAndFailuresWithoutBlocking) {
  httplib::Server server;
  std::promise<void> release;
  server.Get("/echo",
             [](auto& request, auto& response) { response.body = request.get_header_value("X-Word"); });
  server.Get("/huge", [](auto&, auto& response) { response.body.assign(3 << 20, 'x'); });
  std::atomic<int> stalled = 0;
  // A shared future lets every stalled request wait for the same release.
  server.Get("/stall", [&stalled, released = release.get_future().share()](auto&, auto&) {
    ++stalled;
    released.wait();
  });
  const std::string host = Format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
  std::thread serving([&] { server.listen_after_bind(); });

  {  // Dropped while the server still holds it: the drop must not wait for an answer.
    // With 600 s to run, the request cannot end by its own timeout while the drop is timed.
    auto held = std::make_unique<HttpRequest>(host + "/stall", 600);
    while (stalled == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(held->done());
    auto dropping = std::async(std::launch::async, [&] { held.reset(); });
    const bool prompt = dropping.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    if (!prompt) release.set_value();  // so that a drop which waits for the answer can end
    dropping.wait();
    EXPECT_TRUE(prompt) << "dropping a request waited for its answer";
    // A promise can be set only once; without a new one the release at the end would throw.
    if (!prompt) release = {};
  }
  EXPECT_EQ(Await({host + "/echo", 30, {"X-Word: velvet"}}).text, "velvet");
  EXPECT_EQ(Await({host + "/missing", 30}).error, "HTTP status 404");
  EXPECT_FALSE(Await({host + "/stall", 0.1f}).ok);
  // The page is 3 MiB and the time ample, so its size is what gets it refused.
  EXPECT_FALSE(Await({host + "/huge", 30}).ok);
  EXPECT_EQ(Await({"file:///etc/hostname", 30}).text, "");

  // Must come before the stop: handlers still waiting would keep the server thread from ending,
  // and the join would hang.
  release.set_value();
  server.stop();
  serving.join();
}

TEST(Device, OpensOnlyWebLinks) {
  TestWorld world;
  std::vector<std::string> opened;
  Device().browser = [&](const std::string& url) { opened.push_back(url); };
  for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/a;b", ""})
    Device().OpenLink(url);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a;b"});
}

TEST(DateTime, ReadsBackOnlyRealDates) {
  // 2032 is a leap year, so two days on from 28 February is 1 March; in 2031 the 29th does not
  // exist.
  EXPECT_EQ(DateTime::FromIso("2032-02-28T23:59:07")->PlusDays(2).ToIso(), "2032-03-01T23:59:07");
  for (const char* text :
       {"", "12/26/2031 10:00", "2031-02-29T00:00:00", "2031-01-01T24:00:00", "2031-01-01"}) {
    EXPECT_FALSE(DateTime::FromIso(text)) << text;
  }
}

}  // namespace
