// What a save costs: the warehouse record of a well-stocked workshop (a car of 40 parts and
// 1,000 stored parts over a few car models) serialised, written and flushed to the SQLite
// store, against a bare SQLite upsert and commit of the same bytes on an identically set-up
// database, so the difference is what our layer adds. Serialising and reading alone are
// measured beside them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/RecordStore.h"
#include "engine/storage/SqliteStore.h"
#include "rules/records/CarData.h"

namespace {

namespace fs = std::filesystem;

// The shape of the saved warehouse, built from the shared records.
struct StoredParts {
  std::string carId;
  std::vector<CarPartDataPtr> parts;
  template <class V>
  void Fields(V& v) {
    v("carId", carId);
    v("parts", parts);
  }
};

struct WarehouseShape {
  int32_t level = 3;
  int32_t money = 125000;
  int32_t premium = 40;
  CarDataPtr car;
  std::vector<std::shared_ptr<StoredParts>> carParts;
  std::vector<ToolDataPtr> tools;
  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("money", money);
    v("premium", premium);
    v("car", car);
    v("carParts", carParts);
    v("tools", tools);
  }
};

WarehouseShape MakeWarehouse() {
  WarehouseShape w;
  w.car = std::make_shared<CarData>();
  CarData& car = *w.car;
  car.id = "hatch";
  car.templateId = "hatch_sport";
  car.condition = 3;
  car.mileage = 184300;
  car.price = 2400;
  car.costs = 830;
  car.repairTime = 415;
  car.color = {0.8f, 0.1f, 0.12f, 1};
  car.windowsColor = {0.1f, 0.1f, 0.15f, 0.6f};
  car.wheelsColor = {0.3f, 0.3f, 0.3f, 1};
  car.clearence = 0.05f;
  for (int i = 0; i < 40; ++i)
    car.parts.push_back(std::make_shared<CarPartData>("part_" + std::to_string(i),
                                                      static_cast<float>(i % 17) / 17.0f));
  const char* models[] = {"hatch", "sedan", "pickup", "coupe", "van"};
  for (const char* model : models) {
    auto entry = std::make_shared<StoredParts>();
    entry->carId = model;
    for (int i = 0; i < 200; ++i)
      entry->parts.push_back(std::make_shared<CarPartData>(
          std::string(model) + "_part_" + std::to_string(i), static_cast<float>(i % 13) / 13.0f));
    w.carParts.push_back(entry);
  }
  for (const char* tool : {"wrench", "jack", "welder", "compressor", "paint_gun"})
    w.tools.push_back(std::make_shared<ToolData>(tool));
  return w;
}

// A fresh folder for one benchmark's database, removed afterwards.
struct BenchDir {
  fs::path path;
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "spanner-bench-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path = made;
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void BM_SerialiseWarehouse(benchmark::State& state) {
  WarehouseShape w = MakeWarehouse();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = engine::json::ToJson(w);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerialiseWarehouse);

void BM_ReadWarehouse(benchmark::State& state) {
  const std::string text = engine::json::ToJson(MakeWarehouse());
  for (auto _ : state) {
    WarehouseShape w;
    bool ok = engine::json::FromJson(text, w);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadWarehouse);

// The game's save: serialise + Set + Flush on our store.
void BM_SaveWarehouse(benchmark::State& state) {
  BenchDir dir;
  auto store = engine::SqliteStore::Open(dir.path / "save.db");
  if (!store->Ok()) return state.SkipWithError("store did not open");
  WarehouseShape w = MakeWarehouse();
  const int32_t money = w.money;
  int64_t n = 0;
  for (auto _ : state) {
    // Every save writes a changed record, as in play (SQLite skips rewriting equal bytes).
    w.money = money + static_cast<int32_t>(n++ & 1);
    if (!engine::SaveRecord(*store, "Warehouse", w)) return state.SkipWithError("save failed");
  }
  state.counters["bytes"] = static_cast<double>(engine::json::ToJson(w).size());
}
BENCHMARK(BM_SaveWarehouse)->Unit(benchmark::kMicrosecond);

// The same bytes written straight through SQLite: the floor our layer stands on.
void BM_RawSqliteUpsertCommit(benchmark::State& state) {
  BenchDir dir;
  const std::string file = (dir.path / "raw.db").string();
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return state.SkipWithError("open failed");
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
  // The two texts the save above alternates between.
  WarehouseShape w = MakeWarehouse();
  const std::string texts[2] = {engine::json::ToJson(w), (++w.money, engine::json::ToJson(w))};
  int64_t n = 0;
  for (auto _ : state) {
    const std::string& text = texts[n++ & 1];
    sqlite3_step(begin);
    sqlite3_reset(begin);
    sqlite3_bind_text(upsert, 1, "Warehouse", -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    int rc = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    if (sqlite3_step(commit) != SQLITE_DONE || rc != SQLITE_DONE) {
      state.SkipWithError("raw write failed");
      break;
    }
    sqlite3_reset(commit);
  }
  state.counters["bytes"] = static_cast<double>(texts[0].size());
  sqlite3_finalize(begin);
  sqlite3_finalize(upsert);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsertCommit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
