// spanner-sim: plays a seeded career headlessly, the designers' tool for balancing.
//
//   spanner-sim --days 60 --seed 1 --data DIR [--assets DIR]
//
// The career is saved in DIR the way the game saves it (DIR/save.db), so the game can load it;
// a DIR that already holds a save is continued for N more days. The career's play events are
// appended to DIR/analytics.jsonl as the game writes them. One CSV line per day goes to
// stdout: the day, the balances, level, experience, cars completed and the day's statistics.
// Every invariant is checked after every day; a broken one stops the run with exit code 2. A
// day that could not be saved (a full disk, a locked file) stops it with exit code 3.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/AnalyticsFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteStore.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "rules/services/Analytics.h"
#include "rules/text/Localization.h"
#include "sim/CareerPlayer.h"

namespace {

// A device with no screen: links and the review prompt are only logged.
class SimDevice : public engine::Device {
 public:
  std::string SystemLanguage() const override { return "English"; }
  void OpenUrl(const std::string& url) override { engine::Log::Info("sim: would open " + url); }
  void RequestReview() override { engine::Log::Info("sim: would ask for a review"); }
  void Quit() override {}
};

int Usage() {
  std::fprintf(stderr,
               "usage: spanner-sim [--days N] [--seed S] --data-dir DIR [--assets DIR]\n"
               "  plays N days (60) of a career seeded with S (1), saved in DIR\n");
  return 1;
}

bool ParseInt(const char* text, int64_t& out) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0') return false;
  out = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int64_t days = 60;
  int64_t seed = 1;
  std::filesystem::path data;
  std::filesystem::path assetsDir = SPANNER_DEFAULT_ASSET_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--days" && hasValue) {
      if (!ParseInt(argv[++i], days) || days < 0 || days > 100000) return Usage();
    } else if (arg == "--seed" && hasValue) {
      if (!ParseInt(argv[++i], seed)) return Usage();
    } else if ((arg == "--data" || arg == "--data-dir") && hasValue) {
      data = argv[++i];
    } else if (arg == "--assets" && hasValue) {
      assetsDir = argv[++i];
    } else {
      return Usage();
    }
  }
  if (data.empty()) return Usage();

  std::error_code error;
  std::filesystem::create_directories(data, error);
  auto store = engine::SqliteStore::Open(data / "save.db");
  if (!store || !store->Ok()) {
    std::fprintf(stderr, "spanner-sim: cannot open the save in %s: %s\n", data.string().c_str(),
                 engine::SaveFaultName(store ? store->OpenFault() : engine::SaveFault::Failed));
    return 1;
  }
  engine::Log::SetEcho(false);
  engine::Assets assets(assetsDir);
  engine::ManualClock clock;
  clock.SetUtcNow(engine::kFileTimeUnixEpoch);
  SimDevice device;
  engine::Random random;

  engine::Platform platform;
  platform.store = store.get();
  platform.assets = &assets;
  platform.clock = &clock;
  platform.device = &device;
  platform.random = &random;
  // The play events, in the game's own file, so designers can read a simulated career's.
  engine::AnalyticsFile analytics(data / "analytics.jsonl", &clock);
  Analytics::SetService(&analytics);
  GameData::Init(platform);
  if (!GameData::Initialized()) {
    Analytics::SetService(nullptr);
    return 1;
  }
  auto unsaved = [&](const char* when) {
    if (store->FailedCommits() == 0) return false;
    std::fprintf(stderr, "spanner-sim: %s could not be saved (%s)\n", when,
                 engine::SaveFaultName(store->Fault()));
    return true;
  };
  if (unsaved("the start")) {
    Analytics::SetService(nullptr);
    return 3;
  }
  Localization::Init(assets, LanguageId::English);
  MaterialManager::Init(assets);

  // A continued career draws on from where it stopped, not the same numbers again.
  const int32_t startDay = GameData::progress().Day();
  random.Seed(static_cast<uint64_t>(seed) * 1000003ULL + static_cast<uint64_t>(startDay));

  CareerPlayer player(assets, random);
  CareerPlayer::DayReport previous;
  previous.level = GameData::experience().Level();
  previous.exp = GameData::experience().Exp();
  std::printf("%s\n", CareerPlayer::CsvHeader().c_str());
  for (int64_t n = 0; n < days; ++n) {
    // An hour of the device clock per day, so the video cooldowns move on.
    clock.SetUtcNow(clock.UtcNowFileTime() + 3600LL * 10'000'000LL);
    CareerPlayer::DayReport report;
    {
      // One flush for the whole day: the save is durable day by day, and fast.
      engine::KeyValueStore::Transaction transaction(*store);
      report = player.PlayDay();
    }
    std::printf("%s\n", CareerPlayer::CsvLine(report).c_str());
    if (unsaved(("day " + std::to_string(report.day)).c_str())) {
      Analytics::SetService(nullptr);
      return 3;
    }
    for (const std::string& fault : CareerPlayer::CheckInvariants(previous, *store)) {
      std::fprintf(stderr, "spanner-sim: day %d: %s\n", report.day, fault.c_str());
      Analytics::SetService(nullptr);
      return 2;
    }
    previous = report;
  }
  std::fflush(stdout);
  Analytics::SetService(nullptr);
  GameData::Reset();
  CarTemplates::Reset();
  return 0;
}
