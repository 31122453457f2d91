// The shop's work on the frame path and on every tap: a frame with the catalogue open over the
// engine group, a frame while the ride-height slider is dragged (every part and the shadow
// move), the catalogue's grouping at a car change, a group tab of the catalogue, and a group
// of the diagnosis's list. A frame is the loop's full frame plus the interface's draw list and
// the main camera's render queue, as in workshop_frame.
#include <benchmark/benchmark.h>

#include <functional>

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
#include "rooms/shop/CarConditionScreen.h"
#include "rooms/shop/CatalogueScreen.h"
#include "rooms/shop/ShopBuild.h"
#include "rooms/shop/TuningModeSuspension.h"
#include "rooms/shop/TuningScreen.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Tools.h"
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

// The main scene's workshop and shop on a worn, diagnosed larkspur (two of its variants
// unlocked), four levels on.
struct World {
  MemoryStore store;
  Assets assets{SPANNER_DEFAULT_ASSET_DIR};
  ManualClock clock;
  RecordingDevice device;
  Random random{5};
  Platform platform{&store, &assets, &clock, &device, &random};
  UiSystem ui;
  FrameLoop loop{&ui, &platform};
  NoRooms rooms;
  WorkshopController* workshop = nullptr;
  Shop shop;
  RenderQueue queue;
  UiDrawList drawList;

  explicit World(const std::function<void(World&)>& open) {
    Log::SetEcho(false);
    ui.SetScreen({1920, 1080});
    loop.Scenes().Register(0, "Workshop", [this, open](Scene& scene) {
      GameData::Init(platform);
      Localization::Init(assets, GameData::settings().Language());
      CarDataPtr car = CarTemplates::GetItem("larkspurFactory")->CreateCarData();
      for (const CarPartDataPtr& p : car->parts)
        p->SetDamage(0.35f);
      car->diagnosed = true;
      GameData::TryPurchaseCar(car, Money::Cash(0));
      for (int i = 0; i < 4; ++i)
        GameData::Levelup(Money::Cash(0), Money::Premium(0));
      GameData::UnlockCarTemplate("larkspurFactory");
      GameData::UnlockCarTemplate("larkspurTouring");
      ShellOptions shellOptions;
      shellOptions.loadClips = false;
      Shell shell = BuildShell(scene, shellOptions);
      WorkshopBuildOptions options;
      options.loadClips = false;
      workshop = BuildWorkshop(scene, shell, options);
      ShopBuildOptions shopOptions;
      shopOptions.loadClips = false;
      shop = BuildShop(scene, shell, workshop, shopOptions);
      workshop->Init(&rooms);
      workshop->Show();
      open(*this);
    });
    loop.Scenes().LoadNow(0);
    loop.SetDrawCallback([this] {
      Scene& scene = *loop.CurrentScene();
      queue.Collect(scene, *Camera::Main(scene));
      drawList.Collect(ui);
      benchmark::DoNotOptimize(queue.Meshes().data());
      benchmark::DoNotOptimize(drawList.Items().data());
    });
    for (int i = 0; i < 10; ++i)
      loop.Frame(1.0f / 60);
  }
  ~World() {
    GameData::Reset();
    CarTemplates::Reset();
    Tools::Reset();
  }
};

void OpenCatalogue(World& w) {
  w.workshop->ShowCarRepair();
  w.workshop->SetViewModeIndex(2);
  w.workshop->ShowCatalogue();
}

void BM_FrameWithTheCatalogueOpen(benchmark::State& state) {
  World w(OpenCatalogue);
  for (auto _ : state)
    w.loop.Frame(1.0f / 60);
  state.counters["entries"] =
      static_cast<double>(w.shop.catalogue->Items(CarPart::Type::Engine).size());
  state.counters["uiDraws"] = static_cast<double>(w.drawList.Items().size());
}
BENCHMARK(BM_FrameWithTheCatalogueOpen)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileTheHeightSliderIsDragged(benchmark::State& state) {
  World w([](World& world) { world.workshop->ShowCarTuning(); });
  auto* suspension = static_cast<TuningModeSuspension*>(w.shop.tuning->modes[0]);
  int frame = 0;
  for (auto _ : state) {
    // Up and down the whole range, a step a frame, as a finger sweeping the slider.
    const float t = static_cast<float>(frame % 60) / 59.0f;
    suspension->bar->SetValue(-0.05f + 0.13f * (frame / 60 % 2 ? 1 - t : t));
    w.loop.Frame(1.0f / 60);
    ++frame;
  }
  state.counters["parts"] = static_cast<double>(w.workshop->GetCar()->Parts().size());
}
BENCHMARK(BM_FrameWhileTheHeightSliderIsDragged)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_CatalogueGroupingAtACarChange(benchmark::State& state) {
  World w([](World&) {});
  for (auto _ : state)
    w.shop.catalogue->Setup(w.workshop->Logic()->GetCatalogueItems());
  state.counters["items"] = static_cast<double>(w.workshop->Logic()->GetCatalogueItems().size());
}
BENCHMARK(BM_CatalogueGroupingAtACarChange)->Unit(benchmark::kMicrosecond);

void BM_CatalogueGroupTab(benchmark::State& state) {
  World w(OpenCatalogue);
  int32_t group = 2;
  for (auto _ : state) {
    group = (group + 1) % 3;
    w.shop.catalogue->CategoryClicked(group);
  }
}
BENCHMARK(BM_CatalogueGroupTab)->Unit(benchmark::kMicrosecond);

void BM_DiagnosisGroupTab(benchmark::State& state) {
  World w([](World& world) { world.workshop->ShowCarCondition(); });
  int32_t group = 0;
  for (auto _ : state) {
    group = (group + 1) % 3;
    w.shop.diagnosis->CategoryClicked(group);
  }
}
BENCHMARK(BM_DiagnosisGroupTab)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
