// The offline video service: the promotion plays for its whole length with a countdown, can be
// skipped from five seconds on (no reward), can be given up by the controller, and keeps the
// service's contract for the ads controller. Headless: no window, the same scene as the game.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "rooms/ads/AdLoadingScreen.h"
#include "rooms/ads/AdsController.h"
#include "rooms/promo/AdsScene.h"
#include "rooms/promo/PromoVideoScreen.h"
#include "rooms/ui/UiFixture.h"
#include "rules/facade/GameData.h"
#include "rules/services/Ads.h"

namespace {

using engine::VideoAdResult;

// Remembers the reports of the service.
class Reports : public engine::IVideoAdListener {
 public:
  // Starts, finishes and errors go into one list, so comparing the list checks their order and
  // number as well as their text.
  void OnVideoAdStart(const std::string& id) override { log.push_back("start " + id); }
  void OnVideoAdFinish(const std::string& id, VideoAdResult result) override {
    log.push_back("finish " + id + " " + engine::VideoAdResultName(result));
  }
  void OnVideoAdError(const std::string& message) override { log.push_back("error " + message); }
  std::vector<std::string> log;
};

// Builds the ads part of the scene over a test world and lets the tests run time in chosen steps.
// Controller results and service reports are collected apart, since the two can differ for the
// same video.
class PromoVideoTest : public ::testing::Test {
 protected:
  PromoVideoTest() {
    // The shipped ads configuration and texts, with the test world's game.
    world.WriteAsset("Ads", test::ReadSourceFile("assets/Ads.json"));
    world.WriteAsset("VantorAds", test::ReadSourceFile("assets/VantorAds.json"));
    world.WriteAsset("Localization/English",
                     test::ReadSourceFile("assets/Localization/English.json"));
    world.Init();
    platform = world.Platform();
    scene = std::make_unique<engine::Scene>(
        "PromoTest", engine::SceneServices{nullptr, nullptr, &platform, nullptr});
    // A room camera drawing to the screen, as the workshop has.
    roomCamera = scene->CreateNode("RoomCamera")->AddComponent<engine::Camera>();
    // Half-second clips stand under the sound names, so the mixer has something to play without
    // loading sound files.
    for (const char* name : {"Sounds/engine_starter", "Sounds/engine_run", "Sounds/money"})
      audio.Add(test::TestClip(name, 0.5f));
    ads = BuildAds(*scene, &audio);
    Frame();
    ads.video->AddListener(&reports);
  }
  ~PromoVideoTest() override {
    // The listener comes off while the video still exists, because the video belongs to the scene
    // destroyed next. Resetting the scene here also ends it before the reports and results, which
    // as later members would otherwise be destroyed first.
    ads.video->RemoveListener(&reports);
    scene.reset();
  }

  void Frame(float dt = 0.1f) {
    scene->GetTime().BeginFrame(dt);
    scene->Update();
    scene->AdvanceSequences(dt);
    scene->LateUpdate();
    scene->FlushDestroyed();
  }
  // Rounds up to whole frames: 2.15 seconds at 0.1 makes 22 frames, or 2.2 seconds. The small
  // margin keeps rounding errors in the running sum from adding a frame when the time is an exact
  // multiple, such as 2.0.
  void Frames(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt)
      Frame(dt);
  }
  AdCallback Record() {
    return [this](AdResult r) { results.push_back(r); };
  }

  test::TestWorld world;
  engine::Platform platform;
  engine::Audio audio;
  std::unique_ptr<engine::Scene> scene;
  engine::Camera* roomCamera = nullptr;
  AdsScene ads;
  Reports reports;
  std::vector<AdResult> results;
};

