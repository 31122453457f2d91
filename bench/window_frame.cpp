// The game in a real window against a bare one, under the same display (run under Xvfb, as
// bench/run.sh does):
//   BareWindow          a window that only clears and swaps: what the platform costs by itself;
//   Workshop/<quality>  the real main scene after Start, in this process, at fixed 60 Hz steps,
//                       at low, high and automatic quality;
//   Startup             the game binary from its start to its first drawn frame, several runs
//                       on a fresh save;
//   PeakMemory/<w>/<h>  the game binary's peak memory in the workshop at that window size.
// In the workshop the starting car stands as the first order leaves it (a fresh save's
// workshop is empty until then).
// Frame times are from the frame's start to its swap. Counters: cpu_ms (the process's processor
// time per frame, every thread counted: a software rasteriser draws on all of them), allocs
// (heap allocations per frame, counted by this program's operator new), draws and the shadow
// map's passes. With SPANNER_SHOT_DIR set, the workshop's last frame at each quality is written
// there as bench-workshop-<quality>.png (fixed steps: the same view each time).
#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "StartingCar.h"
#include "app/SceneController.h"
#include "app/Scenes.h"
#include "app/TitleScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// This program's own allocator: malloc and free, counted. (GCC cannot see that the delete
// below belongs to this new, and would warn that free meets memory from new.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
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

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BareWindow(benchmark::State& state) {
  engine::WindowOptions options;
  std::string error;
  auto window = engine::SdlWindow::Open(options, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  window->SetVSync(false);
  const double cpu = CpuSeconds();
  for (auto _ : state) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window->Swap();
  }
  glFinish();
  state.counters["cpu_ms"] = (CpuSeconds() - cpu) * 1000.0 / static_cast<double>(kFrames);
}
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

