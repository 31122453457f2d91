#pragma once
// The game in a real window, for tests that look at what a player sees: a memory store the test
// fills first, the shipped assets, a manual clock, a recording device and seeded random numbers.
// Open() starts the game's own main scene in a language at a window size; OpenScene() shows a
// scene the test builds itself (InitGame() first gives it the game's models and texts on these
// services). Steps() runs frames; Frame() reads the frame and Shot() keeps it too; StartPlay()
// taps Start and lets the day's opening overlay go.
//
//   test::WindowGame game;
//   game.store.Set("Experience", ...);
//   game.Open(LanguageId::German, {1280, 720});
//   game.StartPlay();
//   engine::Picture shot = game.Shot("market-map-de.png");
//
// The window puts its own frame clock and desktop device into `platform` when it opens: models
// made before that (InitGame) keep the manual clock and the recording device, the main scene's
// get the window's.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/SceneController.h"
#include "app/Scenes.h"
#include "app/TitleScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GameWindow.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Rect.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/core/Tools.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"
#include "support/WindowPixels.h"

namespace test {

class WindowGame {
 public:
  explicit WindowGame(uint64_t seed = 11) : random(seed) {
    platform.store = &store;
    platform.assets = &assets;
    platform.clock = &clock;
    platform.device = &device;
    platform.random = &random;
  }
  ~WindowGame() { Close(); }
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // The main scene in `language`, in a window of `size`; fails the test when no window opens
  // (as OpenScene does).
  void Open(LanguageId language, glm::ivec2 size) {
    Settings settings(store, language);
    settings.SetLanguage(language);
    Localization::SetAssets(&assets);
    OpenWindow(size);
    if (!window) return;
    RegisterScenes(window->Loop().Scenes());
    SceneController::SetLoader(&window->Loop().Scenes());
    window->Loop().Scenes().LoadNow(static_cast<int>(Scene::Main));
    Steps(3);
  }
  // The game's models on this fixture's services and the texts in `language`, for a scene the
  // test builds itself.
  void InitGame(LanguageId language) {
    GameData::Init(platform);
    Localization::Init(assets, language);
  }
  // A scene of the test's own, made by `build`, in a window of `size`; fails the test when no
  // window opens.
  void OpenScene(glm::ivec2 size, const std::string& name,
                 const std::function<void(engine::Scene&)>& build) {
    OpenWindow(size);
    if (!window) return;
    window->Loop().Scenes().Register(0, name, build);
    window->Loop().Scenes().LoadNow(0);
  }
  // The window first, then everything it drew with; the shared content caches forget the
  // assets they were read from.
  void Close() {
    if (window) {
      SceneController::SetLoader(nullptr);
      window.reset();
    }
    GameData::Reset();
    Localization::Reset();
    CarTemplates::Reset();
    MaterialManager::Reset();
    Tools::Reset();
  }

  // Start on the title, then the day's opening overlay comes and goes.
  void StartPlay() {
    Find<TitleScreen>("TitleCanvas")->StartClicked();
    for (int i = 0; i < 12; ++i)
      Steps(1, 0.5f);
    Steps(10);
  }

  engine::Scene& Current() { return *window->Loop().CurrentScene(); }
  template <class T>
  T* Find(const std::string& node) {
    engine::Node* n = Current().FindNode(node);
    return n ? n->GetComponent<T>() : nullptr;
  }
  void Steps(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i)
      window->Step(dt);
  }
  // `frames` frames (of `dt` seconds) for what was just opened to settle, then the frame.
  engine::Picture Frame(int frames, float dt = 1.0f / 60.0f) {
    Steps(frames, dt);
    return window->Capture();
  }
  // The same, kept as `name` for a person to look at (SPANNER_SHOT_DIR).
  engine::Picture Shot(const std::string& name, int frames = 20, float dt = 1.0f / 60.0f) {
    engine::Picture shot = Frame(frames, dt);
    SaveShot(shot, name);
    return shot;
  }
  // Distinct colours inside a node's rectangle on the screen: a drawn car or portrait has many.
  static int ColoursIn(const engine::Picture& shot, engine::Node* node) {
    const engine::Box2 box = node->GetComponent<engine::Rect>()->ScreenBox();
    return CountColours(shot,
                        {static_cast<int>(box.min.x), shot.height - static_cast<int>(box.max.y),
                         static_cast<int>(box.Width()), static_cast<int>(box.Height())});
  }
  // Distinct colours in the middle ninth of the screen, where a room shows its car.
  static int CentreColours(const engine::Picture& shot) {
    return CountColours(shot, {shot.width / 3, shot.height / 3, shot.width / 3, shot.height / 3});
  }

  engine::MemoryStore store;
  engine::Assets assets{SPANNER_SOURCE_DIR "/assets"};
  engine::ManualClock clock;
  engine::RecordingDevice device;
  engine::Random random;
  engine::Platform platform;
  // The safe area the window reports (none: the whole window), set before Open.
  engine::GameWindow::SafeAreaSource safeArea;
  std::unique_ptr<engine::GameWindow> window;

 private:
  // Leaves `window` empty and the test failed (fatally: wrap the call that opens in
  // ASSERT_NO_FATAL_FAILURE) when no window opens.
  void OpenWindow(glm::ivec2 size) {
    window = std::make_unique<engine::GameWindow>(platform, assets);
    if (safeArea) window->SetSafeAreaSource(safeArea);
    engine::WindowOptions options;
    options.width = size.x;
    options.height = size.y;
    std::string error;
    if (window->Open(options, false, &error)) return;
    window.reset();
    GTEST_FAIL() << "no window: " << error;
  }
};

}  // namespace test
