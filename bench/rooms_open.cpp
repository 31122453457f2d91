// Opening the garage and the museum, from the tap to the first frame of the room: the room's
// Show (the lots laid out, the cars built or taken from what is kept, the camera placed, the
// screen filled) and the loop's full frame with what the window's drawers walk (the main
// camera's render queue, the interface's draw list). The budget is 100 ms in the optimised
// build. Measured both ways a player meets it:
//   First  the first opening of a run: nothing built yet, not even the car models' meshes
//          (the scene is new each time and the mesh cache empty);
//   Again  an opening after the room was seen: the cars kept from before.
// The garage is a full top-level one (20 lots, 20 restored cars of every model) and a first
// one (5 lots, 3 cars); the museum has every variant of the shipped content. Paging to the
// next lot or variant is measured too: the car one tap away is built ahead.
#include <benchmark/benchmark.h>

#include <chrono>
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
#include "rooms/business/BusinessBuild.h"
#include "rooms/business/CarInfoScreen.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/business/MapController.h"
#include "rooms/garage/GarageBuild.h"
#include "rooms/garage/GarageController.h"
#include "rooms/museum/MuseumBuild.h"
#include "rooms/museum/MuseumController.h"
#include "rooms/services/IGameController.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/CarBuilder.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"

namespace {

using namespace engine;

// The game's room switch as the rooms use it: back from a room goes to the map.
struct Rooms : IGameController {
  MapController* map = nullptr;
  bool HasRoom(GameRoom room) const override { return room != GameRoom::Paintshop; }
  void ShowMap() override {
    if (map) map->Show();
  }
  void ShowWorkshop() override {}
  void ShowGarage() override {}
  void ShowPaintshop() override {}
  void ShowMuseum() override {}
  void ShowWarehouse() override {}
};

class World {
 public:
  World(int garageLevel, int cars) : garageLevel_(garageLevel), cars_(cars) {
    Log::SetEcho(false);
    ui.SetScreen({1920, 1080});
    loop = std::make_unique<FrameLoop>(&ui, &platform);
    loop->Scenes().Register(0, "Rooms", [this](Scene& scene) { Build(scene); });
    loop->SetDrawCallback([this] {
      Scene& scene = *loop->CurrentScene();
      if (Camera* camera = Camera::Main(scene)) queue.Collect(scene, *camera);
      drawList.Collect(ui);
      benchmark::DoNotOptimize(queue.Meshes().data());
      benchmark::DoNotOptimize(drawList.Items().data());
    });
    loop->Scenes().LoadNow(0);
    loop->Run(3, 1.0f / 60);
  }
  ~World() {
    loop.reset();
    GameData::Reset();
    CarTemplates::Reset();
  }
  void Frame() { loop->Frame(1.0f / 60); }

  MemoryStore store;
  Assets assets{SPANNER_DEFAULT_ASSET_DIR};
  ManualClock clock;
  RecordingDevice device;
  Random random{5};
  Platform platform{&store, &assets, &clock, &device, &random};
  UiSystem ui;
  std::unique_ptr<FrameLoop> loop;
  Rooms rooms;
  GarageController* garage = nullptr;
  MuseumController* museum = nullptr;
  RenderQueue queue;
  UiDrawList drawList;
  double garageBuildMs = 0;
  double museumBuildMs = 0;

 private:
  void Build(Scene& scene) {
    GameData::Init(platform);
    Localization::Init(assets, GameData::settings().Language());
    GameData::garage().data->level = garageLevel_;
    const std::vector<CarTemplatePtr> variants = CarTemplates::GetItems();
    for (int i = 0; i < cars_; ++i) {
      CarDataPtr car = variants[static_cast<size_t>(i) % variants.size()]->CreateCarData();
      car->repaired = true;
      GameData::garage().data->cars.push_back(car);
    }
    ShellOptions shellOptions;
    shellOptions.loadClips = false;
    Shell shell = BuildShell(scene, shellOptions);
    BusinessOptions businessOptions;
    businessOptions.loadClips = false;
    Business business = BuildBusiness(scene, shell, businessOptions);
    WorkshopBuildOptions workshopOptions;
    workshopOptions.loadClips = false;
    WorkshopController* workshop = BuildWorkshop(scene, shell, workshopOptions);
    workshop->carInfoScreen = business.carInfoScreen;
    workshop->carSaleScreen = business.carSaleScreen;
    const auto started = std::chrono::steady_clock::now();
    garage = BuildGarage(scene, shell, business);
    const auto built = std::chrono::steady_clock::now();
    museum = BuildMuseum(scene, shell);
    garageBuildMs = std::chrono::duration<double, std::milli>(built - started).count();
    museumBuildMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - built).count();
    rooms.map = business.mapController;
    workshop->Init(&rooms);
    garage->Init(&rooms);
    business.mapController->Init(&rooms);
    museum->Init(&rooms);
  }

