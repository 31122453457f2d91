// The cost of one part repair through the facade with everything it writes: the warehouse
// record and the day clock, each written once, in the one commit at the end of the operation.
// Measured with 1,000 and 10,000 parts stored in the warehouse, on the real SQLite store, on
// the memory store (which leaves only the record serialisation), and beside the floor: a bare
// SQLite upsert of the same two texts and a commit, on an identically set-up database.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"

namespace {

// A scratch directory that lasts as long as its object. The path depends only on the process id,
// so two alive at once would share it and the second would wipe the first. Declare it before a
// store opened inside, so that the store is destroyed first.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("spanner-bench-repair-" + std::to_string(::getpid()));
    // A run that ended early may have left a folder under the same process id; clearing it makes
    // the database start empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A game with a car in the workshop and `parts` parts stored over ten car models.
CarPartDataPtr StartGame(engine::KeyValueStore& store, engine::Assets& assets,
                         engine::Device& device, int parts) {
  // The platform carries bare pointers, so the caller's store, assets and device must stay alive
  // until GameData::Reset.
  engine::Platform platform;
  platform.store = &store;
  platform.assets = &assets;
  platform.device = &device;
  GameData::Init(platform);
  Warehouse& warehouse = GameData::warehouse();
  auto car = std::make_shared<CarData>();
  car->id = "hatch";
  car->templateId = "hatch_base";
  for (int i = 0; i < 40; ++i)
    car->parts.push_back(std::make_shared<CarPartData>("part_" + std::to_string(i), 0.3f));
  warehouse.SetCar(car);
  // The largest 32-bit balance, so that repairs priced at 1 cash do not run out of money however
  // many iterations are run.
  warehouse.SetCash(INT32_MAX);
  CarPartDataPtr first;
  for (int model = 0; model < 10; ++model) {
    std::vector<CarPartDataPtr> list;
    // Integer division: 1,000 parts give 100 per model, and a remainder is dropped. `parts` must
    // be at least 10, or the list is empty and front() below is undefined.
    for (int i = 0; i < parts / 10; ++i)
      list.push_back(std::make_shared<CarPartData>("part_" + std::to_string(i), 0.45f));
    if (!first) first = list.front();
    // Model 0 takes the id of the car in the workshop, so the part returned for repair is stored
    // under that car's model.
    warehouse.AddParts(model == 0 ? "hatch" : "model_" + std::to_string(model), list);
  }
  return first;
}

void RunRepairs(benchmark::State& state, engine::KeyValueStore& store, const CarPartDataPtr& part) {
  // Taken after the setup, so the commits of StartGame stay out of the average.
  const int commitsBefore = store.CommitCount();
  for (auto _ : state) {
    // Puts the wear back before each repair, so every pass starts from the same damage; this small
    // step is inside the timing.
    part->SetDamage(0.45f);
    bool ok = GameData::TryRepairPart(part, Money::Cash(1), 1);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["commits/op"] = static_cast<double>(store.CommitCount() - commitsBefore) /
                                 static_cast<double>(state.iterations());
  state.counters["record bytes"] =
      static_cast<double>(store.Get(Warehouse::KEY).value_or(std::string()).size());
  // Done here, while the caller's store, assets and device still exist.
  GameData::Reset();
}

void BM_TryRepairPartSqlite(benchmark::State& state) {
  engine::Log::SetEcho(false);
  TempFolder folder;
  auto store = engine::SqliteStore::Open(folder.Path() / "save.db");
  if (!store || !store->Ok()) {
    state.SkipWithError("could not open the store");
    return;
  }
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::RecordingDevice device;
  auto part = StartGame(*store, assets, device, static_cast<int>(state.range(0)));
  RunRepairs(state, *store, part);
}

void BM_TryRepairPartMemory(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::MemoryStore store;
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::RecordingDevice device;
  auto part = StartGame(store, assets, device, static_cast<int>(state.range(0)));
  RunRepairs(state, store, part);
}

// The texts one repair writes, in two successive states (so each write changes the row).
std::vector<std::pair<std::string, std::string>> RepairTexts(int parts, int state) {
  engine::Log::SetEcho(false);
  engine::MemoryStore store;
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::RecordingDevice device;
  auto part = StartGame(store, assets, device, parts);
  // Runs state + 1 repairs on a fresh game: state 0 gives the texts after one repair, state 1
  // after two.
  for (int i = 0; i <= state; ++i) {
    part->SetDamage(0.45f);
    GameData::TryRepairPart(part, Money::Cash(1), 1);
  }
  std::vector<std::pair<std::string, std::string>> texts;
  // The texts are copied out, so they outlive the local store. Warehouse comes first, which the
  // record size counter of the raw benchmark relies on.
  for (const char* key : {"Warehouse", "Progress"})
    texts.emplace_back(key, store.Get(key).value_or(std::string()));
  GameData::Reset();
  return texts;
}

void BM_RawSqliteRepairBytes(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  const std::vector<std::pair<std::string, std::string>> texts[2] = {RepairTexts(parts, 0),
                                                                     RepairTexts(parts, 1)};
  TempFolder folder;
  const std::string file = (folder.Path() / "raw.db").string();
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return state.SkipWithError("open failed");
  // With WAL and synchronous=FULL each commit syncs the log, so the floor includes the wait for
  // the disk. The table must exist before the upsert is prepared.
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt *begin = nullptr, *upsert = nullptr, *commit = nullptr;
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  int64_t n = 0;
  for (auto _ : state) {
    sqlite3_step(begin);
    sqlite3_reset(begin);
    // The index alternates 0, 1, 0, 1, so each transaction replaces both rows with the other
    // state's texts.
    for (const auto& [key, text] : texts[n++ & 1]) {
      // SQLITE_STATIC makes SQLite use the bytes without copying them; `texts` outlives the
      // statements, so the pointers stay valid.
      sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    if (sqlite3_step(commit) != SQLITE_DONE) {
      // Leaves by break rather than return, so the statements and the database below are still
      // released.
      state.SkipWithError("raw commit failed");
      break;
    }
    sqlite3_reset(commit);
  }
  state.counters["record bytes"] = static_cast<double>(texts[0][0].second.size());
  // Statements go before the connection, since sqlite3_close refuses with SQLITE_BUSY while any
  // remain.
  sqlite3_finalize(begin);
  sqlite3_finalize(upsert);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}

}  // namespace

// All three take the same part counts, so their rows can be compared size by size.
BENCHMARK(BM_RawSqliteRepairBytes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TryRepairPartSqlite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TryRepairPartMemory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
