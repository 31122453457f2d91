#pragma once
// The game's own main scene in a real window, for tests that look at what a player sees: a
// memory store the test fills first, the shipped assets, a manual clock, a recording device and
// seeded random numbers. Open() starts it in a language at a window size; Steps() runs frames;
// Capture() reads the frame; StartPlay() taps Start and lets the day's opening overlay go.
//
//   test::WindowGame game;
//   game.store.Set("Experience", ...);
//   game.Open(LanguageId::German, {1280, 720});
//   game.StartPlay();
//   engine::Picture shot = game.Shot("market-map-de.png");
#include <gtest/gtest.h>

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
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"
#include "support/WindowPixels.h"

namespace test {

class WindowGame {
 public:
  WindowGame() {
    platform.store = &store;
    platform.assets = &assets;
    platform.clock = &clock;
    platform.device = &device;
    platform.random = &random;
  }
  ~WindowGame() { Close(); }
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // The main scene in `language`, in a window of `size`; fails the test when no window opens.
  void Open(LanguageId language, glm::ivec2 size) {
    Settings settings(store, language);
    settings.SetLanguage(language);
    Localization::SetAssets(&assets);
    window = std::make_unique<engine::GameWindow>(platform, assets);
    if (safeArea) window->SetSafeAreaSource(safeArea);
    engine::WindowOptions options;
    options.width = size.x;
    options.height = size.y;
    std::string error;
    ASSERT_TRUE(window->Open(options, false, &error)) << error;
    RegisterScenes(window->Loop().Scenes());
    SceneController::SetLoader(&window->Loop().Scenes());
    window->Loop().Scenes().LoadNow(static_cast<int>(Scene::Main));
    Steps(3);
  }
  void Close() {
    if (!window) return;
    SceneController::SetLoader(nullptr);
    window.reset();
    GameData::Reset();
    Localization::Reset();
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
  // A few frames for what was just opened to settle, then the frame, kept as `name` for a person
  // to look at (SPANNER_SHOT_DIR).
  engine::Picture Shot(const std::string& name) {
    Steps(20);
    engine::Picture shot = window->Capture();
    SaveShot(shot, name);
    return shot;
  }
  // Distinct colours inside a node's rectangle on the screen: a drawn car or portrait has many.
  static int ColoursIn(const engine::Picture& shot, engine::Node* node) {
    const engine::Box2 box = node->GetComponent<engine::Rect>()->ScreenBox();
    engine::Picture part;
    const int x0 = static_cast<int>(box.min.x), y0 = shot.height - static_cast<int>(box.max.y);
    part.width = static_cast<int>(box.Width());
    part.height = static_cast<int>(box.Height());
    for (int y = 0; y < part.height; ++y)
      for (int x = 0; x < part.width; ++x) {
        const Pixel p = Pixel::At(shot, x0 + x, y0 + y);
        part.pixels.insert(part.pixels.end(), {static_cast<uint8_t>(p.r), static_cast<uint8_t>(p.g),
                                               static_cast<uint8_t>(p.b), 255});
      }
    return CountColours(part);
  }

  engine::MemoryStore store;
  engine::Assets assets{SPANNER_SOURCE_DIR "/assets"};
  engine::ManualClock clock;
  engine::RecordingDevice device;
  engine::Random random{11};
  engine::Platform platform;
  // The safe area the window reports (none: the whole window), set before Open.
  engine::GameWindow::SafeAreaSource safeArea;
  std::unique_ptr<engine::GameWindow> window;
};

}  // namespace test
