// spanner-sim killed at random moments of a career, and on a disk that fills up: every save it
// leaves opens, reads and goes on, and a day it could not save is an error exit, not a success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Starts spanner-sim with its output thrown away; returns its process id.
pid_t StartSim(const fs::path& data, int days, int seed) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const std::string d = std::to_string(days), s = std::to_string(seed), dir = data.string();
    execl(SPANNER_SIM_BINARY, SPANNER_SIM_BINARY, "--days", d.c_str(), "--seed", s.c_str(),
          "--data-dir", dir.c_str(), "--assets", SPANNER_SOURCE_DIR "/assets",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The exit code, or 100 + the signal that ended it.
int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Every saved key of the file, as another program reads it. Empty when it cannot be opened.
std::map<std::string, std::string> ReadSave(const fs::path& file) {
  std::map<std::string, std::string> keys;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &stmt, nullptr) == SQLITE_OK)
      while (sqlite3_step(stmt) == SQLITE_ROW)
        keys[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return keys;
}

int Day(const std::map<std::string, std::string>& save) {
  auto it = save.find("Progress");
  if (it == save.end()) return 0;
  return nlohmann::json::parse(it->second).value("day", 0);
}

TEST(SimKillTest, EverySaveLeftByAKilledCareerOpensReadsAndGoesOn) {
  test::TempDir dir;
  const fs::path data = dir / "career";
  std::mt19937 random(23);  // the same moments on every run
  std::uniform_int_distribution<int> wait(30, 400);
  constexpr int kKills = 20;
  int lastDay = 0;
  int killedMidRun = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill + 1));
    const pid_t pid = StartSim(data, 10000, 1);
    // The first run is killed only once its career has saved something: on a loaded machine
    // the start-up alone may outlast the wait.
    for (int tries = 0; kill == 0 && tries < 300 && ReadSave(data / "save.db").empty(); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(wait(random)));
    ::kill(pid, SIGKILL);
    if (Wait(pid) == 100 + SIGKILL) ++killedMidRun;

    const auto save = ReadSave(data / "save.db");
    ASSERT_FALSE(save.empty()) << "the save opens";
    for (const auto& [key, text] : save)
      EXPECT_TRUE(nlohmann::json::accept(text)) << key << " parses";
    EXPECT_EQ(save.count("Warehouse"), 1u) << "a started career has its warehouse";
    const int day = Day(save);
    EXPECT_GE(day, lastDay) << "no saved day is lost";
    // It goes on: the game's own start reads it, plays a day with every check passed, saves.
    EXPECT_EQ(Wait(StartSim(data, 1, 1)), 0);
    lastDay = Day(ReadSave(data / "save.db"));
    EXPECT_EQ(lastDay, day + 1);
  }
  EXPECT_GE(killedMidRun, kKills / 2) << "most kills should land in the middle of a run";
  std::printf("[ kill test ] %d kills, %d in the middle of a run, the career reached day %d\n",
              kKills, killedMidRun, lastDay);
}

TEST(SimKillTest, ACareerWithDamagedKeysGoesOnAndKeepsOneCopyOfEachText) {
  test::TempDir dir;
  const fs::path data = dir / "career";
  ASSERT_EQ(Wait(StartSim(data, 2, 4)), 0);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "save.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "INSERT OR REPLACE INTO kv VALUES ('Settings', '{\"music\":');"
                 "INSERT OR REPLACE INTO kv VALUES ('Tutorial', 'garbage');"
                 "INSERT OR REPLACE INTO kv VALUES ('Ads', '{\"items\":7}');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  // Started three times: each goes on, and each damaged text is kept once.
  for (int run = 0; run < 3; ++run)
    EXPECT_EQ(Wait(StartSim(data, 1, 4)), 0) << "run " << run;
  const auto save = ReadSave(data / "save.db");
  for (const char* key : {"Settings", "Tutorial", "Ads"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(save.count(std::string(key) + ".unreadable"), 1u);
    EXPECT_EQ(save.count(std::string(key) + ".unreadable.2"), 0u);
    EXPECT_TRUE(nlohmann::json::accept(save.at(key)));
  }
  EXPECT_EQ(save.at("Ads.unreadable"), "{\"items\":7}");
}

TEST(SimKillTest, ACareerOnADiskThatFillsUpEndsWithAnErrorAndAReadableSave) {
  test::TempDir dir;
  const fs::path data = dir / "small";
  fs::create_directories(data);
  // A small disk of its own, in a mount namespace of the child's (needs the right to mount).
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0) _exit(77);
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
    if (mount("tmpfs", data.c_str(), "tmpfs", 0, "size=160k") != 0) _exit(77);
    const int code = Wait(StartSim(data, 400, 2));
    if (code != 3) _exit(10 + code % 50);
    const auto save = ReadSave(data / "save.db");
    if (save.empty()) _exit(5);
    for (const auto& [key, text] : save)
      if (!nlohmann::json::accept(text)) _exit(6);
    _exit(0);
  }
  const int code = Wait(child);
  if (code == 77) GTEST_SKIP() << "no right to mount a small disk here";
  EXPECT_EQ(code, 0) << "0: exit 3 and a readable save; 5/6: save unreadable; 10+: sim's code-10";
}

}  // namespace
