#pragma once
// The working day in a headless scene: a small game world with the game's English texts and
// day events of its own, the interface shell on a silent audio, and the day flow built over
// it as the main scene builds it. Frames have chosen lengths; buttons are pressed as a player
// presses them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "rooms/ads/IAdsController.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/progression/ProgressDayChart.h"
#include "rooms/progression/ProgressDayEndScreen.h"
#include "rooms/progression/ProgressDayStartScreen.h"
#include "rooms/progression/ProgressHistoryScreen.h"
#include "rooms/progression/ProgressHud.h"
#include "rooms/progression/ProgressStatView.h"
#include "rooms/progression/Progression.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/ConfirmScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/UiFixture.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "support/TestWorld.h"

namespace test {

// Day events: a tip on day 1, the rent every 7 days from day 7 (300 at level 0), a question
// opening the social page on day 9, a review prompt without a dialog on day 11.
inline const char* const kProgressWithEvents = R"({"time":720,"timeOffset":540,"events":[
  {"kind":"Info","type":0,"title":"ProgressEventTip_title","descr":"ProgressEventTip_0",
   "ok":"Label_ok","day":1},
  {"kind":"Rent","type":0,"title":"ProgressEventRent_title","descr":"ProgressEventRent_descr",
   "ok":"Label_ok","day":7,"repeat":7,"rentCurve":{"keys":[{"time":0,"value":300},
   {"time":10,"value":1300}]}},
  {"kind":"Social","type":1,"title":"ProgressEventSocial_title",
   "descr":"ProgressEventSocial_descr","day":9,
   "urls":[{"language":10,"url":"https://example.test/street"}]},
  {"kind":"RateMe","type":2,"day":11}
]})";

// A video service that is ready when told and keeps the callback of the video it shows.
class FakeVideoAds : public IAdsController {
 public:
  bool ready = false;
  std::vector<AdPlacement> shown;
  AdCallback pending;

  bool Ready(AdPlacement) override { return ready; }
  void Show(AdPlacement placement, AdCallback callback) override {
    shown.push_back(placement);
    pending = std::move(callback);
  }
  bool Showing() const override { return pending != nullptr; }
  // The video closes.
  void Finish(bool rewarded = false) {
    auto call = std::move(pending);
    pending = nullptr;
    if (call) call(rewarded ? AdResult::Finished : AdResult::Skipped);
  }
};

class ProgressFixture : public ::testing::Test {
 protected:
  ProgressFixture() {
    world.WriteAsset("Localization/English", ReadSourceFile("assets/Localization/English.json"));
    world.WriteAsset("Progress", kProgressWithEvents);
  }
  ~ProgressFixture() override { scene.reset(); }

  // Starts the game and builds the scene; the day flow starts with the first frame.
  void Build(bool start = true) {
    world.Init();
    platform = world.Platform();
    scene = std::make_unique<engine::Scene>(
        "DayTest", engine::SceneServices{nullptr, nullptr, &platform, nullptr});
    ShellOptions options;
    options.audio = &audio;
    options.loadClips = false;
    shell = BuildShell(*scene, options);
    // Only the money sound is there, so anything playing is the money sound.
    shell.soundBox->moneySound = TestClip("money", 2.0f);
    shell.musicBox->clips.push_back(TestClip("track", 60.0f));
    day = BuildProgression(*scene, shell);
    controller = day.controller;
    controller->Init({}, &ads);
    if (start) Frame(0.05f);
  }

  // One frame of `dt` seconds, in the frame loop's order.
  void Frame(float dt = 0.1f) {
    scene->GetTime().BeginFrame(dt);
    scene->Update();
    scene->AdvanceSequences(dt);
    scene->LateUpdate();
    scene->FlushDestroyed();
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i)
      Frame(dt);
  }
  static void Press(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->CanPress());
    button->Click();
  }
  // The yes and no buttons of the shell's question.
  engine::Button* ConfirmButton(const std::string& name) const {
    return shell.confirmScreen->canvas->GetNode()
        ->Find("Panel/" + name)
        ->GetComponent<engine::Button>();
  }
  engine::Button* InfoOk() const {
    return shell.infoScreen->canvas->GetNode()->Find("Panel/Ok")->GetComponent<engine::Button>();
  }
  // The player ends the day through the clock, says yes if asked, and goes on from the
  // summary.
  void EndDay() {
    controller->Show();
    if (shell.confirmScreen->Visible()) Press(ConfirmButton("Yes"));
    ASSERT_TRUE(day.dayEndScreen->Visible());
    Press(day.dayEndScreen->nextButton);
  }
  Progress& progress() { return GameData::progress(); }
  int32_t Cash() { return GameData::warehouse().Cash(); }

  TestWorld world;
  engine::Platform platform;
  engine::Audio audio;
  FakeVideoAds ads;
  std::unique_ptr<engine::Scene> scene;
  Shell shell;
  Progression day;
  ProgressController* controller = nullptr;
};

}  // namespace test
