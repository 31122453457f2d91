// The game's real main scene without a window: the boot scene loads it on a fresh save (for
// the workshop, one with the starting car in it), the player presses Start, and each frame is the
// whole logic and interface build (updates, fixed steps, sequences, layout) plus what the window's
// drawers walk (the render queue of each camera and the interface's draw list). Counters: heap
// allocations and bytes per frame, counted by this program's operator new, so any allocation in our
// frame shows up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "StartingCar.h"
#include "app/SceneController.h"
#include "app/Scenes.h"
#include "app/TitleScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/frame/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "rooms/orders/TutorialPointerScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rules/facade/GameData.h"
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

using namespace engine;

// The game as the app runs it, headless: a memory store, the shipped assets, a seeded random
// source, the frame loop's own clock.
struct HeadlessGame {
  MemoryStore store;
  Assets assets{SPANNER_DEFAULT_ASSET_DIR};
  Random random{1};
  RecordingDevice device;
  Platform platform{&store, &assets, nullptr, &device, &random};
  UiSystem ui;
  FrameLoop loop{&ui, &platform};
  RenderQueue queue;
  UiDrawList drawList;
  std::vector<Camera*> cameras;

  explicit HeadlessGame(glm::vec2 screen, bool withCar = false) {
    Log::SetEcho(false);
    if (withCar) PutStartingCar(store, assets);
    ui.SetScreen(screen);
    platform.clock = &loop.GetTime();
    Localization::SetAssets(&assets);
    RegisterScenes(loop.Scenes());
    SceneController::SetLoader(&loop.Scenes());
    loop.SetDrawCallback([this] {
      engine::Scene& scene = *loop.CurrentScene();
      RenderQueue::Cameras(scene, cameras);
      for (const Camera* camera : cameras)
        queue.Collect(scene, *camera);
      drawList.Collect(ui);
      benchmark::DoNotOptimize(queue.Meshes().data());
      benchmark::DoNotOptimize(drawList.Items().data());
    });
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
    loop.Run(240, 1.0f / 60);  // the title fades, the room settles
    return true;
  }
};

void Measure(benchmark::State& state, HeadlessGame& game) {
  const long allocationsBefore = allocations.load();
  const long bytesBefore = allocatedBytes.load();
  for (auto _ : state)
    game.loop.Frame(1.0f / 60);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] =
      static_cast<double>(allocations.load() - allocationsBefore) / frames;
  state.counters["bytes/frame"] = static_cast<double>(allocatedBytes.load() - bytesBefore) / frames;
  state.counters["meshes"] = static_cast<double>(game.queue.Meshes().size());
  state.counters["ui draws"] = static_cast<double>(game.drawList.Items().size());
}

void BM_MainSceneTitle(benchmark::State& state) {
  HeadlessGame game({1280, 720});
  game.loop.Run(120, 1.0f / 60);
  Measure(state, game);
}
BENCHMARK(BM_MainSceneTitle)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_MainSceneWorkshop(benchmark::State& state) {
  HeadlessGame game({1280, 720}, true);
  if (!game.Start()) {
    state.SkipWithError("no title screen to start from");
    return;
  }
  Measure(state, game);
}
BENCHMARK(BM_MainSceneWorkshop)->Iterations(600)->Unit(benchmark::kMicrosecond);

// A new game's first minute: the guide's welcome closed, its pointer over the orders button,
// following the button's rectangle every frame.
void BM_MainSceneTutorialPointer(benchmark::State& state) {
  HeadlessGame game({1280, 720});
  if (!game.Start()) {
    state.SkipWithError("no title screen to start from");
    return;
  }
  engine::Scene* scene = game.loop.CurrentScene();
  auto* welcome = scene->FindNode("TutorialInfoScreen")->GetComponent<InfoScreen>();
  auto* pointer = scene->FindNode("TutorialPointerScreen")->GetComponent<TutorialPointerScreen>();
  welcome->OkButtonClicked();
  game.loop.Run(30, 1.0f / 60);
  if (!pointer->Visible()) {
    state.SkipWithError("the guide's pointer did not show");
    return;
  }
  Measure(state, game);
}
BENCHMARK(BM_MainSceneTutorialPointer)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
