// The game's frame cost against a bare window, in one run under the same display:
//   BareWindow   a window that only clears and swaps (what the platform costs by itself);
//   MainScene    the game binary's main scene: mean frame time from the frame's start to its
//                swap, with the time from process start to the first drawn frame and the
//                peak memory after 600 frames as counters.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench/bench_window_frame
#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/SdlWindow.h"

namespace {

void BareWindow(benchmark::State& state) {
  engine::WindowOptions options;
  std::string error;
  auto window = engine::SdlWindow::Open(options, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  window->SetVSync(false);
  for (auto _ : state) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window->Swap();
  }
  glFinish();
}
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond)->Iterations(600);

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

void MainScene(benchmark::State& state) {
  const auto binary = GameBinary();
  const auto dataDir =
      std::filesystem::temp_directory_path() / ("spanner-bench-" + std::to_string(getpid()));
  double firstFrame = 0, frame = 0, peak = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    const std::string command = "SDL_AUDIODRIVER=dummy \"" + binary.string() +
                                "\" --mute --stats --frames 600 --data-dir \"" + dataDir.string() +
                                "\"";
    FILE* out = popen(command.c_str(), "r");
    if (!out) {
      state.SkipWithError("cannot start the game");
      return;
    }
    char line[512];
    int frames = 0;
    long rss = 0;
    while (fgets(line, sizeof line, out))
      std::sscanf(line, "stats frames=%d first_frame_ms=%lf mean_frame_ms=%lf peak_rss_kb=%ld",
                  &frames, &firstFrame, &frame, &rss);
    if (pclose(out) != 0 || frames != 600) {
      state.SkipWithError("the game did not run its 600 frames");
      return;
    }
    peak = static_cast<double>(rss);
    state.SetIterationTime(frame / 1000.0);
  }
  std::filesystem::remove_all(dataDir);
  state.counters["frame_ms"] = frame;
  state.counters["first_frame_ms"] = firstFrame;
  state.counters["peak_rss_MB"] = peak / 1024.0;
}
BENCHMARK(MainScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
