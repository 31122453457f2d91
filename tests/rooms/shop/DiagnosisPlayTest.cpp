// The diagnosis played through the driver with the ads double: the video finished (the car is
// diagnosed for good and its parts listed), skipped or failed (nothing diagnosed), not ready
// (the button off and saying why); then the list itself: percentages and marks, the count, the
// variants the rule set allows and the group tabs.
#include <gtest/gtest.h>

#include "rooms/shop/AssemblyPartView.h"
#include "rooms/shop/ShopPlayFixture.h"
#include "rules/cars/CarTemplates.h"
#include "rules/services/Settings.h"
#include "support/FakeAds.h"

namespace {

using test::PlayDriver;

class DiagnosisPlayTest : public ::testing::Test {
 protected:
  void Open(bool diagnosed) {
    play.GiveCar("minnowFactory", 0.0f, {"airFilter"}, {{"block", 0.37f}, {"head", 0.5f}});
    if (diagnosed) GameData::DiagnoseCar();
    play.Enter();
    ASSERT_TRUE(play.Tap("DiagnosisButton"));
    play.Frame();
    ASSERT_TRUE(play.ScreenVisible("CarConditionScreen"));
  }
  engine::Button* Video() { return play.GetShop().diagnosis->videoButton; }
  bool Diagnosed() { return play.Saved("Warehouse")["car"].value("diagnosed", false); }
  // The line of a part, or null.
  AssemblyPartView* Line(const std::string& title) {
    for (AssemblyPartView* v : play.GetShop().diagnosis->Views())
      if (v->GetNode()->ActiveSelf() && v->titleLabel->text == title) return v;
    return nullptr;
  }

  test::FakeAds ads;
  PlayDriver play;
};

TEST_F(DiagnosisPlayTest, AVideoWatchedToTheEndDiagnosesTheCarForGood) {
  ads.SetReady(AdPlacement::CarDiagnose, true);
  Open(false);
  EXPECT_TRUE(play.Showing("Watch video"));
  EXPECT_FALSE(play.Showing("DiagnosisPart0"));
  ASSERT_TRUE(Video()->interactable);
  ASSERT_TRUE(play.Tap("VideoButton"));
  EXPECT_EQ(ads.shown, std::vector<AdPlacement>{AdPlacement::CarDiagnose});
  // One press, one video: the button is off while it plays.
  EXPECT_FALSE(Video()->interactable);
  EXPECT_FALSE(play.Tap("VideoButton") && ads.shown.size() > 1);
  ads.Finish(AdResult::Finished);
  play.Frame();
  EXPECT_TRUE(Diagnosed());
  EXPECT_FALSE(play.Showing("VideoButton"));
  EXPECT_TRUE(play.Showing("DiagnosisPart0"));

  // For good: the next visit shows the list at once, with no video.
  ASSERT_TRUE(play.Tap("CloseButton"));
  ASSERT_TRUE(play.ScreenVisible("WorkshopScreen"));
  ASSERT_TRUE(play.Tap("DiagnosisButton"));
  EXPECT_TRUE(play.Showing("DiagnosisPart0"));
  EXPECT_EQ(ads.shown.size(), 1u);
}

TEST_F(DiagnosisPlayTest, ASkippedOrFailedVideoDiagnosesNothing) {
  Open(false);
  for (AdResult result : {AdResult::Skipped, AdResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(result));
    const std::string warehouse = play.Committed("Warehouse");
    ASSERT_TRUE(play.Tap("VideoButton"));
    ads.Finish(result);
    play.Frame();
    EXPECT_FALSE(Diagnosed());
    EXPECT_EQ(play.Committed("Warehouse"), warehouse);
    EXPECT_TRUE(play.Showing("VideoButton"));
    // The button reads the placement again: the double has another video ready.
    EXPECT_TRUE(Video()->interactable);
  }
}

TEST_F(DiagnosisPlayTest, WithoutAVideoTheButtonIsOffAndSaysWhy) {
  ads.SetReady(AdPlacement::CarDiagnose, false);
  Open(false);
  EXPECT_FALSE(Video()->interactable);
  EXPECT_TRUE(play.Showing("No video is ready right now. Try again in a moment."));
  ASSERT_TRUE(play.Tap("VideoButton"));
  EXPECT_TRUE(ads.shown.empty());

  GameData::settings().SetVideos(false);
  ASSERT_TRUE(play.Tap("CloseButton"));
  ASSERT_TRUE(play.Tap("DiagnosisButton"));
  EXPECT_TRUE(play.Showing("Videos are switched off in the settings (Offer videos)."));
  EXPECT_FALSE(Diagnosed());
}

TEST_F(DiagnosisPlayTest, EachPartShowsPerfectMissingOrItsPercentage) {
  Open(true);
  EXPECT_FALSE(play.Showing("Variant")) << "one variant: no browser";
  // The body group first: all perfect.
  ASSERT_TRUE(play.Showing("DiagnosisPart0"));
  AssemblyPartView* hood = Line("Hood");
  ASSERT_NE(hood, nullptr);
  EXPECT_TRUE(hood->repaired->ActiveSelf());
  EXPECT_FALSE(hood->missing->ActiveSelf());
  EXPECT_EQ(hood->conditionLabel->text, "");

  ASSERT_TRUE(play.Tap("GroupTab2"));
  EXPECT_EQ(play.Workshop().ViewModeIndex(), 2);
  AssemblyPartView* block = Line("Engine block");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->conditionLabel->text, "63%");
  EXPECT_FALSE(block->repaired->ActiveSelf());
  EXPECT_TRUE(block->wornIcon->GetNode()->ActiveSelf());
  AssemblyPartView* filter = Line("Air filter");
  ASSERT_NE(filter, nullptr);
  EXPECT_TRUE(filter->missing->ActiveSelf());
  EXPECT_EQ(filter->conditionLabel->text, "");
  const size_t lines = play.GetShop().diagnosis->Views().size();
  EXPECT_GE(lines, 16u);
  EXPECT_EQ(play.GetShop().diagnosis->summaryLabel->text, "Missing: 1 · worn: 2 · perfect: 13");
}

