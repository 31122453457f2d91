// The orders' costs with the shipped content. The day's refill of client jobs: the offers
// generated (three cars of the unlocked variants), and the whole refill through GameData with
// its save on the real SQLite store. A story mission's start and a job's acceptance through
// GameData on SQLite, with none and with 1,000 parts of the car's model in the warehouse (the
// mission's start keeps a copy of them for a cancel). Then one frame of the game's real main
// scene, headless, in the workshop with a client job running (its countdown bar, the order
// button's "?") beside the very same car as the player's own; heap allocations and bytes per
// frame are counted by this program's operator new, so any allocation the orders add to a frame
// shows up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/SceneController.h"
#include "app/Scenes.h"
#include "app/TitleScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/frame/FrameLoop.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/UiSystem.h"
#include "rooms/orders/JobProgressView.h"
#include "rules/business/JobData.h"
#include "rules/business/Jobs.h"
#include "rules/business/JobsConfig.h"
#include "rules/business/Mission.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/services/TutorialConfig.h"
#include "rules/text/Localization.h"

namespace {
std::atomic<long> allocations{0};
std::atomic<long> allocatedBytes{0};
}  // namespace

// This program's own allocator: malloc and free, counted. (GCC cannot see that the delete
// below belongs to this new, and would warn that free meets memory from new.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  allocatedBytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// A player at level 8 with every hint seen, on day 20: jobs are offered, the guide is quiet.
void PutCareer(engine::KeyValueStore& store, engine::Assets& assets) {
  store.Set("Experience", R"({"level":7,"exp":3000,"unlockedCarTemplates":)"
                          R"(["minnowFactory","minnowSport","larkspurFactory","brambleFactory"],)"
                          R"("repairedCars":[]})");
  store.Set("Progress", R"({"day":20,"time":60,"stats":[]})");
  nlohmann::json steps = nlohmann::json::array();
  if (auto config = TutorialConfig::Find(assets))
    for (const TutorialStep& step : config->steps)
      steps.push_back(step.name);
  store.Set("Tutorial", nlohmann::json{{"tutorialSteps", steps}}.dump());
  store.Flush();
}

