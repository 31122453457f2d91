// Tuning played through the driver: a ride height previewed on the 3D car while the slider is
// dragged (the body, the wheels' arms and the shadow move), left without buying (the car goes
// back), then bought; too little money; and the variant of a finished car rebuilt with its parts
// swapped on the 3D car, refused for an unfinished car or when the warehouse lacks parts.
#include <gtest/gtest.h>

#include "engine/ui/Rect.h"
#include "rooms/shop/ShopPlayFixture.h"
#include "rooms/shop/TuningModeSuspension.h"
#include "rooms/shop/TuningModeTemplate.h"
#include "rooms/workshop/CarShadow.h"
#include "rules/cars/CarTemplates.h"
#include "rules/progression/Progress.h"
#include "rules/services/Tutorial.h"

namespace {

using test::PlayDriver;

const char* const kSportParts[] = {"bumperFSport", "bumperRSport", "intakeSport",
                                   "mufflerSport", "spoiler",      "wheelFLAlloy",
                                   "wheelFRAlloy", "wheelRLAlloy", "wheelRRAlloy"};

int32_t OtherExpenses() {
  for (const auto& s : GameData::progress().data->stats)
    if (s.type == Progress::StatType::OtherExpenses) return s.value;
  return 0;
}

class TuningPlayTest : public ::testing::Test {
 protected:
  // Tuning opens with the paint shop, at the fourth level.
  void Open(bool finished = false) {
    CarDataPtr car = play.GiveCar("minnowFactory", finished ? 0.0f : 0.3f);
    car->repaired = finished;
    test::Levels(3);
    play.Enter();
    ASSERT_TRUE(play.Tap("TuningButton"));
    play.Frame();
    ASSERT_TRUE(play.ScreenVisible("TuningScreen"));
  }
  TuningModeSuspension* Suspension() {
    return static_cast<TuningModeSuspension*>(play.GetShop().tuning->modes[0]);
  }
  TuningModeTemplate* Variant() {
    return static_cast<TuningModeTemplate*>(play.GetShop().tuning->modes[1]);
  }
  // How far the hood stands above its place, how far the arm is turned, how wide the shadow is.
  float HoodRise() {
    CarPartObject* hood = test::PartOnScreen(play, "hood");
    return hood->GetNode()->LocalPosition().y - hood->DefaultPosition().y;
  }
  // Drags the slider's handle past its end, the top (or the bottom), as far as a finger goes.
  bool DragToEnd(bool top) {
    engine::Node* slider = play.Find("HeightSlider");
    if (!slider) return false;
    const engine::Box2 box = slider->GetComponent<engine::Rect>()->ScreenBox();
    const float y = (box.min.y + box.max.y) * 0.5f;
    return play.DragTo("HeightHandle", {top ? box.max.x + 40 : box.min.x - 40, y});
  }
  glm::quat ArmTurn() { return test::PartOnScreen(play, "armFL")->GetNode()->LocalRotation(); }
  float ShadowWidth() { return play.Workshop().GetCar()->shadow->GetNode()->LocalScale().x; }

