// Switching rooms: from the tap on the workshop's paintshop or warehouse button to the end of
// the first frame that shows the new room (the frame loop's full frame with the main camera's
// render queue and the interface's draw list, as in workshop_frame), and from the room's close
// button back to the workshop. The target is 100 ms in the release build. Each room's 3D scene
// is built on its first opening and kept; opening the paintshop builds the workshop's car in
// it. Measured both ways a player meets it:
//   First  the first opening of a run: the room not built yet (a new scene each time);
//   Open   an opening after the room was seen.
//
// The main scene as the game builds it for a player who has reached the paintshop: the shell,
// the workshop with a 79-part car, the paintshop and the warehouse browser with 40 stored parts
// of two models.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/PlayTargets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "rooms/paintshop/Paintshop.h"
#include "rooms/paintshop/PaintshopController.h"
#include "rooms/services/IGameController.h"
#include "rooms/ui/Shell.h"
#include "rooms/warehouse/Warehouse.h"
#include "rooms/warehouse/WarehouseController.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Paintshop.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"

namespace {

using namespace engine;

// The game controller's part that passes between the rooms.
struct Rooms : IGameController {
  WorkshopController* workshop = nullptr;
  PaintshopController* paintshop = nullptr;
  WarehouseController* warehouse = nullptr;
  bool HasRoom(GameRoom room) const override {
    return room == GameRoom::Workshop || room == GameRoom::Paintshop || room == GameRoom::Warehouse;
  }
  void ShowMap() override {}
  void ShowWorkshop() override { workshop->Show(); }
  void ShowGarage() override {}
  void ShowPaintshop() override { paintshop->Show(); }
  void ShowMuseum() override {}
  void ShowWarehouse() override { warehouse->Show(); }
};

class Game {
 public:
  Game()
      : assets_(SPANNER_DEFAULT_ASSET_DIR),
        platform_{&store_, &assets_, &clock_, &device_, &random_},
        loop_(&ui_, &platform_) {
    Log::SetEcho(false);
    ui_.SetScreen({1920, 1080});
    loop_.Scenes().Register(0, "Main", [this](Scene& scene) { Build(scene); });
    loop_.Scenes().LoadNow(0);
    loop_.SetDrawCallback([this] {
      Scene& scene = *loop_.CurrentScene();
      queue_.Collect(scene, *Camera::Main(scene));
      drawList_.Collect(ui_);
      benchmark::DoNotOptimize(queue_.Meshes().data());
      benchmark::DoNotOptimize(drawList_.Items().data());
    });
    for (int i = 0; i < 10; ++i)
      loop_.Frame(1.0f / 60);
  }
  ~Game() {
    GameData::Reset();
    CarTemplates::Reset();
  }

  // A tap on the widget of that name, then the frame that answers it.
  bool Tap(const char* name) {
    auto point = play::FindPoint(ui_, name);
    if (!point) return false;
    ui_.Queue(UiSystem::PointerAction::Down, 0, *point);
    ui_.Queue(UiSystem::PointerAction::Up, 0, *point);
    loop_.Frame(1.0f / 60);
    return true;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      loop_.Frame(1.0f / 60);
  }
  const Rooms& GetRooms() const { return rooms_; }
  double BuildMs() const { return buildMs_; }
  size_t Meshes() const { return queue_.Meshes().size(); }

