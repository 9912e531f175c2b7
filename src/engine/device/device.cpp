/*
 * Answers questions about the machine and opens web links. Whether a network is up is asked of the
 * system only when `network` is System; otherwise the field itself is the answer. OpenLink checks
 * the address and passes it to whatever function `browser` holds.
 */
#include "engine/device/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/scene/log.h"

namespace engine {
namespace {

bool CarriesInternet(const ifaddrs& link) {
  // An interface may come without an address, so the pointer is tested before the family.
  const bool addressed =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  return addressed && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

// Asks the kernel alone: no packet is sent.
bool AnyNetworkIsUp() {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return false;
  bool up = false;
  for (const ifaddrs* link = links; link && !up; link = link->ifa_next) up = CarriesInternet(*link);
  freeifaddrs(links);
  return up;
}

}  // namespace

// Pages times page size gives bytes, and the shift by 20 makes MiB: 2097152 pages of 4096 bytes
// are 8192. The cast comes last, after the value has shrunk.
DeviceState::DeviceState()
    : memoryMegabytes(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)),
      clock(DateTime::LocalNow),
      browser([](const std::string& url) { Log("No browser is set to open {}", url); }) {}

bool DeviceState::reachable() const {
  return network == Network::System ? AnyNetworkIsUp() : network == Network::Online;
}

bool DeviceState::OpenLink(const std::string& url) const {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    LogWarning("Only http and https links are opened, not \"{}\"", url);
    return false;
  }
  browser(url);
  return true;
}

void LaunchBrowser(const std::string& url) {
  std::string program = "xdg-open", address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number rather than setting errno.
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    return LogWarning("Cannot open a browser: {}: {}", program, std::strerror(error));
  }
  // A child that ends stays as a zombie until it is waited for; the detached thread does that
  // without holding up the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
