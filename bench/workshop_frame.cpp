// One frame of the workshop as the player sees it most: a 79-part car in the part-group view,
// the repair screen open with a full page of eight cards, the HUD. A frame is the loop's full
// frame plus what the window's drawers walk: the main camera's render queue and the
// interface's draw list (as in engine_frame, so the two read side by side).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/frame/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "rooms/services/IGameController.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"

namespace {

using namespace engine;

struct NoRooms : IGameController {
  bool HasRoom(GameRoom) const override { return false; }
  void ShowMap() override {}
  void ShowWorkshop() override {}
  void ShowGarage() override {}
  void ShowPaintshop() override {}
  void ShowMuseum() override {}
  void ShowWarehouse() override {}
};

void BM_WorkshopFrame(benchmark::State& state) {
  Log::SetEcho(false);
  MemoryStore store;
  Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  ManualClock clock;
  RecordingDevice device;
  Random random(5);
  Platform platform{&store, &assets, &clock, &device, &random};
  UiSystem ui;
  ui.SetScreen({1920, 1080});
  FrameLoop loop(&ui, &platform);
  NoRooms rooms;
  WorkshopController* workshop = nullptr;
  loop.Scenes().Register(0, "Workshop", [&](Scene& scene) {
    GameData::Init(platform);
    Localization::Init(assets, GameData::settings().Language());
    // A worn car with the body parts of a full page of cards lying in the warehouse.
    CarDataPtr car = CarTemplates::GetItem("larkspurFactory")->CreateCarData();
    for (const CarPartDataPtr& p : car->parts)
      p->SetDamage(0.35f);
    GameData::TryPurchaseCar(car, Money::Cash(0));
    const char* off[] = {"mirrorL", "mirrorR",    "plateF",     "plateR",
                         "grille",  "headlightL", "headlightR", "taillightL"};
    for (const char* id : off)
      for (const CarPartDataPtr& p : car->parts)
        if (p->id == id) {
          GameData::DetachPart(p);
          break;
        }
    ShellOptions shellOptions;
    shellOptions.loadClips = false;
    Shell shell = BuildShell(scene, shellOptions);
    WorkshopBuildOptions options;
    options.loadClips = false;
    workshop = BuildWorkshop(scene, shell, options);
    workshop->Init(&rooms);
    workshop->Show();
    workshop->ShowCarRepair();
  });
  loop.Scenes().LoadNow(0);
  RenderQueue queue;
  UiDrawList drawList;
  loop.SetDrawCallback([&] {
    Scene& scene = *loop.CurrentScene();
    queue.Collect(scene, *Camera::Main(scene));
    drawList.Collect(ui);
    benchmark::DoNotOptimize(queue.Meshes().data());
    benchmark::DoNotOptimize(drawList.Items().data());
  });
  // Warm up: starts, first layout, the cards filled, the camera placed.
  for (int i = 0; i < 10; ++i)
    loop.Frame(1.0f / 60);
  int frame = 0;
  for (auto _ : state) {
    // A finger turns the camera now and then, as a player would.
    if (frame % 100 == 0) ui.Queue(UiSystem::PointerAction::Down, 1, {1400, 500});
    if (frame % 100 > 0 && frame % 100 < 30)
      ui.Queue(UiSystem::PointerAction::Move, 1, {1400.0f + 8 * (frame % 100), 500});
    if (frame % 100 == 30) ui.Queue(UiSystem::PointerAction::Up, 1, {1640, 500});
    loop.Frame(1.0f / 60);
    ++frame;
  }
  state.counters["parts"] =
      workshop && workshop->GetCar() ? static_cast<double>(workshop->GetCar()->Parts().size()) : 0;
  state.counters["cards"] = static_cast<double>(workshop ? workshop->GetParts().size() : 0);
  state.counters["meshes"] = static_cast<double>(queue.Meshes().size());
  state.counters["uiDraws"] = static_cast<double>(drawList.Items().size());
  GameData::Reset();
  CarTemplates::Reset();
}
BENCHMARK(BM_WorkshopFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