 private:
  void Build(Scene& scene) {
    GameData::Init(platform_);
    Localization::Init(assets_, GameData::settings().Language());
    for (int i = 0; i < GameData::paintshop().UnlockLevel(); ++i)
      GameData::Levelup(Money::Cash(0), Money::Premium(0));
    CarDataPtr car = CarTemplates::GetItem("larkspurFactory")->CreateCarData();
    GameData::TryPurchaseCar(car, Money::Cash(0));
    Warehouse& warehouse = GameData::warehouse();
    const char* ids[] = {"hood",    "doorFL", "doorFR",  "battery", "wheelFL",
                         "bumperF", "grille", "mirrorL", "roof",    "fenderFL"};
    for (int i = 0; i < 40; ++i)
      warehouse.AddPart(
          i % 2 ? "minnow" : "bramble",
          std::make_shared<CarPartData>(ids[i % 10], 0.1f * static_cast<float>(i % 9)));
    ShellOptions shellOptions;
    shellOptions.loadClips = false;
    Shell shell = BuildShell(scene, shellOptions);
    WorkshopBuildOptions options;
    options.loadClips = false;
    rooms_.workshop = BuildWorkshop(scene, shell, options);
    // What the two rooms add to the start-up: their controllers and screens (the rooms
    // themselves wait for their first opening).
    const auto start = std::chrono::steady_clock::now();
    rooms_.paintshop = BuildPaintshop(scene, shell).controller;
    rooms_.warehouse = BuildWarehouse(scene, shell).controller;
    buildMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rooms_.workshop->Init(&rooms_);
    rooms_.paintshop->Init(&rooms_);
    rooms_.warehouse->Init(&rooms_);
    rooms_.workshop->Show();
  }

  MemoryStore store_;
  Assets assets_;
  ManualClock clock_;
  RecordingDevice device_;
  Random random_{5};
  Platform platform_;
  UiSystem ui_;
  FrameLoop loop_;
  Rooms rooms_;
  RenderQueue queue_;
  UiDrawList drawList_;
  double buildMs_ = 0;
};

// Tap to the first frame of the room once it was opened before; the way back is untimed.
void Open(benchmark::State& state, const char* button, const char* close,
          bool (*open)(const Rooms&)) {
  Game game;
  game.Tap(button);
  game.Frames(2);
  game.Tap(close);
  game.Frames(2);
  for (auto _ : state) {
    if (!game.Tap(button) || !open(game.GetRooms())) {
      state.SkipWithError("the room did not open");
      break;
    }
    state.PauseTiming();
    // What the room's first frame drew, and what building both rooms took at start-up.
    state.counters["meshes"] = static_cast<double>(game.Meshes());
    state.counters["buildRoomsMs"] = game.BuildMs();
    game.Tap(close);
    game.Frames(2);
    state.ResumeTiming();
  }
}

// Tap to the first frame of the room on a new scene: the room is built on the way; the scene
// is made and dropped while the clock is stopped.
void OpenFirst(benchmark::State& state, const char* button, bool (*open)(const Rooms&)) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>();
    state.ResumeTiming();
    if (!game->Tap(button) || !open(game->GetRooms())) {
      state.SkipWithError("the room did not open");
      break;
    }
    state.PauseTiming();
    state.counters["meshes"] = static_cast<double>(game->Meshes());
    game.reset();
    state.ResumeTiming();
  }
}

// The room's close button to the first frame of the workshop; the way in is untimed.
void Back(benchmark::State& state, const char* button, const char* close) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    game.Tap(button);
    game.Frames(2);
    state.ResumeTiming();
    if (!game.Tap(close) || !game.GetRooms().workshop->Shown()) {
      state.SkipWithError("the workshop did not open");
      break;
    }
  }
}

void BM_OpenPaintshop(benchmark::State& state) {
  Open(state, "PaintshopButton", "PaintshopClose",
       [](const Rooms& r) { return r.paintshop->Open(); });
}
void BM_OpenWarehouse(benchmark::State& state) {
  Open(state, "WarehouseButton", "WarehouseClose",
       [](const Rooms& r) { return r.warehouse->Open(); });
}
void BM_BackFromPaintshop(benchmark::State& state) {
  Back(state, "PaintshopButton", "PaintshopClose");
}
void BM_BackFromWarehouse(benchmark::State& state) {
  Back(state, "WarehouseButton", "WarehouseClose");
}
void BM_OpenPaintshopFirst(benchmark::State& state) {
  OpenFirst(state, "PaintshopButton", [](const Rooms& r) { return r.paintshop->Open(); });
}
void BM_OpenWarehouseFirst(benchmark::State& state) {
  OpenFirst(state, "WarehouseButton", [](const Rooms& r) { return r.warehouse->Open(); });
}
BENCHMARK(BM_OpenPaintshopFirst)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWarehouseFirst)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPaintshop)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWarehouse)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackFromPaintshop)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackFromWarehouse)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
