// Spanner Street on the desktop: reads the command line, opens the save and the assets, and
// runs the boot scene, which loads the main scene where the game starts.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/sdl/GameWindow.h"
#include "engine/storage/SqliteStore.h"
#include "services/LanguageId.h"
#include "services/Localization.h"
#include "services/Settings.h"

namespace {

std::filesystem::path DataDir(const CommandLine& cl) {
  if (!cl.dataDir.empty()) return cl.dataDir;
  if (const char* env = std::getenv("SPANNER_DATA_DIR"); env && *env) return env;
  // The user's data folder: $XDG_DATA_HOME/SpannerStreet, else ~/.local/share/SpannerStreet.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "SpannerStreet";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/SpannerStreet";
  return ".";
}

std::filesystem::path AssetDir() {
  if (const char* env = std::getenv("SPANNER_ASSET_DIR"); env && *env) return env;
  return SPANNER_DEFAULT_ASSET_DIR;
}

std::shared_ptr<engine::InputScript> LoadScript(const std::string& file) {
  std::ifstream in(file);
  if (!in) return nullptr;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> errors;
  auto script = std::make_shared<engine::InputScript>(engine::InputScript::Parse(text, &errors));
  for (const auto& e : errors)
    engine::Log::Warning(e);
  return script;
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  std::string error;
  const auto cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!cl) {
    std::fprintf(stderr, "spanner-street: %s\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (cl->help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }

  const std::filesystem::path dataDir = DataDir(*cl);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  auto store = engine::SqliteStore::Open(dataDir / "save.db");
  if (!store || !store->Ok()) {
    std::fprintf(stderr, "spanner-street: cannot open the save in %s\n", dataDir.string().c_str());
    return 1;
  }
  engine::Assets assets(AssetDir());
  engine::Random random(
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  Localization::SetAssets(&assets);

  if (!cl->language.empty()) {
    const auto language = LanguageFromName(cl->language);
    if (!language || *language == LanguageId::Unknown) {
      std::fprintf(stderr, "spanner-street: unknown language %s\n", cl->language.c_str());
      return 2;
    }
    // Saved like a choice in the settings: the start-up then reads it.
    Settings settings(*store, *language);
    settings.SetLanguage(*language);
    store->Flush();
  }

  engine::Platform platform{store.get(), &assets, nullptr, nullptr, &random};
  int code = 0;
  {
    engine::GameWindow window(platform, assets);
    window.SetStartTime(started);
    engine::WindowOptions options;
    options.width = cl->width;
    options.height = cl->height;
    options.fullscreen = cl->fullscreen;
    if (!window.Open(options, !cl->mute, &error)) {
      std::fprintf(stderr, "spanner-street: %s\n", error.c_str());
      return 1;
    }
    StartGame(window);

    engine::RunOptions run;
    run.frames = cl->frames;
    if (!cl->screenshot.empty()) run.screenshot = cl->screenshot;
    if (!cl->script.empty()) {
      run.script = LoadScript(cl->script);
      if (!run.script) {
        std::fprintf(stderr, "spanner-street: cannot read the script %s\n", cl->script.c_str());
        return 2;
      }
    }
    code = window.Run(run);
    if (cl->stats) {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf("stats frames=%d first_frame_ms=%.1f mean_frame_ms=%.3f peak_rss_kb=%ld\n",
                  window.FrameCount(), window.FirstFrameSeconds() * 1000.0,
                  window.MeanFrameSeconds() * 1000.0, usage.ru_maxrss);
    }
  }
  StopGame();
  store->Flush();
  return code;
}