  int garageLevel_;
  int cars_;
};

void OpenGarageFirst(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Nothing of the cars built yet either: their models' meshes are made on first use.
    CarBuilder::ClearCache();
    auto world =
        std::make_unique<World>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.ResumeTiming();
    world->garage->Show();
    world->Frame();
    state.PauseTiming();
    benchmark::DoNotOptimize(world->garage->GetCar());
    state.counters["lots"] = world->garage->Lots();
    state.counters["meshes"] = static_cast<double>(world->queue.Meshes().size());
    world.reset();  // the world goes while the clock is stopped
    state.ResumeTiming();
  }
}
BENCHMARK(OpenGarageFirst)
    ->Args({0, 3})
    ->Args({3, 20})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void OpenGarageAgain(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  world.garage->Show();
  world.loop->Run(10, 1.0f / 60);
  for (auto _ : state) {
    state.PauseTiming();
    world.garage->Close();
    world.Frame();
    state.ResumeTiming();
    world.garage->Show();
    world.Frame();
  }
  state.counters["meshes"] = static_cast<double>(world.queue.Meshes().size());
}
BENCHMARK(OpenGarageAgain)->Args({0, 3})->Args({3, 20})->Unit(benchmark::kMillisecond);

// The next lot's tap: the glide starts to a car built ahead.
void GarageNextLot(benchmark::State& state) {
  World world(3, 20);
  world.garage->Show();
  world.loop->Run(5, 1.0f / 60);
  for (auto _ : state) {
    state.PauseTiming();
    if (!world.garage->NextAvailable()) {
      world.garage->Close();
      world.garage->Show();
    }
    world.loop->Run(3, 1.0f / 60);
    state.ResumeTiming();
    world.garage->NextCar();
    world.Frame();
  }
}
BENCHMARK(GarageNextLot)->Iterations(15)->Unit(benchmark::kMillisecond);

void OpenMuseumFirst(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CarBuilder::ClearCache();
    auto world = std::make_unique<World>(0, 0);
    state.ResumeTiming();
    world->museum->Show();
    world->Frame();
    state.PauseTiming();
    benchmark::DoNotOptimize(world->museum->GetCar());
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenMuseumFirst)->Iterations(5)->Unit(benchmark::kMillisecond);

void OpenMuseumAgain(benchmark::State& state) {
  World world(0, 0);
  world.museum->Show();
  world.loop->Run(20, 1.0f / 60);
  for (auto _ : state) {
    state.PauseTiming();
    world.museum->Close();
    world.Frame();
    state.ResumeTiming();
    world.museum->Show();
    world.Frame();
  }
  state.counters["kept"] = static_cast<double>(world.museum->KeptCars());
}
BENCHMARK(OpenMuseumAgain)->Unit(benchmark::kMillisecond);

// The next variant's tap: built ahead while the one before showed.
void MuseumNextVariant(benchmark::State& state) {
  World world(0, 0);
  world.museum->Show();
  world.loop->Run(5, 1.0f / 60);
  for (auto _ : state) {
    state.PauseTiming();
    if (!world.museum->NextCarModAvailable()) {
      if (world.museum->NextCarAvailable())
        world.museum->NextCar();
      else
        world.museum->Show();
    }
    world.loop->Run(3, 1.0f / 60);
    state.ResumeTiming();
    world.museum->NextCarMod();
    world.Frame();
  }
}
BENCHMARK(MuseumNextVariant)->Iterations(6)->Unit(benchmark::kMillisecond);

// What the rooms add to the start-up: the scene with the shell, the map, the workshop, the
// garage (built for its level, every lot decorated) and the museum, built and run for its
// first frame.
void BuildAllRooms(benchmark::State& state) {
  for (auto _ : state) {
    World world(static_cast<int>(state.range(0)), 0);
    benchmark::DoNotOptimize(world.garage);
    state.counters["garageMs"] = world.garageBuildMs;
    state.counters["museumMs"] = world.museumBuildMs;
  }
}
BENCHMARK(BuildAllRooms)->Arg(0)->Arg(3)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
