// What the in-house promotion video costs a frame, in one run under the same display:
//   RoomWithShell   the workshop room with the HUD, as the game shows it between videos;
//   PromoPlaying    the same scene while the promotion plays (its 3D set draws two cars into
//                   pictures on top of the room);
//   RemoteLogIdle   the remote logger's frame with an address but nothing to send.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench/bench_window_promo
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GameWindow.h"
#include "engine/storage/MemoryStore.h"
#include "rooms/ads/AdsController.h"
#include "rooms/promo/AdsScene.h"
#include "rooms/promo/PromoVideoScreen.h"
#include "rooms/services/RemoteLogger.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/text/Localization.h"

namespace {

struct World {
  engine::MemoryStore store;
  engine::Assets assets{SPANNER_DEFAULT_ASSET_DIR};
  engine::ManualClock clock;
  engine::RecordingDevice device;
  engine::Random random{7};
  engine::Platform platform;
  std::unique_ptr<engine::GameWindow> window;
  AdsScene ads;

  bool Open(std::string* error) {
    engine::Log::SetEcho(false);
    platform.store = &store;
    platform.assets = &assets;
    platform.clock = &clock;
    platform.device = &device;
    platform.random = &random;
    GameData::Init(platform);
    Localization::Init(assets, LanguageId::English);
    window = std::make_unique<engine::GameWindow>(platform, assets);
    if (!window->Open(engine::WindowOptions{}, false, error)) return false;
    window->Loop().Scenes().Register(0, "Bench", [this](engine::Scene& scene) {
      WorkshopRoom* room = WorkshopRoom::Build(scene.CreateNode("Workshop"), 1);
      if (auto variant = CarTemplates::GetItem(GameData::experience().config->defalutCarTemplate))
        room->ShowCar(variant->CreateCarData());
      BuildShell(scene);
      ads = BuildAds(scene);
    });
    window->Loop().Scenes().LoadNow(0);
    for (int i = 0; i < 10; ++i)
      window->Step(1.0f / 60);
    return true;
  }
  ~World() {
    window.reset();
    GameData::Reset();
    Localization::Reset();
  }
};

void RoomWithShell(benchmark::State& state) {
  World world;
  std::string error;
  if (!world.Open(&error)) return state.SkipWithError(error.c_str());
  for (auto _ : state)
    world.window->Step(1.0f / 60);
}
BENCHMARK(RoomWithShell)->Unit(benchmark::kMillisecond)->Iterations(300);

void PromoPlaying(benchmark::State& state) {
  World world;
  std::string error;
  if (!world.Open(&error)) return state.SkipWithError(error.c_str());
  world.ads.controller->loadingSeconds = 0;
  world.ads.controller->Show(AdPlacement::CarSale, {});
  world.window->Step(1.0f / 60);
  // 300 frames of 1/60 s stay inside the first scenes, where the 3D set draws.
  for (auto _ : state)
    world.window->Step(1.0f / 60);
  if (!world.ads.video->Playing()) state.SkipWithError("the video stopped");
}
BENCHMARK(PromoPlaying)->Unit(benchmark::kMillisecond)->Iterations(300);

void RemoteLogIdle(benchmark::State& state) {
  engine::FakeHttpClient http;
  engine::Platform platform;
  platform.http = &http;
  engine::Scene scene("Bench", engine::SceneServices{nullptr, nullptr, &platform, nullptr});
  auto* logger = scene.CreateNode("RemoteLogger")->AddComponent<RemoteLogger>();
  logger->url = "http://127.0.0.1:9/log";
  for (auto _ : state) {
    scene.GetTime().BeginFrame(1.0f / 60);
    scene.Update();
  }
}
BENCHMARK(RemoteLogIdle);

}  // namespace

BENCHMARK_MAIN();