TEST_F(PromoVideoTest, PlaysFifteenSecondsWithACountdownAndPaysWhenWatched) {
  ASSERT_TRUE(ads.controller->Ready(AdPlacement::CarSale));
  ads.controller->Show(AdPlacement::CarSale, Record());
  Frames(2.15f);  // the loading overlay
  ASSERT_TRUE(ads.video->Playing());
  EXPECT_TRUE(ads.video->canvas->Visible());
  EXPECT_EQ(reports.log, std::vector<std::string>{"start car_sale"});
  EXPECT_FALSE(ads.video->IsReady("car_sale")) << "one video at a time";
  EXPECT_FALSE(roomCamera->Enabled()) << "the covered room is not drawn";

  Frames(2.0f);
  EXPECT_GE(audio.Mixer().PlayingCount(), 2) << "its sounds go through the mixer";
  // About two seconds have played: 15 - 2 leaves 13 on the countdown, and 5 - 2 leaves 3 until
  // skipping opens.
  EXPECT_EQ(ads.video->countdownLabel->text, "13");
  EXPECT_EQ(ads.video->skipLabel->text, "Skip in 3");
  EXPECT_FALSE(ads.video->skipButton->CanPress());
  // Calling the handler directly passes by the disabled button, so the handler has to check the
  // time itself.
  ads.video->SkipClicked();
  EXPECT_TRUE(ads.video->Playing()) << "no skipping in the first five seconds";
  // Back (Esc, the phone's key) is the skip button, and reaches nothing under the video.
  engine::BackHandler* back = ads.video->canvas->GetNode()->GetComponent<engine::BackHandler>();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->Live());
  back->action();
  EXPECT_TRUE(ads.video->Playing());

  // With the two seconds before, this makes 14.8 seconds of frames since the overlay. The 0.4 that
  // follow carry the video past its 15 seconds.
  Frames(12.8f);
  EXPECT_TRUE(results.empty()) << "still playing just before the end";
  Frames(0.4f);
  // Comparing the whole list shows that the callback came exactly once.
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_EQ(reports.log.back(), "finish car_sale finished");
  EXPECT_FALSE(ads.video->Playing());
  EXPECT_FALSE(ads.video->canvas->Visible());
  EXPECT_FALSE(ads.loading->Visible());
  EXPECT_TRUE(roomCamera->Enabled()) << "the room is drawn again";
}

TEST_F(PromoVideoTest, ASkipFromFiveSecondsOnEndsItWithoutReward) {
  ads.controller->Show(AdPlacement::MoneyBonus, Record());
  // This runs 73 frames, about 5.1 seconds of them after the overlay, just beyond the point where
  // skipping opens.
  Frames(2.15f + 5.1f);
  EXPECT_EQ(ads.video->skipLabel->text, "Skip ›");
  ASSERT_TRUE(ads.video->skipButton->CanPress());
  // Back runs the same action that did nothing in the test above; only the elapsed time makes it
  // end the video now.
  ads.video->canvas->GetNode()->GetComponent<engine::BackHandler>()->action();
  Frame();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
  EXPECT_EQ(reports.log.back(), "finish money_bonus skipped");
  EXPECT_FALSE(ads.video->canvas->Visible());
  EXPECT_TRUE(roomCamera->Enabled());
}

TEST_F(PromoVideoTest, GivenUpByTheControllerItClosesWithoutAReport) {
  // Four seconds is far less than the video's fifteen, so the controller's limit runs out first.
  ads.controller->maxWaitSeconds = 4;
  ads.controller->Show(AdPlacement::CarDiagnose, Record());
  Frames(2.15f + 4.1f);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
  EXPECT_FALSE(ads.video->Playing());
  EXPECT_FALSE(ads.video->canvas->Visible());
  // The start stays the only report. The failure reaches the caller through the controller's
  // callback, not through a finish from the service.
  EXPECT_EQ(reports.log, std::vector<std::string>{"start car_diagnose"});
}

TEST_F(PromoVideoTest, KeepsTheServiceContract) {
  EXPECT_TRUE(ads.video->Initialized()) << "the controller initialised it";
  EXPECT_FALSE(ads.video->IsReady("")) << "no video for a placement without an id";
  ads.video->Show("");
  // Even a refused request gets its finish after the error. The two spaces in the second line come
  // from the empty id between the words.
  EXPECT_EQ(reports.log,
            (std::vector<std::string>{"error no video ready for \"\"", "finish  failed"}));
  EXPECT_FALSE(ads.video->canvas->Visible());
  // In test mode the video says so.
  ads.video->Initialize("spanner-street", true);
  // The video is shown without the controller, so no loading overlay comes first and the badge can
  // be checked at once.
  ads.video->Show("day_end");
  EXPECT_TRUE(ads.video->testBadge->ActiveSelf());
  ads.video->Abandon();
  EXPECT_FALSE(ads.video->Playing());
}

}  // namespace