// The main scene as the game runs it, in this process: a memory store, the shipped assets.
void Workshop(benchmark::State& state) {
  const auto quality = static_cast<Settings::Quality>(state.range(0));
  engine::Log::SetEcho(false);
  engine::MemoryStore store;
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::Random random(1);
  engine::Platform platform{&store, &assets, nullptr, nullptr, &random};
  Localization::SetAssets(&assets);
  if (!PutStartingCar(store, assets)) {
    state.SkipWithError("the starting car could not be put in the workshop");
    return;
  }
  {
    // The choice is saved before the game starts, as the settings screen would have.
    Settings settings(store, LanguageId::English);
    settings.SetQuality(quality);
  }
  engine::GameWindow window(platform, assets);
  std::string error;
  if (!window.Open(engine::WindowOptions{}, false, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  window.Window().SetVSync(false);
  RegisterScenes(window.Loop().Scenes());
  SceneController::SetLoader(&window.Loop().Scenes());
  window.Loop().Scenes().LoadNow(static_cast<int>(::Scene::Boot));
  auto step = [&] {
    window.Step(1.0f / 60.0f);
    window.Window().Swap();
  };
  for (int i = 0; i < 3; ++i)
    step();
  engine::Scene* scene = window.Loop().CurrentScene();
  auto* title = scene ? scene->FindComponent<TitleScreen>() : nullptr;
  if (!title) {
    state.SkipWithError("no title screen to start from");
    return;
  }
  title->StartClicked();
  for (int i = 0; i < 240; ++i)
    step();  // the title fades, shaders and meshes are made
  glFinish();
  const long allocationsBefore = allocations.load();
  const double cpu = CpuSeconds();
  for (auto _ : state) {
    const auto start = Clock::now();
    step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  glFinish();
  // With SPANNER_SHOT_DIR set, the last frame is kept for a look (the same view at each
  // quality: the steps are fixed).
  if (const char* dir = std::getenv("SPANNER_SHOT_DIR"); dir && *dir) {
    const char* names[] = {"automatic", "low", "high"};
    engine::WritePng(window.Capture(),
                     std::filesystem::path(dir) /
                         ("bench-workshop-" + std::string(names[state.range(0) % 3]) + ".png"),
                     nullptr);
  }
  const auto frames = static_cast<double>(state.iterations());
  const engine::GlRenderer& renderer = window.Renderer();
  state.counters["cpu_ms"] = (CpuSeconds() - cpu) * 1000.0 / frames;
  state.counters["allocs"] = static_cast<double>(allocations.load() - allocationsBefore) / frames;
  state.counters["draws"] = renderer.DrawCalls();
  state.counters["still_shadow_passes"] = renderer.Shadows().StillPasses();
  state.counters["moving_shadow_passes"] = renderer.Shadows().MovingPasses();
  state.counters["low"] = window.Loop().Render().Effective() == engine::RenderQuality::Low;
  // The driver's name, without commas (the label is a field of the CSV output).
  std::string name = renderer.RendererName();
  std::replace(name.begin(), name.end(), ',', ';');
  state.SetLabel(name);
  SceneController::SetLoader(nullptr);
  GameData::Reset();
  Localization::Reset();
}
BENCHMARK(Workshop)
    ->ArgName("quality")
    ->Arg(static_cast<int>(Settings::Quality::Low))
    ->Arg(static_cast<int>(Settings::Quality::High))
    ->Arg(static_cast<int>(Settings::Quality::Automatic))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kFrames);

std::filesystem::path GameBinary() {
  std::array<char, 4096> self{};
  const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (n <= 0) return {};
  // bench/bench_window_frame -> spanner-street at the top of the build folder.
  return std::filesystem::path(std::string(self.data(), static_cast<size_t>(n)))
             .parent_path()
             .parent_path() /
         "spanner-street";
}

struct GameStats {
  int frames = 0;
  double firstFrameMs = 0;
  long peakKb = 0;
  bool ok = false;
};

// One run of the game on a fresh save; `args` are added to the command line. With `start`
// a script taps the title's Start button by name (wherever the window's size puts it).
GameStats RunGame(const std::string& args, bool start = false) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("spanner-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string script;
  if (start) {
    // In the workshop: with the starting car in it.
    bool seeded = false;
    {
      engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
      auto store = engine::SqliteStore::Open(dir / "save.db");
      seeded = store && store->Ok() && PutStartingCar(*store, assets);
    }
    if (!seeded) {
      std::filesystem::remove_all(dir);
      return {};
    }
    std::ofstream(dir / "start.txt") << "wait 1\ntap TitleCanvas/Menu/StartButton\n";
    script = " --script \"" + (dir / "start.txt").string() + "\"";
  }
  const std::string command = "SDL_AUDIODRIVER=dummy \"" + GameBinary().string() +
                              "\" --stats --data-dir \"" + dir.string() + "\" " + args + script +
                              " 2>/dev/null";
  GameStats out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char line[512];
    double mean = 0;
    while (fgets(line, sizeof line, pipe))
      std::sscanf(line, "stats frames=%d first_frame_ms=%lf mean_frame_ms=%lf peak_rss_kb=%ld",
                  &out.frames, &out.firstFrameMs, &mean, &out.peakKb);
    out.ok = pclose(pipe) == 0 && out.frames > 0;
  }
  std::filesystem::remove_all(dir);
  return out;
}

void Startup(benchmark::State& state) {
  std::vector<double> firstFrames;
  for (auto _ : state) {
    const GameStats s = RunGame("--frames 2");
    if (!s.ok) {
      state.SkipWithError("the game did not start");
      return;
    }
    firstFrames.push_back(s.firstFrameMs);
    state.SetIterationTime(s.firstFrameMs / 1000.0);
  }
  state.counters["first_frame_min_ms"] = *std::min_element(firstFrames.begin(), firstFrames.end());
  state.counters["first_frame_median_ms"] = Median(firstFrames);
}
BENCHMARK(Startup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void PeakMemory(benchmark::State& state) {
  const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
  double peakMb = 0;
  for (auto _ : state) {
    // Started, in the workshop, for ten seconds of frames.
    const GameStats run = RunGame("--window " + size + " --frames 600", true);
    if (!run.ok) {
      state.SkipWithError("the game did not run");
      return;
    }
    peakMb = static_cast<double>(run.peakKb) / 1024.0;
    state.SetIterationTime(1.0);
  }
  state.counters["peak_MB"] = peakMb;
}
BENCHMARK(PeakMemory)
    ->Args({1280, 720})
    ->Args({2340, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
