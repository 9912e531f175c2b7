/*
 * Finds a country code by asking the configured hosts one after another until one gives a usable
 * answer. DetectCountry walks the hosts, and TryEndpoint waits for each reply frame by frame, then
 * passes the trimmed text to TwoLetters. CountryCode is both result and state: "UNKNOWN" means
 * keep asking, and a failed or unusable reply leaves it unchanged.
 */
#include "game/app/services/country_android.h"

#include <algorithm>
#include <string_view>

#include "engine/device/http.h"

namespace {

// Paired with hosts by index, so both need the same length and order.
constexpr const char* kPaths[] = {"/country/", "/country", "/country-iso"};

// Text of nothing but white space becomes empty, which TwoLetters then rejects by its length.
std::string Trimmed(const std::string& text) {
  constexpr char kSpace[] = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The officially assigned ISO 3166-1 alpha-2 codes, in order. A service may answer anything at all.
constexpr std::string_view kCountryCodes =
    "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV "
    "BW BY "
    "BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM DO DZ EC EE EG EH ER ES ET FI "
    "FJ FK "
    "FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN IO "
    "IQ IR "
    "IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG "
    "MH MK "
    "ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK "
    "PL PM "
    "PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ TC "
    "TD TF "
    "TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI VN VU WF WS YE YT ZA ZM ZW";

std::optional<std::string> TwoLetters(const std::string& answer) {
  if (answer.size() != 2) return std::nullopt;
  std::string code = answer;
  for (char& letter : code) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  const bool letters = std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
  const size_t at = kCountryCodes.find(code);
  // Codes start three characters apart: "ae" becomes "AE", is found at 3 and passes. "D " also
  // occurs in the list, at 1, but is no code, and "XX" does not occur.
  if (!letters || at == std::string_view::npos || at % 3 != 0) return std::nullopt;
  return code;
}

std::string Address(const std::string& host, const char* path) {
  return (host.find("://") == std::string::npos ? "https://" : "") + host + path;
}

}  // namespace

void CountryAndroid::OnCreate() {
  // The first component created stays the instance; later ones do not replace it.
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

// Takes url by value, so the routine owns it while suspended between frames; a reference could
// dangle.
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
