#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
  bool ok = false;  // The server answered with a 2xx status.
  std::string text;
  std::string error;
};

// One GET over http or https, on a thread of its own. Destroying it abandons the request at once.
class HttpRequest {
 public:
  // Each header is a whole line, such as "Accept: text/plain".
  HttpRequest(std::string url, float timeoutSeconds, std::vector<std::string> headers = {});
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  bool done() const;
  const HttpResponse& response() const;  // Once done.

 private:
  struct Transfer;

  std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
