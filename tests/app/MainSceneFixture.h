#pragma once
// The game's main scene, built headless as the game builds it: the shipped assets, a memory
// store, a fixed clock, a recording device and an interface on a screen of chosen size. The
// frame loop runs it with fixed frames; taps go through the interface as a player's do.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/SceneController.h"
#include "app/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/frame/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "rules/facade/GameData.h"
#include "support/TutorialSeen.h"

namespace test {

class MainSceneFixture : public ::testing::Test {
 public:
  explicit MainSceneFixture(glm::vec2 screen = {1920, 1080}) : screen_(screen) {}

  void SetUp() override { Build(); }
  // The game starts as a player's who has seen every hint of the tutorial (set false for a
  // new player's first minutes).
  bool tutorialSeen = true;
  void Build() {
    if (tutorialSeen && !store.Get("Tutorial")) store.Set("Tutorial", TutorialSeenRecord(assets));
    platform.store = &store;
    platform.assets = &assets;
    platform.clock = &clock;
    platform.device = &device;
    platform.random = &random;
    engine::Audio::SetShared(&audio);
    if (safeArea)
      ui.SetScreen(screen_, *safeArea);
    else
      ui.SetScreen(screen_);
    loop = std::make_unique<engine::FrameLoop>(&ui, &platform);
    RegisterScenes(loop->Scenes());
    SceneController::SetLoader(&loop->Scenes());
    loop->Scenes().LoadNow(static_cast<int>(Scene::Main));
    Frames(3);
  }
  void TearDown() override {
    SceneController::SetLoader(nullptr);
    loop.reset();
    GameData::Reset();
    engine::Audio::SetShared(nullptr);
  }

  engine::Scene& Current() { return *loop->CurrentScene(); }
  template <class T>
  T* Find(const std::string& node) {
    engine::Node* n = Current().FindNode(node);
    return n ? n->GetComponent<T>() : nullptr;
  }
  bool Visible(const std::string& canvasNode) {
    auto* canvas = Find<engine::Canvas>(canvasNode);
    return canvas && canvas->Visible();
  }
  // Presses the button on that node (a path below a top node, as Node::Find reads it, or the
  // name of a node anywhere under it) where the player would: the centre of its rectangle on
  // the screen.
  void Tap(const std::string& top, const std::string& path) {
    engine::Node* root = Current().FindNode(top);
    ASSERT_NE(root, nullptr) << top;
    engine::Node* node = path.empty() ? root : root->Find(path);
    if (!node && !path.empty()) node = root->FindDescendant(path);
    ASSERT_NE(node, nullptr) << top << "/" << path;
    ui.Layout();
    const glm::vec2 at = node->GetComponent<engine::Rect>()->ScreenBox().Center();
    ui.Queue(engine::UiSystem::PointerAction::Down, 0, at);
    ui.Queue(engine::UiSystem::PointerAction::Up, 0, at);
    Frames(2);
  }
  void Back() {
    ui.Back();
    Frames(2);
  }
  void Frames(int n) { loop->Run(n, 1.0f / 60); }

  engine::MemoryStore store;
  engine::Assets assets{std::string(SPANNER_SOURCE_DIR) + "/assets"};
  engine::ManualClock clock;
  engine::RecordingDevice device;
  engine::Random random{7};
  engine::Platform platform;
  // Silent: no output, the clips still load.
  engine::Audio audio{&assets};
  engine::UiSystem ui;
  // The screen's safe area in pixels (none: the whole screen).
  std::optional<engine::Box2> safeArea;
  std::unique_ptr<engine::FrameLoop> loop;

 protected:
  glm::vec2 screen_;
};

}  // namespace test
