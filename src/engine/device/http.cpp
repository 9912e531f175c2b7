/*
 * Runs one GET with libcurl on a detached thread. The request and its thread share a Transfer,
 * freed by whichever lets go last. The thread writes the response until it sets `done`, and the
 * owner may read it only after that. In the other direction, the owner reaches the thread through
 * `abandoned` and a wakeup of the multi handle.
 */
#include "engine/device/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr size_t kLargestAnswer = 1 << 20;
constexpr long kMostRedirects = 5;

size_t Receive(char* bytes, size_t, size_t count, void* destination) {
  std::string& text = *static_cast<std::string*>(destination);
  // Taking fewer bytes than offered makes curl end the transfer with a write error, which caps the
  // answer at 1 MiB.
  if (text.size() + count > kLargestAnswer) return 0;
  text.append(bytes, count);
  return count;
}

bool IsHttps(std::string_view url) {
  constexpr std::string_view kScheme = "https:";
  // Schemes ignore case, so HTTPS: counts too.
  return url.size() >= kScheme.size() &&
         std::equal(kScheme.begin(), kScheme.end(), url.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

// The thread shares it, so an abandoned request winds down without anyone waiting for it.
struct HttpRequest::Transfer {
  Transfer(const std::string& url, float timeoutSeconds, const std::vector<std::string>& headerLines) {
    for (const std::string& line : headerLines) headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A redirect may keep or raise the protection that was asked for, never drop it.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Without this, curl's timeouts may use signals, which do not mix with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // 2.5 seconds become 2500; curl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.text);
    curl_multi_add_handle(multi, easy);
  }

  ~Transfer() {
    // The easy handle leaves the multi handle before either is cleaned up, and the header list
    // goes last because the easy handle still refers to it.
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void Run() {
    int running = 1;
    while (!abandoned && curl_multi_perform(multi, &running) == CURLM_OK && running) {
      // Sleeps until there is traffic, a wakeup comes or a second has passed; then the loop looks
      // at `abandoned` again.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    response.error = Outcome();
    response.ok = response.error.empty();
    // Set last: a reader that sees it true also sees the finished response.
    done = true;
  }

  std::string Outcome() const {
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi, &queued);
    // No message is queued when the loop ended early, as for an abandoned request.
    if (!message) return "The request was not completed";
    if (message->data.result != CURLE_OK) return curl_easy_strerror(message->data.result);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Integer division: 204 / 100 is 2 and passes, 404 / 100 is 4 and becomes an error.
    return status / 100 == 2 ? "" : Format("HTTP status {}", status);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  HttpResponse response;
  std::atomic<bool> done = false, abandoned = false;
};

HttpRequest::HttpRequest(std::string url, float timeoutSeconds, std::vector<std::string> headers)
    : transfer_(std::make_shared<Transfer>(url, timeoutSeconds, headers)) {
  std::thread([transfer = transfer_] { transfer->Run(); }).detach();
}

HttpRequest::~HttpRequest() {
  // Set before the wakeup, or the thread could wake, find it false and sleep again.
  transfer_->abandoned = true;
  curl_multi_wakeup(transfer_->multi);
}

bool HttpRequest::done() const { return transfer_->done; }
const HttpResponse& HttpRequest::response() const { return transfer_->response; }

}  // namespace engine
