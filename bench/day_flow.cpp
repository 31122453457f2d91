// The working day's writes on the real SQLite store: one minute of the clock (the tick, at 8x
// eight of these a second, each saving the day clock and the workshop car's record in one
// commit), and the day change with a history of 0, 30 and 365 days (the history record is
// written whole with the day clock, in one commit).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/History.h"
#include "rules/progression/Progress.h"

namespace {

class TempStore {
 public:
  TempStore() {
    path_ = std::filesystem::temp_directory_path() /
            ("spanner-bench-day-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    store = engine::SqliteStore::Open(path_ / "save.db");
  }
  ~TempStore() {
    GameData::Reset();
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::unique_ptr<engine::SqliteStore> store;

 private:
  std::filesystem::path path_;
};

bool Start(TempStore& temp, engine::Assets& assets, engine::Device& device) {
  if (!temp.store || !temp.store->Ok()) return false;
  engine::Platform platform;
  platform.store = temp.store.get();
  platform.assets = &assets;
  platform.device = &device;
  GameData::Init(platform);
  auto car = std::make_shared<CarData>();
  car->id = "hatch";
  for (int i = 0; i < 40; ++i)
    car->parts.push_back(std::make_shared<CarPartData>("part_" + std::to_string(i), 0.3f));
  GameData::warehouse().SetCar(car);
  return true;
}

void BM_TickMinute(benchmark::State& state) {
  engine::Log::SetEcho(false);
  TempStore temp;
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::RecordingDevice device;
  if (!Start(temp, assets, device)) return state.SkipWithError("could not open the store");
  Progress& progress = GameData::progress();
  for (auto _ : state) {
    // A new day whenever the clock is full, outside the measurement.
    if (progress.DayEnded()) {
      state.PauseTiming();
      progress.ChangeDay();
      state.ResumeTiming();
    }
    GameData::PassTime(1);
  }
}

void BM_ChangeDay(benchmark::State& state) {
  engine::Log::SetEcho(false);
  TempStore temp;
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::RecordingDevice device;
  if (!Start(temp, assets, device)) return state.SkipWithError("could not open the store");
  const auto kept = static_cast<size_t>(state.range(0));
  // Days before the first one played, so the history is as long as asked from the start.
  auto& history = GameData::history().data->days;
  for (size_t d = kept; d > 0; --d)
    history.push_back(History::Entry{-static_cast<int32_t>(d), 50000, 1200});
  for (auto _ : state) {
    state.PauseTiming();
    // The history holds `kept` days before each change (a full one stays full).
    auto& days = GameData::history().data->days;
    while (days.size() > kept)
      days.erase(days.begin());
    GameData::progress().AddStat(Progress::StatType::Cars, 1500);
    state.ResumeTiming();
    GameData::ChangeDay();
  }
  state.counters["record bytes"] =
      static_cast<double>(temp.store->Get(History::KEY).value_or(std::string()).size());
}

}  // namespace

BENCHMARK(BM_TickMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeDay)->Arg(0)->Arg(30)->Arg(365)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