  PlayDriver play;
};

TEST_F(TuningPlayTest, AHeightPreviewedAndLeftUnboughtPutsTheCarBack) {
  Open();
  EXPECT_EQ(GameData::tutorial().CurrentScreen(), TutorialScreenType::Tuning);
  EXPECT_FALSE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_EQ(Suspension()->valueLabel->text, "0.0");
  EXPECT_FALSE(Suspension()->applyButton->interactable);
  const glm::quat arm = ArmTurn();
  const float shadow = ShadowWidth();
  const std::optional<glm::vec2> start = play.Where("HeightHandle");
  ASSERT_TRUE(start);

  // Dragged to the top: the car rises while the finger moves, in half-centimetre steps.
  ASSERT_TRUE(DragToEnd(true));
  EXPECT_EQ(Suspension()->valueLabel->text, "8.0");
  EXPECT_NEAR(HoodRise(), 0.08f, 1e-4f);
  EXPECT_NE(ArmTurn(), arm);
  EXPECT_GT(ShadowWidth(), shadow);
  EXPECT_TRUE(Suspension()->applyButton->interactable);
  // Back to where it was: nothing to apply any more.
  ASSERT_TRUE(play.DragTo("HeightHandle", *start));
  EXPECT_EQ(Suspension()->valueLabel->text, "0.0");
  EXPECT_FALSE(Suspension()->applyButton->interactable);
  Suspension()->bar->SetValue(0.05f);
  EXPECT_EQ(Suspension()->valueLabel->text, "5.0");

  // Left without buying: the stored height comes back on the car.
  const std::string warehouse = play.Committed("Warehouse");
  const int32_t cash = GameData::warehouse().Cash();
  ASSERT_TRUE(play.Tap("CloseButton"));
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_NEAR(HoodRise(), 0.0f, 1e-5f);
  EXPECT_EQ(ArmTurn(), arm);
  EXPECT_FLOAT_EQ(ShadowWidth(), shadow);
  EXPECT_EQ(play.Committed("Warehouse"), warehouse);
  EXPECT_EQ(GameData::warehouse().Cash(), cash);
}

TEST_F(TuningPlayTest, AHeightBoughtIsPaidStoredAndKept) {
  Open();
  const int32_t cash = GameData::warehouse().Cash();
  const Money price = Suspension()->changePrice;
  ASSERT_TRUE(DragToEnd(true));
  ASSERT_TRUE(play.Tap("ApplyButton"));
  ASSERT_TRUE(play.ScreenVisible("ConfirmScreenPurchase"));
  EXPECT_EQ(play.Text("Descr"), "Set the car to the new ride height?");
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(GameData::warehouse().Cash(), cash - price.amount);
  EXPECT_EQ(OtherExpenses(), -price.amount);
  EXPECT_FLOAT_EQ(play.Saved("Warehouse")["car"].value("clearence", 0.0f), 0.08f);
  EXPECT_TRUE(play.Playing("Sounds/suspension_change"));
  EXPECT_FALSE(Suspension()->applyButton->interactable);
  ASSERT_TRUE(play.Tap("CloseButton"));
  EXPECT_NEAR(HoodRise(), 0.08f, 1e-4f);
}

TEST_F(TuningPlayTest, WithTooLittleMoneyNothingIsPaidAndThePreviewGoesWithTheTab) {
  Open();
  GameData::warehouse().SetCash(10);
  ASSERT_TRUE(DragToEnd(false));
  EXPECT_EQ(Suspension()->valueLabel->text, "-5.0");
  ASSERT_TRUE(play.Tap("ApplyButton"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_TRUE(play.ScreenVisible("NotEnoughMoneyScreen"));
  EXPECT_EQ(GameData::warehouse().Cash(), 10);
  EXPECT_FLOAT_EQ(GameData::warehouse().Car()->clearence, 0.0f);
  // The preview stays on the car until the mode is left.
  EXPECT_NEAR(HoodRise(), -0.05f, 1e-4f);
  ASSERT_TRUE(play.Tap("Close"));
  ASSERT_TRUE(play.Tap("VersionTab"));
  EXPECT_NEAR(HoodRise(), 0.0f, 1e-5f);
}

TEST_F(TuningPlayTest, AFinishedCarIsRebuiltAsAnotherVersionWithItsPartsSwappedOnTheCar) {
  GameData::UnlockCarTemplate("minnowSport");
  Open(true);
  for (const char* id : kSportParts)
    GameData::TryPurchasePart(id, "minnow", Money::Cash(0));
  const int32_t cash = GameData::warehouse().Cash();
  ASSERT_TRUE(play.Tap("VersionTab"));
  EXPECT_EQ(Variant()->templateLabel->text, CarTemplates::GetItem("minnowFactory")->Title());
  EXPECT_FALSE(Variant()->prevTemplate->interactable);
  EXPECT_FALSE(Variant()->applyButton->interactable);
  ASSERT_TRUE(play.Tap("NextTemplate"));
  const std::string sport = CarTemplates::GetItem("minnowSport")->Title();
  EXPECT_EQ(Variant()->templateLabel->text, sport);
  EXPECT_EQ(Variant()->statusLabel->text, "Everything this version needs is in your warehouse.");
  EXPECT_EQ(play.Workshop().GetCar()->Template()->id, "minnowSport");
  EXPECT_FALSE(test::PartOnScreen(play, "spoiler")->Attached()) << "paging shows no parts";

  ASSERT_TRUE(play.Tap("ApplyButton"));
  EXPECT_EQ(play.Text("Descr"), "Rebuild the car as " + sport + "?");
  ASSERT_TRUE(play.Tap("Yes"));
  // The 3D car shows the sport parts; the factory ones lie in the warehouse.
  for (const char* id : kSportParts) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(test::PartOnScreen(play, id)->Attached());
    EXPECT_NE(test::OnCar(id), nullptr);
  }
  for (const char* id : {"bumperF", "bumperR", "intake", "muffler", "wheelFL"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(test::PartOnScreen(play, id)->Attached());
    EXPECT_EQ(test::StoredCount("minnow", id, true), 1);
  }
  EXPECT_EQ(play.Saved("Warehouse")["car"].value("templateId", ""), "minnowSport");
  EXPECT_EQ(GameData::warehouse().Cash(), cash);
  EXPECT_FALSE(Variant()->applyButton->interactable);
  EXPECT_EQ(play.Workshop().AssemblyInfo().Status(), CarAssemblyInfo::Type::Ok);
  // Leaving keeps it: it is the car's version now.
  ASSERT_TRUE(play.Tap("CloseButton"));
  EXPECT_EQ(play.Workshop().GetCar()->Template()->id, "minnowSport");
}

TEST_F(TuningPlayTest, ARebuildWaitsForAFinishedCarAndForItsParts) {
  struct Case {
    const char* name;
    bool finished;
    bool parts;
    const char* says;
  };
  const Case cases[] = {
      {"an unfinished car", false, true, "Finish restoring the car before you change its version."},
      {"no sport parts in the warehouse", true, false, "these parts must be in your warehouse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayDriver fresh;
    CarDataPtr car = fresh.GiveCar("minnowFactory", c.finished ? 0.0f : 0.3f);
    car->repaired = c.finished;
    test::Levels(3);
    GameData::UnlockCarTemplate("minnowSport");
    if (c.parts)
      for (const char* id : kSportParts)
        GameData::TryPurchasePart(id, "minnow", Money::Cash(0));
    fresh.Enter();
    ASSERT_TRUE(fresh.Tap("TuningButton"));
    ASSERT_TRUE(fresh.Tap("VersionTab"));
    ASSERT_TRUE(fresh.Tap("NextTemplate"));
    const std::string warehouse = fresh.Committed("Warehouse");
    ASSERT_TRUE(fresh.Tap("ApplyButton"));
    EXPECT_TRUE(fresh.ScreenVisible("InfoScreen"));
    EXPECT_NE(fresh.Text("Descr").find(c.says), std::string::npos) << fresh.Text("Descr");
    EXPECT_EQ(fresh.Committed("Warehouse"), warehouse);
    EXPECT_TRUE(fresh.Workshop().GetCar()->GetPart("bumperF")->Attached());
    // Left unapplied, the car counts as its own version again.
    ASSERT_TRUE(fresh.Tap("Ok"));
    ASSERT_TRUE(fresh.Tap("CloseButton"));
    EXPECT_EQ(fresh.Workshop().GetCar()->Template()->id, "minnowFactory");
  }
}

TEST_F(TuningPlayTest, AModelWithOneUnlockedVersionOffersNoOther) {
  Open(true);
  ASSERT_TRUE(play.Tap("VersionTab"));
  EXPECT_FALSE(Variant()->prevTemplate->interactable);
  EXPECT_FALSE(Variant()->nextTemplate->interactable);
  EXPECT_FALSE(Variant()->applyButton->interactable);
  EXPECT_EQ(Variant()->statusLabel->text, "This is the only version of the car you have unlocked.");
}

}  // namespace
