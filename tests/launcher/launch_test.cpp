// Plays the real program on data folders that an unlucky or hostile user might have: it has to reach the menu
// and quit cleanly, or refuse a bad command line in one line, and in every case keep to its folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr uintmax_t kLargestFolder = 1'000'000;
constexpr auto kPatience = 90s;  // A sanitized build takes its time to start.
constexpr std::string_view kMenu = "Entering scene Menu";
constexpr auto kMenuSeconds = 3s;  // Time for the menu's first reports.
constexpr const char* kGoodValues =
    R"({"PlayerCurrency": 4321, "DailyReward_Day": 3, "ProgressText": "Zoë"})";
constexpr const char* kOutsideText = "not the game's";

std::string Game() {
  const char* other = std::getenv("VV_GAME");  // To try another build.
  return other ? other : VV_GAME;
}

// Only a regular file: a pipe left where one belongs would hang the test.
std::string Slurp(const std::string& path) {
  if (!fs::is_regular_file(fs::symlink_status(path))) return "";
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// One run of the game: its exit, and all that it printed.
struct Outcome {
  int status = -1;  // As waitpid gives it.
  std::string log;
  bool reachedMenu = false;

  bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
  int linesWith(std::string_view text) const {
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }
};

// A data folder, a file beside it that the game must never touch, and room for the game's output.
class Sandbox {
 public:
  Sandbox() {
    fs::create_directories(data);
    std::ofstream(outside) << kOutsideText;
  }

  void Plant(const std::string& name, std::string_view contents) const {
    std::ofstream(data + "/" + name) << contents;
  }
  void Link(const std::string& name, const std::string& target) const {
    fs::create_symlink(target, data + "/" + name);
  }
  void Fifo(const std::string& name) const { mkfifo((data + "/" + name).c_str(), 0644); }

  // Starts the game and leaves it running; `Finish` ends it as the system would.
  pid_t Start(const std::vector<std::string>& arguments, rlim_t largestFile = RLIM_INFINITY) {
    const std::string log = root.path + "/log-" + std::to_string(++launches_);
    const pid_t child = fork();
    if (child == 0) Exec(arguments, largestFile, log);
    logs_[child] = log;
    return child;
  }

  // Waits for the menu, lets it run a little, and asks the game to end; one that will not is killed.
  Outcome Finish(pid_t child) {
    Outcome run;
    const auto inMenu = [&] { return Log(child).find(kMenu) != std::string::npos; };
    const auto never = [] { return false; };
    WaitFor(child, run, kPatience, inMenu);
    if (inMenu()) WaitFor(child, run, kMenuSeconds, never);
    if (run.status == -1) kill(child, SIGTERM);
    if (run.status == -1 && WaitFor(child, run, kPatience, never)) kill(child, SIGKILL);
    if (run.status == -1) waitpid(child, &run.status, 0);
    run.log = Log(child);
    run.reachedMenu = inMenu();
    return run;
  }

  Outcome Play(const std::vector<std::string>& arguments, rlim_t largestFile = RLIM_INFINITY) {
    return Finish(Start(arguments, largestFile));
  }

  bool OutsideUntouched() const {
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(root.path)) entries += entry.path().filename() != "data";
    return Slurp(outside) == kOutsideText && entries == 1 + launches_;  // The file and the logs.
  }

  uintmax_t FolderBytes() const {
    uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
      if (entry.is_regular_file(/*follows*/) && !entry.is_symlink()) bytes += entry.file_size();
    }
    return bytes;
  }

  Json Prefs() const {
    const auto shallow = [](int depth, Json::parse_event_t, Json&) {
      return depth < 64;
    };  // Deep ones crash.
    Json values = Json::parse(Slurp(data + "/prefs.json"), shallow, false);
    return values.is_object() ? values : Json::object();
  }

  TempFolder root;
  const std::string data = root.path + "/data";
  const std::string outside = root.path + "/outside";

 private:
  [[noreturn]] void Exec(const std::vector<std::string>& arguments, rlim_t largestFile,
                         const std::string& log) const {
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(output, 1);
    dup2(output, 2);
    const rlimit limit{largestFile, largestFile};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);  // As a shell with a file-size limit would leave it.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    std::vector<std::string> all{Game(), "--data-dir", data};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }

  // Waits until the game ends, `done` comes true or `limit` passes; true if the game still runs.
  static bool WaitFor(pid_t child, Outcome& run, std::chrono::steady_clock::duration limit,
                      const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int status = 0; run.status == -1; std::this_thread::sleep_for(50ms)) {
      if (waitpid(child, &status, WNOHANG) == child) return (run.status = status), false;
      if (done() || std::chrono::steady_clock::now() > deadline) return true;
    }
    return false;
  }
  std::string Log(pid_t child) { return Slurp(logs_[child]); }

  size_t launches_ = 0;
  std::map<pid_t, std::string> logs_;
};

