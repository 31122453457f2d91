#pragma once
// A headless scene over a small game world for the interface tests: the game's real English
// texts, a silent audio of its own whose mixer tells what plays, and frames of chosen length.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "rooms/services/SoundBox.h"
#include "support/TestWorld.h"

namespace test {

inline std::string ReadSourceFile(const std::string& relative) {
  std::ifstream file(std::string(SPANNER_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A short clip of a constant tone, long enough to outlast a few frames.
inline std::shared_ptr<const engine::AudioClip> TestClip(const std::string& name,
                                                         float seconds = 1.0f) {
  const int rate = 8000;
  return std::make_shared<engine::AudioClip>(
      name, rate, 1, std::vector<int16_t>(static_cast<size_t>(seconds * rate), 1000));
}

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    world.WriteAsset("Localization/English", ReadSourceFile("assets/Localization/English.json"));
    world.Init();
    platform = world.Platform();
    scene = std::make_unique<engine::Scene>(
        "UiTest", engine::SceneServices{nullptr, nullptr, &platform, nullptr, &render});
  }
  ~UiFixture() override { scene.reset(); }

  // What the window's renderer would follow (the drawing quality).
  engine::RenderSettings render;

  // One frame of `dt` seconds, in the frame loop's order. A call made between two frames acts
  // like one from the next frame's input phase: a sequence it starts runs its first steps at
  // once and next advances in the frame after that one.
  void Frame(float dt = 0.1f) {
    scene->GetTime().BeginFrame(dt);
    scene->Update();
    scene->AdvanceSequences(dt);
    scene->LateUpdate();
    scene->FlushDestroyed();
  }

  // A canvas node that starts hidden, as the designer leaves dialogs.
  engine::Canvas* HiddenCanvas(const std::string& name) {
    auto* canvas = scene->CreateNode(name)->AddComponent<engine::Canvas>();
    canvas->Hide();
    return canvas;
  }
  engine::Label* AddLabel(engine::Node* parent, const std::string& name) {
    return parent->CreateChild(name)->AddComponent<engine::Label>();
  }

  // A sound box on the fixture's audio with four distinct clips.
  SoundBox* AddSoundBox() {
    SoundBox* box = scene->CreateNode("SoundBox")->AddComponent<SoundBox>();
    box->audio = &audio;
    box->audioSource = engine::AudioSource(&audio);
    box->buttonSound = TestClip("button");
    box->screenShowSound = TestClip("show");
    box->screenHideSound = TestClip("hide");
    box->moneySound = TestClip("money");
    return box;
  }

  TestWorld world;
  engine::Platform platform;
  engine::Audio audio;
  std::unique_ptr<engine::Scene> scene;
};

}  // namespace test