TEST_F(DiagnosisPlayTest, TheVariantsOfTheRuleSetArePagedThroughWithoutChangingTheCar) {
  GameData::UnlockCarTemplate("minnowSport");
  GameData::UnlockCarTemplate("minnowRally");
  Open(true);
  ASSERT_TRUE(play.Tap("GroupTab2"));
  CarConditionScreen* screen = play.GetShop().diagnosis;
  ASSERT_EQ(screen->Templates().size(), 3u);
  ASSERT_TRUE(play.Showing("Variant"));
  EXPECT_EQ(screen->Templates()[static_cast<size_t>(screen->TemplateIndex())], "minnowFactory");
  EXPECT_FALSE(screen->prevTemplateButton->interactable);
  EXPECT_EQ(Line("Turbocharger"), nullptr);
  // To the last: the rally variant has a turbo, which this car lacks.
  ASSERT_TRUE(play.Tap("NextTemplate"));
  ASSERT_TRUE(play.Tap("NextTemplate"));
  EXPECT_FALSE(screen->nextTemplateButton->interactable);
  EXPECT_TRUE(screen->prevTemplateButton->interactable);
  EXPECT_EQ(screen->templateLabel->text, CarTemplates::GetItem("minnowRally")->Title());
  AssemblyPartView* turbo = Line(Localization::GetText("turbo"));
  ASSERT_NE(turbo, nullptr);
  EXPECT_TRUE(turbo->missing->ActiveSelf());
  // Only what the screen shows changed.
  EXPECT_EQ(play.Workshop().GetCar()->Template()->id, "minnowFactory");
  EXPECT_EQ(GameData::warehouse().Car()->templateId, "minnowFactory");
}

}  // namespace
