#include "engine/device/prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/device/data_folder.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

using namespace engine;

namespace {

struct Launch : TestWorld {
  explicit Launch(const TempFolder& folder) { DataFolder::Open(folder.path); }
};

void SaveLevel(const TempFolder& folder, int level) {
  const Launch launch(folder);
  Prefs::SetInt("level", level);
  ASSERT_TRUE(Prefs::Flush());
}

// Counts up for ever, and tells the parent each number once it has been flushed.
[[noreturn]] void FlushUntilKilled(const TempFolder& folder, int pipe) {
  const Launch launch(folder);
  Prefs::SetString("ballast", std::string(200'000, 'x'));
  for (int level = 1;; ++level) {
    Prefs::SetInt("level", level);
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
    close(ends[1]);
    ASSERT_GT(read(ends[0], &flushed, sizeof flushed), 0);
    usleep(round * 450);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &flushed, sizeof flushed) > 0) continue;
    close(ends[0]);
    const Launch launch(folder);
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
    const rlimit fullDisk{5, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Prefs::SetInt("level", 4);
    const bool flushed = Prefs::Flush();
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
  int number = 0;
  for (const char* damage : {"{\"level\": 9", "\xff\xfe garbage", "", "[1]"}) {
    folder.Write("prefs.json", damage);
    const Launch launch(folder);
    EXPECT_EQ(Prefs::GetInt("level"), 5) << damage;
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(DataFolder::Read(Format("prefs.damaged-{}.json", ++number)), damage);
  }
}

TEST(DataFolder, OneThatCannotBeWrittenGetsOneLine) {
  const TempFolder folder;
  folder.Write("file", "");
  TestWorld world;
  EXPECT_FALSE(DataFolder::Open(folder.path + "/file/data"));
  Prefs::SetInt("level", 1);
  EXPECT_FALSE(Prefs::Flush());
  EXPECT_EQ(world.log.size(), 1u);
}

TEST(DataFolder, AppendedFilesStayUnderTheirCap) {
  const TempFolder folder;
  const Launch launch(folder);
  for (const char* line : {"one", "two", "three"}) DataFolder::AppendLine("events", line, 10);
  EXPECT_EQ(DataFolder::Read("events.old"), "one\ntwo\n");
  EXPECT_EQ(DataFolder::Read("events"), "three\n");
}

}  // namespace
