/*
 * Checks that saved preferences and appended records outlive kills, full disks, damaged files and
 * a second copy of the game. Each test works in its own temporary folder, and a Launch stands for
 * one start of the game on it: leaving its scope ends that run, and the next Launch sees only what
 * reached the disk. Faults are made for real, with forked processes, file-size limits, pipes and
 * links, and the log is read to see that they were reported.
 */
#include "engine/device/prefs.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>

#include "engine/device/data_folder.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

using namespace engine;

namespace {

struct Launch : TestWorld {
  explicit Launch(const TempFolder& folder) { DataFolder::Open(folder.path); }
};

// Gives a folder one good save, and closes it again before the caller tampers with the files.
void SaveLevel(const TempFolder& folder, int level) {
  const Launch launch(folder);
  Prefs::SetInt("level", level);
  ASSERT_TRUE(Prefs::Flush());
}

// Counts up for ever, and tells the parent each number once it has been flushed.
[[noreturn]] void FlushUntilKilled(const TempFolder& folder, int pipe) {
  const Launch launch(folder);
  // Makes every flush long enough for the kill to land inside one.
  Prefs::SetString("ballast", std::string(200'000, 'x'));
  for (int level = 1;; ++level) {
    Prefs::SetInt("level", level);
    // The number goes out only after its flush, so whatever the parent reads must already be on
    // disk. _exit ends the child without running the parent's test cleanup in it.
    if (!Prefs::Flush() || write(pipe, &level, sizeof level) < 0) _exit(1);
  }
}

TEST(Prefs, KeepTheirTypesAndAreWrittenOnPauseAndQuit) {
  const TempFolder folder;
  {
    Launch launch(folder);
    Prefs::SetFloat("volume", 1);
    Prefs::SetString("name", "Zoë");
    launch.Suspend();
  }
  {
    Launch launch(folder);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    // A float that happens to be whole is still no int after loading, so the default comes back.
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7);
    EXPECT_EQ(Prefs::GetString("name"), "Zoë");
    Prefs::DeleteAll();
    launch.Quit();
  }
  const Launch launch(folder);
  EXPECT_FALSE(Prefs::Has("name"));
}

TEST(Prefs, SurviveAKillInTheMiddleOfWriting) {
  for (int round = 0; round < 12; ++round) {
    const TempFolder folder;
    int ends[2], flushed = 0;
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) FlushUntilKilled(folder, ends[1]);
    // While the parent kept its own writing end open, the draining read below would never see the
    // end of the pipe.
    close(ends[1]);
    // Waits for the first finished flush, so that there is a save to lose.
    ASSERT_GT(read(ends[0], &flushed, sizeof flushed), 0);
    // The delay grows by 450 microseconds a round, from 0 to 4950, to hit different points of the
    // write.
    usleep(round * 450);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &flushed, sizeof flushed) > 0) continue;
    close(ends[0]);
    const Launch launch(folder);
    // May be greater: the child can be killed after a flush but before it has reported it.
    EXPECT_GE(Prefs::GetInt("level"), flushed);
    EXPECT_EQ(launch.CountLogged("damaged"), 0);
  }
}

