#include "game/app/services/country_android.h"

#include <algorithm>

#include "engine/device/http.h"

namespace {

constexpr const char* kPaths[] = {"/country/", "/country", "/country-iso"};

std::string Trimmed(const std::string& text) {
  constexpr char kSpace[] = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<std::string> TwoLetters(const std::string& answer) {
  const auto characters = std::ranges::count_if(answer, [](char byte) { return (byte & 0xC0) != 0x80; });
  if (characters != 2) return std::nullopt;
  std::string code = answer;
  for (char& letter : code) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return code;
}

std::string Address(const std::string& host, const char* path) {
  return (host.find("://") == std::string::npos ? "https://" : "") + host + path;
}

}  // namespace

void CountryAndroid::OnCreate() {
  if (!instance()) InstanceOf<CountryAndroid>() = this;
}

Routine CountryAndroid::DetectCountry() {
  for (size_t i = 0; i < hosts.size(); ++i) {
    if (CountryCode != "UNKNOWN") co_return;
    if (hosts[i].empty()) continue;
    const std::string url = Address(hosts[i], kPaths[i]);
    co_await TryEndpoint(url, TwoLetters);
  }
  Log("Final Country (IP): {}", CountryCode);
}

Routine CountryAndroid::TryEndpoint(std::string url, Parser parse) {
  const std::vector<std::string> headers(1, "User-Agent: VaultAndVelvet");
  const HttpRequest request(url, timeoutSeconds, headers);
  while (!request.done()) co_await NextFrame();
  if (!request.response().ok) {
    LogWarning("Failed {} | {}", url, request.response().error);
  } else if (const auto code = parse(Trimmed(request.response().text))) {
    CountryCode = *code;
    Log("Country from {} → {}", url, CountryCode);
  }
}