// Every line of a report file is whole JSON, the last one too.
bool NoTornLine(const std::string& path) {
  const std::string text = Slurp(path);
  if (!text.empty() && text.back() != '\n') return false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (Json::parse(line, nullptr, false).is_discarded()) return false;
  }
  return true;
}

// Answers every country question with the same text, on loopback.
class CountryServer {
 public:
  explicit CountryServer(std::string answer) {
    server_.Get(".*", [answer](const httplib::Request&, httplib::Response& response) {
      response.set_content(answer, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~CountryServer() {
    server_.stop();
    thread_.join();
  }
  std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

struct Case {
  const char* fault;
  std::function<void(Sandbox&)> plant;
  std::vector<std::string> arguments;
  const char* line;      // What the game must say, once at least; empty if nothing.
  bool refused = false;  // A bad command line: a non-zero status and one line.
  rlim_t largestFile = RLIM_INFINITY;
  std::function<void(Sandbox&)> check = [](Sandbox&) {};
};

void Torn(Sandbox& box) {
  for (const char* name : {"analytics.jsonl", "attribution.jsonl"})
    EXPECT_TRUE(NoTornLine(box.data + "/" + name)) << name << ":\n" << Slurp(box.data + "/" + name);
}

const Case kCases[] = {
    {"an array nested 10,000 deep",
     [](Sandbox& box) {
       box.Plant("prefs.json", R"({"PlayerCurrency": 1, "deep": )" + Nested(10'000) + "}");
       box.Plant("prefs.last-good.json", kGoodValues);
     },
     {},
     "nests deeper than"},
    {"an array nested 200,000 deep",
     [](Sandbox& box) {
       box.Plant("prefs.json", "{\"deep\": " + Nested(200'000) + "}");
       box.Plant("remote_config.json", "{\"deep\": " + Nested(200'000) + "}");
       box.Plant("prefs.last-good.json", kGoodValues);
     },
     {},
     "the last good copy is loaded"},
    {"a link planted as the temporary file",
     [](Sandbox& box) {
       box.Plant("prefs.json", kGoodValues);
       box.Link("prefs.json.tmp", box.outside);
     },
     {},
     ""},
    {"a link planted as a report file",
     [](Sandbox& box) {
       box.Plant("prefs.json", kGoodValues);
       box.Link("analytics.jsonl", box.outside);
       box.Link("attribution.jsonl.old", box.outside);
     },
     {},
     "analytics.jsonl is not a regular file"},
    {"a disk that fills in the middle of a record",
     [](Sandbox& box) {
       box.Plant("prefs.json", kGoodValues);
       const std::string line = R"({"time": "2026-01-01T00:00:00", "event": "earlier"})"
                                "\n";
       std::string lines;
       while (lines.size() + line.size() < 4000) lines += line;
       box.Plant("analytics.jsonl", lines);
       box.Plant("attribution.jsonl", lines);
     },
     {},
     "the report is left out",
     false,
     4096,
     Torn},
    {"a launch count past the int range",
     [](Sandbox& box) {
       Json values = Json::parse(kGoodValues);
       values["SessionNumber"] = 5'000'000'000;
       box.Plant("prefs.json", values.dump());
     },
     {},
     "\"SessionNumber\" is 5000000000",
     false,
     RLIM_INFINITY,
     [](Sandbox& box) { EXPECT_EQ(box.Prefs()["SessionNumber"], 1); }},
    {"a pipe named prefs.json",
     [](Sandbox& box) {
       box.Fifo("prefs.json");
       box.Plant("prefs.last-good.json", kGoodValues);
     },
     {},
     "prefs.json is not a regular file"},
    {"prefs.json linked to an endless device",
     [](Sandbox& box) {
       box.Link("prefs.json", "/dev/zero");
       box.Plant("prefs.last-good.json", kGoodValues);
     },
     {},
     "prefs.json is a link; it is set aside as prefs.damaged-1.json and the last good copy is loaded"},
    {"a second copy on the same folder",
     [](Sandbox& box) { box.Plant("prefs.json", kGoodValues); },
     {},
     "in use by another copy of the game: this copy saves nothing"},
    {"a country answer that is no country",
     [](Sandbox& box) { box.Plant("prefs.json", kGoodValues); },
     {},
     "Final Country (IP): UNKNOWN"},
    {"a window larger than the display", {}, {"--window", "16384x16384"}, "does not fit", true},
    {"an empty scene name", {}, {"--scene", ""}, "the scenes are Splash, Yard, Menu", true},
};

TEST(Launch, KeepsToItsFolderWhateverTheFolderHolds) {
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.fault);
    Sandbox box;
    if (row.plant) row.plant(box);
    const bool twin = std::string_view(row.fault).find("second copy") != std::string_view::npos;
    const bool country = std::string_view(row.fault).find("country") != std::string_view::npos;
    const CountryServer server("1!");
    if (country) box.Plant("services.json", Json{{"country_host_1", server.host()}}.dump());
    const pid_t first = twin ? box.Start({}) : 0;
    if (twin) std::this_thread::sleep_for(2s);  // Long enough to hold the folder.
    const Outcome run = box.Play(row.arguments, row.largestFile);
    const Outcome firstRun = twin ? box.Finish(first) : Outcome{0};

    if (row.refused) {
      EXPECT_FALSE(run.exitedWith(0)) << run.log;
      EXPECT_TRUE(WIFEXITED(run.status)) << run.log;
      EXPECT_EQ(std::count(run.log.begin(), run.log.end(), '\n'), 1) << run.log;
    } else {
      EXPECT_TRUE(run.reachedMenu) << run.log;
      EXPECT_TRUE(run.exitedWith(0)) << "status " << run.status << "\n" << run.log.substr(0, 4000);
      EXPECT_TRUE(firstRun.exitedWith(0)) << firstRun.log;
      if (row.largestFile == RLIM_INFINITY) {
        EXPECT_EQ(run.linesWith("Cannot write") + firstRun.linesWith("Cannot write"), 0) << run.log;
      }
      EXPECT_EQ(box.Prefs().value("PlayerCurrency", 0), 4321) << Slurp(box.data + "/prefs.json");
      EXPECT_EQ(box.Prefs().value("ProgressText", ""), "Zoë");
    }
    if (*row.line) {
      EXPECT_GE(run.linesWith(row.line), 1) << run.log.substr(0, 4000);
    }
    if (country) {
      EXPECT_EQ(run.linesWith("Country from"), 0) << run.log;
    }
    EXPECT_TRUE(box.OutsideUntouched());
    EXPECT_LT(box.FolderBytes(), kLargestFolder);
    row.check(box);
  }
}

// Both copies start together, so either may hold the folder; the other must say that it saves nothing.
TEST(Launch, TwoCopiesOnOneFolderLoseNoSaveWithoutSayingSo) {
  constexpr int kRounds = 6;
  Sandbox box;
  box.Plant("prefs.json", kGoodValues);
  int saving = 0;
  for (int round = 0; round < kRounds; ++round) {
    const pid_t first = box.Start({}), second = box.Start({});
    for (const Outcome& run : {box.Finish(first), box.Finish(second)}) {
      EXPECT_TRUE(run.reachedMenu && run.exitedWith(0)) << run.log;
      EXPECT_EQ(run.linesWith("Cannot write"), 0) << run.log;
      saving += run.linesWith("in use by another copy of the game: this copy saves nothing") == 0;
    }
  }
  EXPECT_GE(saving, kRounds);
  EXPECT_EQ(box.Prefs()["SessionNumber"], saving);
  EXPECT_EQ(box.Prefs()["PlayerCurrency"], 4321);
  EXPECT_TRUE(box.OutsideUntouched());
}

}  // namespace