TEST(Prefs, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  const TempFolder folder;
  SaveLevel(folder, 3);
  {
    const Launch launch(folder);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 5 bytes; with the hard one untouched the usual limit can be
    // put back.
    const rlimit fullDisk{5, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error the
    // code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Prefs::SetInt("level", 4);
    const bool flushed = Prefs::Flush();
    // Put back before anything is checked, since the limit holds for every file the test process
    // writes.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(launch.CountLogged("Cannot write"), 1);
  }
  const Launch launch(folder);
  EXPECT_EQ(Prefs::GetInt("level"), 3);
}

TEST(Prefs, ADamagedFileIsSetAsideAndTheLastGoodCopyLoaded) {
  const TempFolder folder;
  SaveLevel(folder, 5);
  // Both long texts are well-formed JSON, so depth or size alone must get them refused. The 65
  // brackets are one kind of limit; 300,000 characters are another, where the ballast of 200,000
  // above still loads.
  const std::string tooDeep = "{\"level\": 9, \"deep\": " + std::string(65, '[') + std::string(65, ']') + "}";
  const std::string tooLarge = "{\"level\": 9, \"ballast\": \"" + std::string(300'000, 'x') + "\"}";
  int number = 0;
  // Where a level can be read at all it is 9, so a 5 can only come from the good copy.
  for (const std::string& damage : {std::string("{\"level\": 9"), std::string("\xff\xfe garbage"),
                                    std::string(), std::string("[1]"), tooDeep, tooLarge}) {
    folder.Write("prefs.json", damage);
    const Launch launch(folder);
    EXPECT_EQ(Prefs::GetInt("level"), 5) << damage.substr(0, 40);
    EXPECT_EQ(launch.CountLogged("prefs.json"), 1);
    EXPECT_EQ(launch.CountLogged("the last good copy is loaded"), 1);
    EXPECT_TRUE(Prefs::Flush());
    // The rounds share a folder, so each damaged file needs a number of its own, from 1 to 6, and
    // must keep its exact bytes.
    EXPECT_EQ(DataFolder::Read(Format("prefs.damaged-{}.json", ++number)), damage);
  }
}

// A pipe would hang the read, a device would never end it, and a link leads out of the folder.
TEST(Prefs, WhatIsNoRegularFileIsSetAsideUnread) {
  const struct {
    const char* what;
    std::function<void(const std::string& path, const std::string& outside)> plant;
    const char* line;
  } cases[] = {
      {"pipe", [](const auto& path, const auto&) { mkfifo(path.c_str(), 0644); }, "is not a regular file"},
      {"endless device", [](const auto& path, const auto&) { symlink("/dev/zero", path.c_str()); },
       "is a link"},
      {"link out", [](const auto& path, const auto& outside) { symlink(outside.c_str(), path.c_str()); },
       "is a link"},
      {"folder", [](const auto& path, const auto&) { mkdir(path.c_str(), 0755); }, "is not a regular file"},
  };
  for (const auto& [what, plant, line] : cases) {
    const TempFolder folder, elsewhere;
    const std::string outside = elsewhere.path + "/prefs.json";
    elsewhere.Write("prefs.json", R"({"level": 9})");
    SaveLevel(folder, 5);
    // The planting calls fail if the name is taken, so the regular file has to go first. The good
    // copy from SaveLevel stays.
    std::filesystem::remove(folder.path + "/prefs.json");
    plant(folder.path + "/prefs.json", outside);
    {
      const Launch launch(folder);
      EXPECT_EQ(Prefs::GetInt("level"), 5) << what;
      EXPECT_EQ(launch.CountLogged(Format("prefs.json {}; it is set aside as prefs.damaged-1.json", line)), 1)
          << what;
      // Saving must work again at once, with a new regular file in the place of the planted thing.
      Prefs::SetInt("level", 6);
      EXPECT_TRUE(Prefs::Flush());
    }
    const Launch launch(folder);
    EXPECT_EQ(Prefs::GetInt("level"), 6) << what;
    std::ifstream kept(outside);
    // Had the save followed the link, the 9 out here would have become a 6.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), R"({"level": 9})") << what;
  }
}

TEST(Prefs, NumbersPastTheirRangeGetTheDefaultAndALineThatNamesTheKey) {
  const struct {
    const char* number;
    bool refused;
  } cases[] = {{"5000000000", true},  {"-2147483649", true},  {"1e+39", true},
               {"2147483647", false}, {"-2147483648", false}, {"3.4e38", false}};
  for (const auto& [number, refused] : cases) {
    const TempFolder folder;
    folder.Write("prefs.json", Format(R"({{"SessionNumber": {}, "kept": 1}})", number));
    const Launch launch(folder);
    // Asked for as both types, as the text decides which one it is. None of the numbers is -1, so
    // a -1 from both means refused.
    const bool read = Prefs::GetInt("SessionNumber", -1) != -1 || Prefs::GetFloat("SessionNumber", -1) != -1;
    EXPECT_EQ(read, !refused) << number;
    EXPECT_EQ(launch.CountLogged(Format("\"SessionNumber\" is {}", number)) == 1, refused) << number;
    // One bad number must not cost the other keys.
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
  }
}

TEST(Prefs, AFileOfTodayLoadsTheSame) {
  const TempFolder folder;
  const std::string today =
      "{\n \"MusicVolume\": 0.25,\n \"PlayerCurrency\": 1200,\n \"ProgressText\": \"Zo\u00eb 3/4\",\n"
      " \"SessionNumber\": 2147483647,\n \"Words\": \"a \\\"" +
      std::string(100, '[') + "\\\\\"\n}";  // Brackets in a string, behind an escaped quote, nest nothing.
  folder.Write("prefs.json", today);
  {
    const Launch launch(folder);
    EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(Prefs::GetInt("PlayerCurrency"), 1200);
    EXPECT_EQ(Prefs::GetString("ProgressText"), "Zo\u00eb 3/4");
    EXPECT_EQ(Prefs::GetInt("SessionNumber"), INT_MAX);
    EXPECT_EQ(Prefs::GetString("Words"), "a \"" + std::string(100, '[') + "\\");
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_TRUE(launch.log.empty());
  }
  const Launch launch(folder);
  // Byte for byte: key order, spacing and the form of each number must come through a load and a
  // save.
  EXPECT_EQ(DataFolder::Read("prefs.json"), today);
}

TEST(DataFolder, OneThatCannotBeWrittenGetsOneLine) {
  const TempFolder folder;
  folder.Write("file", "");
  TestWorld world;
  // A folder cannot be made below a regular file, whatever rights the user has.
  EXPECT_FALSE(DataFolder::Open(folder.path + "/file/data"));
  Prefs::SetInt("level", 1);
  EXPECT_FALSE(Prefs::Flush());
  // The failed flush adds no second line to the one from Open.
  EXPECT_EQ(world.log.size(), 1u);
}

TEST(DataFolder, NeverWritesThroughAPlantedLink) {
  const TempFolder folder, elsewhere;
  elsewhere.Write("target", "theirs");
  const std::string target = elsewhere.path + "/target";
  // The names a save, a record, a full record file and the folder's lock would use, all leading to
  // a file outside.
  for (const char* name : {"prefs.json.tmp", "events", "events.old", "lock"})
    symlink(target.c_str(), (folder.path + "/" + name).c_str());
  {
    const Launch launch(folder);
    EXPECT_TRUE(DataFolder::Replace("prefs.json", "{}"));
    EXPECT_TRUE(DataFolder::AppendLine("events", "one", 100));
    // "one" and its line end take 4 bytes, and 4 more would pass the cap of 5. So the file moves
    // to events.old, where another link lies in wait.
    EXPECT_TRUE(DataFolder::AppendLine("events", "two", 5));
    EXPECT_EQ(launch.CountLogged("events is not a regular file; it is set aside as events.damaged-1"), 1);
  }
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "theirs");
  const Launch launch(folder);
  EXPECT_EQ(DataFolder::Read("events.old"), "one\n");
  EXPECT_EQ(DataFolder::Read("events"), "two\n");
}

// A real write that fails part-way, as on a full disk: past a file-size limit the system writes what fits.
TEST(DataFolder, ARecordIsWrittenWholeOrNotAtAll) {
  const TempFolder folder;
  // The last record has no line end, as after a crash in mid-write. The next append must remove it
  // and not join on to it.
  folder.Write("events", "one\ntorn by a cra");
  const Launch launch(folder);
  EXPECT_TRUE(DataFolder::AppendLine("events", "two", 1000));
  EXPECT_EQ(DataFolder::Read("events"), "one\ntwo\n");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Two records take 8 bytes and the third brings them to 14. The fourth needs 27 more, so the
  // system takes only 6 of them, and those must be cut off again.
  const rlimit fullDisk{20, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool third = DataFolder::AppendLine("events", "three", 1000);
  const bool fourth = DataFolder::AppendLine("events", "a fourth that does not fit", 1000);
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_TRUE(third);
  EXPECT_FALSE(fourth);
  EXPECT_EQ(DataFolder::Read("events"), "one\ntwo\nthree\n");
  EXPECT_EQ(launch.CountLogged("events (File too large): the report is left out"), 1);
}

TEST(DataFolder, ASecondCopyOnTheFolderSaysSoAndSavesNothing) {
  const TempFolder folder;
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const Launch launch(folder);
    // The byte goes out once the folder is open, so the parent cannot get there first. The child
    // then sleeps with the folder in its hold until it is killed.
    if (write(ends[1], "!", 1) == 1) pause();
    _exit(0);
  }
  char ready = 0;
  ASSERT_EQ(read(ends[0], &ready, 1), 1);
  folder.Write("prefs.json", "{\"level\": 9");  // Damaged, but the holder's to set aside.
  {
    TestWorld world;
    EXPECT_FALSE(DataFolder::Open(folder.path));
    EXPECT_EQ(world.CountLogged("is in use by another copy of the game: this copy saves nothing"), 1);
    Prefs::SetInt("level", 1);
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(world.CountLogged("prefs.json is damaged and cannot be set aside"), 1);
    // Two lines in all: the refused flush adds none.
    EXPECT_EQ(world.log.size(), 2u);
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path + "/prefs.json"));
  EXPECT_FALSE(std::filesystem::exists(folder.path + "/prefs.damaged-1.json"));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  // The hold ends with its process, even a killed one, so the next launch can write.
  const Launch launch(folder);
  EXPECT_TRUE(DataFolder::writable());
}

TEST(DataFolder, AppendedFilesStayUnderTheirCap) {
  const TempFolder folder;
  const Launch launch(folder);
  // Line ends count: the first two records make 8 bytes, and the 6 of the third would pass 10, so
  // it starts a new file.
  for (const char* line : {"one", "two", "three"}) DataFolder::AppendLine("events", line, 10);
  EXPECT_EQ(DataFolder::Read("events.old"), "one\ntwo\n");
  EXPECT_EQ(DataFolder::Read("events"), "three\n");
}

}  // namespace