class TempStore {
 public:
  TempStore() {
    path_ = std::filesystem::temp_directory_path() /
            ("spanner-bench-orders-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    store = engine::SqliteStore::Open(path_ / "save.db");
  }
  ~TempStore() {
    GameData::Reset();
    CarTemplates::Reset();
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::unique_ptr<engine::SqliteStore> store;

 private:
  std::filesystem::path path_;
};

// The career on the real store, with `stored` parts of the car model `carId` in the warehouse.
struct Career {
  TempStore temp;
  engine::Assets assets{SPANNER_DEFAULT_ASSET_DIR};
  engine::RecordingDevice device;
  engine::Random random{5};

  bool Start(const std::string& carId, int stored) {
    engine::Log::SetEcho(false);
    if (!temp.store || !temp.store->Ok()) return false;
    PutCareer(*temp.store, assets);
    engine::Platform platform;
    platform.store = temp.store.get();
    platform.assets = &assets;
    platform.device = &device;
    platform.random = &random;
    GameData::Init(platform);
    std::vector<CarPartDataPtr> parts;
    for (int i = 0; i < stored; ++i)
      parts.push_back(std::make_shared<CarPartData>(i % 2 ? "wheelFL" : "battery", 0.4f));
    if (!parts.empty()) GameData::warehouse().AddParts(carId, parts);
    return true;
  }
};

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void BM_CreateJobs(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::Random random(5);
  CarTemplates::Init(&assets);
  const std::vector<std::string> unlocked = {"minnowFactory", "minnowSport", "larkspurFactory",
                                             "brambleFactory"};
  auto config = JobsConfig::Find(assets);
  for (auto _ : state) {
    std::vector<JobDataPtr> jobs = config->CreateJobs(unlocked, assets, random);
    benchmark::DoNotOptimize(jobs.data());
  }
  CarTemplates::Reset();
}
BENCHMARK(BM_CreateJobs)->Unit(benchmark::kMicrosecond);

// The refill at the day change: the offers made and saved in one commit.
void BM_FillJobsSqlite(benchmark::State& state) {
  Career career;
  if (!career.Start("minnow", 0)) return state.SkipWithError("could not open the store");
  const int commitsBefore = career.temp.store->CommitCount();
  for (auto _ : state)
    GameData::FillJobs();
  state.counters["commits/op"] =
      static_cast<double>(career.temp.store->CommitCount() - commitsBefore) /
      static_cast<double>(state.iterations());
  state.counters["offers"] = static_cast<double>(GameData::jobs().Items().size());
  state.counters["record bytes"] =
      static_cast<double>(career.temp.store->Get(Jobs::KEY).value_or(std::string()).size());
}
BENCHMARK(BM_FillJobsSqlite)->Unit(benchmark::kMicrosecond);

// The first story order taken: its car delivered into the workshop, the cash and the stored
// parts of the model remembered; given up again (untimed) before the next.
void BM_MissionStartSqlite(benchmark::State& state) {
  Career career;
  if (!career.Start("minnow", static_cast<int>(state.range(0))))
    return state.SkipWithError("could not open the store");
  MissionPtr mission = GameData::missions().Mission();
  if (!mission) return state.SkipWithError("no story mission");
  for (auto _ : state) {
    CarDataPtr car = mission->CreateCarData(career.assets, career.random);
    const auto from = std::chrono::steady_clock::now();
    GameData::MissionStart(car);
    state.SetIterationTime(Seconds(from));
    GameData::MissionCancel();
  }
  state.counters["record bytes"] =
      static_cast<double>(career.temp.store->Get(Missions::KEY).value_or(std::string()).size());
}
BENCHMARK(BM_MissionStartSqlite)->Arg(0)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A client job accepted from today's offers: the job in progress and its car in the workshop;
// given up again (untimed) before the next.
void BM_JobAcceptSqlite(benchmark::State& state) {
  Career career;
  if (!career.Start("minnow", 0)) return state.SkipWithError("could not open the store");
  GameData::FillJobs();
  if (GameData::jobs().Items().empty()) return state.SkipWithError("no job offered");
  JobDataPtr job = GameData::jobs().Items().front();
  if (state.range(0) > 0) {
    std::vector<CarPartDataPtr> parts;
    for (int64_t i = 0; i < state.range(0); ++i)
      parts.push_back(std::make_shared<CarPartData>("battery", 0.4f));
    GameData::warehouse().AddParts(job->carData->id, parts);
  }
  for (auto _ : state) {
    const auto from = std::chrono::steady_clock::now();
    GameData::JobAccept(job);
    state.SetIterationTime(Seconds(from));
    GameData::JobReject();
  }
  state.counters["record bytes"] =
      static_cast<double>(career.temp.store->Get(Warehouse::KEY).value_or(std::string()).size());
}
BENCHMARK(BM_JobAcceptSqlite)->Arg(0)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The game as the app runs it, headless, on the career above: a memory store, the shipped
// assets, a seeded random source, the frame loop's own clock. Start goes through the title
// into the workshop.
struct HeadlessGame {
  engine::MemoryStore store;
  engine::Assets assets{SPANNER_DEFAULT_ASSET_DIR};
  engine::Random random{5};
  engine::RecordingDevice device;
  engine::Platform platform{&store, &assets, nullptr, &device, &random};
  engine::UiSystem ui;
  engine::FrameLoop loop{&ui, &platform};

  HeadlessGame() {
    engine::Log::SetEcho(false);
    PutCareer(store, assets);
    ui.SetScreen({1280, 720});
    platform.clock = &loop.GetTime();
    Localization::SetAssets(&assets);
    RegisterScenes(loop.Scenes());
    SceneController::SetLoader(&loop.Scenes());
    loop.Scenes().LoadNow(static_cast<int>(::Scene::Boot));
    loop.Run(3, 1.0f / 60);
  }
  ~HeadlessGame() {
    SceneController::SetLoader(nullptr);
    GameData::Reset();
    Localization::Reset();
  }
  bool Start() {
    engine::Scene* scene = loop.CurrentScene();
    auto* title = scene ? scene->FindComponent<TitleScreen>() : nullptr;
    if (!title) return false;
    title->StartClicked();
    loop.Run(240, 1.0f / 60);
    return true;
  }
};

// The workshop with the first of today's offers: taken as a job, or the same car bought as
// the player's own. False when the scene or the offer is not there.
bool WorkshopWith(HeadlessGame& game, bool job) {
  if (!game.Start()) return false;
  GameData::FillJobs();
  if (GameData::jobs().Items().empty()) return false;
  JobDataPtr offer = GameData::jobs().Items().front();
  if (job)
    GameData::JobAccept(offer);
  else if (!GameData::TryPurchaseCar(offer->carData, Money::Cash(0)))
    return false;
  // The car is built and the camera settles on it.
  game.loop.Run(240, 1.0f / 60);
  return true;
}

void MeasureFrames(benchmark::State& state, HeadlessGame& game) {
  const long allocationsBefore = allocations.load();
  const long bytesBefore = allocatedBytes.load();
  for (auto _ : state)
    game.loop.Frame(1.0f / 60);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] =
      static_cast<double>(allocations.load() - allocationsBefore) / frames;
  state.counters["bytes/frame"] = static_cast<double>(allocatedBytes.load() - bytesBefore) / frames;
}

void BM_WorkshopFrameOwnCar(benchmark::State& state) {
  HeadlessGame game;
  if (!WorkshopWith(game, false)) return state.SkipWithError("no workshop with the car");
  MeasureFrames(state, game);
}
BENCHMARK(BM_WorkshopFrameOwnCar)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_WorkshopFrameJob(benchmark::State& state) {
  HeadlessGame game;
  if (!WorkshopWith(game, true)) return state.SkipWithError("no workshop with the job");
  auto* bar = game.loop.CurrentScene()->FindComponent<JobProgressView>();
  if (!bar || !bar->Shown()) return state.SkipWithError("the job's countdown does not show");
  MeasureFrames(state, game);
}
BENCHMARK(BM_WorkshopFrameJob)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
