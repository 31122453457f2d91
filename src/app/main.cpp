// Spanner Street on the desktop: reads the command line, opens the save and the assets, and
// runs the boot scene, which loads the main scene where the game starts.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/SaveErrorScreen.h"
#include "app/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/PhotoAlbum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/sdl/DesktopDevice.h"
#include "engine/sdl/GameWindow.h"
#include "engine/services/AnalyticsFile.h"
#include "engine/storage/SqliteStore.h"
#include "rooms/services/RemoteLogger.h"
#include "rules/facade/GameData.h"
#include "rules/services/Analytics.h"
#include "rules/services/Settings.h"
#include "rules/text/LanguageId.h"
#include "rules/text/Localization.h"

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

std::shared_ptr<engine::InputScript> LoadScript(const std::string& file, std::string* error) {
  std::vector<std::string> errors;
  auto script = engine::InputScript::Load(file, error, &errors);
  if (!script) return nullptr;
  for (const auto& e : errors)
    engine::Log::Warning(e);
  return std::make_shared<engine::InputScript>(std::move(*script));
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

  std::shared_ptr<engine::InputScript> script;
  if (!cl->script.empty()) {
    script = LoadScript(cl->script, &error);
    if (!script) {
      std::fprintf(stderr, "spanner-street: %s\n", error.c_str());
      return 2;
    }
  }

  const std::filesystem::path dataDir = DataDir(*cl);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::filesystem::path saveFile = dataDir / "save.db";
  auto store = engine::SqliteStore::Open(saveFile);
  // A save that cannot be written is told to the player in the window; no career starts.
  const bool saveOk = store->Ok();
  if (!saveOk)
    std::fprintf(stderr, "spanner-street: cannot open the save %s: %s\n", saveFile.string().c_str(),
                 engine::SaveFaultName(store->OpenFault()));
  if (saveOk && !store->MovedAside().empty())
    TellDamagedSave(store->MovedAside().filename().string());
  engine::Assets assets(AssetDir());
  engine::Random random(cl->seed.value_or(
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())));
  Localization::SetAssets(&assets);

  std::optional<LanguageId> language;
  if (!cl->language.empty()) {
    language = LanguageFromName(cl->language);
    if (!language || *language == LanguageId::Unknown) {
      std::fprintf(stderr, "spanner-street: unknown language %s\n", cl->language.c_str());
      return 2;
    }
    // Saved like a choice in the settings: the start-up then reads it.
    if (saveOk) {
      Settings settings(*store, *language);
      settings.SetLanguage(*language);
      store->Flush();
    }
  }
  if (!cl->quality.empty() && saveOk) {
    // Saved like a choice in the settings, as the language is; a new save still takes the
    // device's language.
    const engine::DesktopDevice device;
    Settings settings(*store,
                      LanguageFromName(device.SystemLanguage()).value_or(LanguageId::Unknown));
    settings.SetQuality(cl->quality == "low"    ? Settings::Quality::Low
                        : cl->quality == "high" ? Settings::Quality::High
                                                : Settings::Quality::Automatic);
    store->Flush();
  }

  // The remote log's requests. Without an address nothing goes out, and the network library
  // (several megabytes once started) is not even started.
  std::string remoteLog = cl->remoteLog;
  if (remoteLog.empty()) remoteLog = RemoteLoggerConfig::Find(assets)->url;
  std::unique_ptr<engine::CurlHttpClient> http;
  if (!remoteLog.empty()) http = std::make_unique<engine::CurlHttpClient>();
  engine::Platform platform;
  platform.store = store.get();
  platform.assets = &assets;
  platform.random = &random;
  platform.http = http.get();
  // Photos from the rooms' photo mode, numbered, beside the save.
  engine::FolderPhotoAlbum photos(dataDir / "Photos");
  platform.photos = &photos;
  int code = 0;
  {
    engine::GameWindow window(platform, assets);
    // The play events, one JSON line each, beside the save.
    engine::AnalyticsFile analytics(dataDir / "analytics.jsonl", platform.clock);
    Analytics::SetService(&analytics);
    struct Unset {
      ~Unset() { Analytics::SetService(nullptr); }
    } unsetAnalytics;
    window.SetStartTime(started);
    engine::WindowOptions options;
    options.width = cl->width;
    options.height = cl->height;
    options.fullscreen = cl->fullscreen;
    if (!window.Open(options, !cl->mute, &error)) {
      std::fprintf(stderr, "spanner-street: %s\n", error.c_str());
      return 1;
    }
    if (cl->dpi > 0)
      window.SetDisplayDensity(
          std::make_unique<engine::FixedDisplayDensity>(static_cast<float>(cl->dpi) / 160.0f));
    if (saveOk) {
      SceneOptions sceneOptions;
      sceneOptions.remoteLogUrl = remoteLog;
      StartGame(window, sceneOptions);
    } else {
      // Told in the language asked for, else the device's.
      Localization::Init(
          assets,
          language.value_or(
              LanguageFromName(window.Device().SystemLanguage()).value_or(LanguageId::English)));
      constexpr int kSaveErrorScene = 2;
      const engine::SaveFault fault = store->OpenFault();
      window.Loop().Scenes().Register(kSaveErrorScene, "SaveError",
                                      [fault, saveFile](engine::Scene& scene) {
                                        SaveErrorScreen::Build(scene, fault, saveFile);
                                      });
      window.Loop().Scenes().LoadNow(kSaveErrorScene);
    }

    engine::RunOptions run;
    run.frames = cl->frames;
    run.script = script;
    if (!cl->screenshot.empty()) run.screenshot = cl->screenshot;
    code = window.Run(run);
    if (!saveOk && code == 0) code = 1;
    if (cl->stats) {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf(
          "stats frames=%d first_frame_ms=%.1f mean_frame_ms=%.3f peak_rss_kb=%ld "
          "steady_frame_ms=%.3f steady_cpu_ms=%.3f\n",
          window.FrameCount(), window.FirstFrameSeconds() * 1000.0,
          window.MeanFrameSeconds() * 1000.0, usage.ru_maxrss, window.SteadyFrameSeconds() * 1000.0,
          window.SteadyCpuSeconds() * 1000.0);
    }
  }
  StopGame();
  store->Flush();
  return code;
}
