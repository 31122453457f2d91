// The analytics file: one JSON line per event, appended across runs, rotated at its limit with
// one old file kept.
#include "engine/services/AnalyticsFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

// The line ends are stripped, and a path that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

TEST(AnalyticsFileTest, EventsAreAppendedAsJsonLinesAlsoByTheNextRun) {
  test::TempDir dir;
  engine::ManualClock clock;
  // 2024-02-29 12:34:56 UTC.
  clock.SetUtcNow(engine::kFileTimeUnixEpoch + 1709210096LL * 10'000'000);
  {
    // The block destroys this object before the next one opens the same path, as when a run ends
    // and another begins.
    engine::AnalyticsFile file(dir / "analytics.jsonl", &clock);
    file.LevelEvent(engine::AnalyticsLevelEvent::LevelStart, 2);
    file.CustomEvent(
        "car_repaired",
        {{"id", std::string("hatch \"GT\"")}, {"level", int64_t{4}}, {"condition", int64_t{1}}});
  }
  // Without a clock the "time" key is left out, as the third line shows.
  engine::AnalyticsFile again(dir / "analytics.jsonl", nullptr);
  EXPECT_GT(again.Size(), 0u) << "the size of the earlier run's file counts";
  again.LevelEvent(engine::AnalyticsLevelEvent::LevelUp, 7);

  const auto lines = Lines(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"time":"2024-02-29T12:34:56Z","event":"level_start","value":2})");
  // Parameters keep the order they were given in, and the quotes inside the id are escaped.
  EXPECT_EQ(lines[1], R"({"time":"2024-02-29T12:34:56Z","event":"car_repaired",)"
                      R"("params":{"id":"hatch \"GT\"","level":4,"condition":1}})");
  EXPECT_EQ(lines[2], R"({"event":"level_up","value":7})");
}

TEST(AnalyticsFileTest, TheFileIsRotatedAtOneMegabyteWithOneOldFileKept) {
  test::TempDir dir;
  engine::AnalyticsFile file(dir / "analytics.jsonl", nullptr);
  ASSERT_EQ(file.RotatedPath(), dir / "analytics.1.jsonl");
  const uint64_t limit = engine::AnalyticsFile::kDefaultLimitBytes;
  int written = 0;
  // Until the first rotation, and then on to a second one.
  int rotations = 0;
  uint64_t before = 0;
  while (rotations < 2) {
    file.CustomEvent("garage_upgraded", {{"index", int64_t{written}}, {"level", int64_t{3}}});
    ++written;
    // Size covers the current file only, so a drop between two events is the sign of a rotation.
    if (file.Size() < before) ++rotations;
    before = file.Size();
    // Holds after each event, so the file must be rotated before a line that would not fit, not
    // after it.
    ASSERT_LE(file.Size(), limit);
    // Ends the loop with a failure if no rotation ever comes.
    ASSERT_LT(written, 100000);
  }
  const auto old = Lines(file.RotatedPath());
  const auto current = Lines(file.Path());
  EXPECT_LE(std::filesystem::file_size(file.RotatedPath()), limit);
  // One of these lines is shorter than 100 bytes, so a file rotated only when the next line does
  // not fit ends within 100 bytes of the limit.
  EXPECT_GT(std::filesystem::file_size(file.RotatedPath()), limit - 100);
  // The old file is the second one: the first was replaced. Lines are whole and in order.
  ASSERT_FALSE(old.empty());
  // The loop stops right after the event that caused the second rotation, so that event is alone
  // in the new file.
  ASSERT_EQ(current.size(), 1u);
  const int firstOld = nlohmann::json::parse(old.front())["params"]["index"];
  const int lastOld = nlohmann::json::parse(old.back())["params"]["index"];
  // Event 0 went into the first rotated file, which the second rotation replaced.
  EXPECT_GT(firstOld, 0);
  // The indexes run without a gap: with first 10 and last 14, for example, there must be 5 lines.
  EXPECT_EQ(lastOld - firstOld + 1, static_cast<int>(old.size()));
  EXPECT_EQ(nlohmann::json::parse(current[0])["params"]["index"], written - 1);
  // The counter is raised after each write, so the last event is written - 1, and the one before
  // it closes the old file.
  EXPECT_EQ(lastOld, written - 2);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    (void)entry;
    ++files;
  }
  // Only the current file and one old file may be left, with no third from the first rotation.
  EXPECT_EQ(files, 2);
}

TEST(AnalyticsFileTest, AFileThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
  test::TempDir dir;
  test::LogCapture log;
  // The folder "missing" is not created, so neither event can be written.
  engine::AnalyticsFile file(dir / "missing" / "analytics.jsonl", nullptr);
  file.LevelEvent(engine::AnalyticsLevelEvent::LevelQuit, 1);
  file.LevelEvent(engine::AnalyticsLevelEvent::LevelQuit, 2);
  int warnings = 0;
  for (const auto& m : log.messages)
    warnings += m.type == engine::LogType::Warning ? 1 : 0;
  // Two events fail but only the first warns, which keeps a long session from filling the log.
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(file.Size(), 0u);
}

TEST(AnalyticsFileTest, FileTimesBecomeUtcDates) {
  EXPECT_EQ(engine::FileTimeToIsoUtc(0), "1601-01-01T00:00:00Z");
  EXPECT_EQ(engine::FileTimeToIsoUtc(engine::kFileTimeUnixEpoch), "1970-01-01T00:00:00Z");
  // File times count in steps of 100 ns. One step before the epoch belongs to the second before
  // it, so the part of a second is rounded down.
  EXPECT_EQ(engine::FileTimeToIsoUtc(engine::kFileTimeUnixEpoch - 1), "1969-12-31T23:59:59Z");
  // 2000 divides by 400, so unlike 1900 it is a leap year and has this day.
  EXPECT_EQ(engine::FileTimeToIsoUtc(engine::kFileTimeUnixEpoch + 951782400LL * 10'000'000),
            "2000-02-29T00:00:00Z");
}

}  // namespace
