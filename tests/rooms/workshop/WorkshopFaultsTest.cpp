// The workshop under the faults players and saves bring: fast double taps, drags that end on
// nothing or are called off, taps while the camera spins or the room fades, a bolt mode given
// up half way, and a car record that does not fit its model.
#include <gtest/gtest.h>

#include "rooms/workshop/BoltsScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopPlayFixture.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Workshop.h"
#include "rules/services/Settings.h"
#include "support/PlayDriver.h"

namespace {

using test::PartIn;
using test::PlayDriver;

class WorkshopFaultsTest : public ::testing::Test {
 protected:
  void Open(const std::vector<std::string>& missing = {},
            const std::map<std::string, float>& damages = {}) {
    play.GiveCar("minnowFactory", 0.3f, missing, damages);
    play.Enter();
    ASSERT_TRUE(test::OpenGroup(play, 0));
  }
  // The car finished but for the hood, whose card waits in the warehouse.
  void NearlyDone() {
    play.GiveCar("minnowFactory", 0.0f, {"hood"});
    GameData::TryPurchasePart("hood", "minnow", Money::Cash(0));
    play.Enter();
    ASSERT_TRUE(test::OpenGroup(play, 0));
  }

  PlayDriver play;
};

TEST_F(WorkshopFaultsTest, AFastDoubleTapStartsOneBoltModeAndTapsElsewhereMiss) {
  Open();
  const glm::vec2 hood = *play.ObjectPoint("hood");
  play.TapAt(hood);
  play.TapAt(hood);
  ASSERT_TRUE(play.ScreenVisible("BoltsScreen"));
  EXPECT_EQ(play.Workshop().boltsScreen->Part()->id, "hood");
  EXPECT_EQ(play.Workshop().boltsScreen->TappedCount(), 0) << "the second tap hit no bolt";
  EXPECT_TRUE(play.Playing("Sounds/impact_wrench_miss"));
  // The same bolt twice counts once.
  const glm::vec2 bolt = *play.ObjectPoint("hood_bolt0");
  play.TapAt(bolt);
  play.TapAt(bolt);
  EXPECT_EQ(play.Workshop().boltsScreen->TappedCount(), 1);
  EXPECT_NE(PartIn(test::SavedCar(play)["parts"], "hood"), nullptr);
}

TEST_F(WorkshopFaultsTest, ACancelledBoltModeLeavesThePartWhereItWasAndStartsAfresh) {
  Open();
  ASSERT_TRUE(play.TapObject("hood"));
  ASSERT_TRUE(play.TapObject("hood_bolt0"));
  ASSERT_TRUE(play.Tap("CancelButton"));
  EXPECT_TRUE(play.ScreenVisible("RepairScreen"));
  CarPartObject* hood = play.Workshop().GetCar()->GetPart("hood");
  EXPECT_TRUE(hood->Attached()) << "a cancelled detach leaves the part on";
  ASSERT_TRUE(play.TapObject("hood"));
  EXPECT_EQ(play.Workshop().boltsScreen->TappedCount(), 0);
  ASSERT_TRUE(test::TapBolts(play, "hood", 2));
  // A cancelled attach takes the part off the car again; its card stays.
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  EXPECT_TRUE(hood->Attached());
  ASSERT_TRUE(play.Tap("CancelButton"));
  EXPECT_FALSE(hood->Attached());
  EXPECT_TRUE(play.Showing("PartCard0"));
  EXPECT_NE(PartIn(test::SavedStored(play), "hood"), nullptr);
  EXPECT_EQ(PartIn(test::SavedCar(play)["parts"], "hood"), nullptr);
}

TEST_F(WorkshopFaultsTest, QuickBoltsDoEveryBoltOfThePartWithOneTap) {
  GameData::settings().SetQuickBolts(true);
  Open();
  ASSERT_TRUE(play.TapObject("hood"));
  ASSERT_TRUE(play.TapObject("hood_bolt1"));
  EXPECT_FALSE(play.ScreenVisible("BoltsScreen"));
  EXPECT_NE(PartIn(test::SavedStored(play), "hood"), nullptr);
  EXPECT_TRUE(play.Playing("Sounds/impact_wrench_hit"));
}

TEST_F(WorkshopFaultsTest, ADragThatEndsOnNothingOrIsCalledOffDropsNothing) {
  Open();
  ASSERT_TRUE(play.TapObject("hood"));
  ASSERT_TRUE(test::TapBolts(play, "hood", 2));
  const std::string saved = play.Committed("Warehouse");
  const glm::vec2 card = *play.Where("PartCard0");
  // On the card panel: no area.
  play.DragAt(card, card + glm::vec2(0, -200));
  EXPECT_FALSE(play.Showing("RepairArea"));
  EXPECT_FALSE(play.Showing("Badges"));
  EXPECT_FALSE(play.ScreenVisible("ConfirmScreenPurchase"));
  EXPECT_EQ(*play.Where("PartCard0"), card) << "the card is back in its place";
  // Held over the repair area when the app loses focus.
  play.Press(card);
  play.Move(card + glm::vec2(40, 0));
  play.Move(*play.Where("RepairArea"));
  play.Ui().CancelPointers();
  play.Frame();
  EXPECT_FALSE(play.ScreenVisible("ConfirmScreenPurchase"));
  EXPECT_FALSE(play.Showing("RepairArea"));
  EXPECT_EQ(*play.Where("PartCard0"), card);
  EXPECT_EQ(play.Committed("Warehouse"), saved);
  // A press on the car that is called off is no tap.
  play.Press(*play.ObjectPoint("bumperF"));
  play.Ui().CancelPointers();
  play.Frame();
  EXPECT_FALSE(play.ScreenVisible("BoltsScreen"));
}

TEST_F(WorkshopFaultsTest, TapsDuringTheSpinChangeNothing) {
  NearlyDone();
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  ASSERT_TRUE(test::TapBolts(play, "hood", 2));
  ASSERT_EQ(play.Workshop().CurrentView(), WorkshopController::View::Spin);
  EXPECT_FALSE(play.Tap("RepairButton") && play.ScreenVisible("RepairScreen"));
  if (auto part = play.ObjectPoint("bumperF")) play.TapAt(*part);
  EXPECT_FALSE(play.ScreenVisible("RepairScreen"));
  play.Workshop().ShowCarRepair();
  play.Workshop().RepairFinish();
  EXPECT_EQ(play.Workshop().CurrentView(), WorkshopController::View::Spin);
  play.Seconds(3.0f);
  EXPECT_TRUE(play.ScreenVisible("CarRepairScreen"));
  EXPECT_EQ(play.Workshop().CurrentView(), WorkshopController::View::Car);
}

TEST_F(WorkshopFaultsTest, TheSceneGoingDuringTheSpinEndsItQuietly) {
  NearlyDone();
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  ASSERT_TRUE(test::TapBolts(play, "hood", 2));
  ASSERT_EQ(play.Workshop().CurrentView(), WorkshopController::View::Spin);
  // A new start (a language change reloads the scene) mid-spin: the spin's callback never runs
  // on the old controller; the completion happens on the next attach or tool.
  play.Restart();
  play.Enter();
  EXPECT_FALSE(GameData::warehouse().Car()->repaired);
  EXPECT_FALSE(play.ScreenVisible("CarRepairScreen"));
}

TEST_F(WorkshopFaultsTest, TapsDuringTheUpgradeFadeAreTakenByTheFade) {
  GameData::Levelup(Money::Cash(0), Money::Premium(0));
  GameData::Levelup(Money::Cash(0), Money::Premium(0));
  play.GiveCar("minnowFactory", 0.3f);
  play.Enter();
  ASSERT_TRUE(play.Tap("UpgradeButton"));
  ASSERT_TRUE(play.Tap("Yes"));
  ASSERT_TRUE(play.ScreenVisible("FadeInScreen"));
  // The button is there under the black; the press goes to the fade.
  ASSERT_TRUE(play.Tap("RepairButton"));
  EXPECT_FALSE(play.ScreenVisible("RepairScreen"));
  EXPECT_TRUE(play.Workshop().Fading());
  play.Workshop().Upgrade();
  EXPECT_FALSE(play.ScreenVisible("ConfirmScreenPurchase")) << "no second upgrade while fading";
}

TEST_F(WorkshopFaultsTest, ACarRecordThatDoesNotFitItsModelOpensWithWhatFits) {
  test::LogCapture log;
  CarDataPtr car = play.GiveCar("minnowFactory", 0.2f, {"doorFL"});
  // An id the model lacks, a second record of the hood, a window whose door is gone, and a
  // variant that no longer exists.
  car->parts.push_back(std::make_shared<CarPartData>("jetEngine", 0.0f));
  car->parts.push_back(std::make_shared<CarPartData>("hood", 0.9f));
  car->templateId = "minnowRetired";
  GameData::warehouse().SetCar(car);
  play.Enter();
  ASSERT_TRUE(play.Workshop().HasCar());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "jetEngine"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "minnowRetired"));
  const nlohmann::json saved = test::SavedCar(play);
  EXPECT_EQ(PartIn(saved["parts"], "jetEngine"), nullptr) << "dropped";
  EXPECT_EQ(PartIn(saved["parts"], "windowFL"), nullptr) << "hanging on nothing";
  const nlohmann::json stored = test::SavedStored(play);
  EXPECT_NE(PartIn(stored, "windowFL"), nullptr);
  ASSERT_NE(PartIn(stored, "hood"), nullptr);
  EXPECT_EQ(PartIn(stored, "hood")->value("damage", 0.0f), 0.9f) << "the second record";
  EXPECT_EQ(PartIn(saved["parts"], "hood")->value("damage", 0.0f), 0.2f);
  // The workshop works on: the window's card asks for its door.
  ASSERT_TRUE(test::OpenGroup(play, 0));
  EXPECT_TRUE(play.Showing("PartCard0"));
}

}  // namespace

namespace {

// Back (Esc, the phone's back) in bolt mode cancels it as its own button does, and in the
// part views returns to the whole car.
TEST_F(WorkshopFaultsTest, BackLeavesBoltModeThenThePartViews) {
  Open();
  ASSERT_TRUE(play.TapObject("hood"));
  ASSERT_TRUE(play.ScreenVisible("BoltsScreen"));
  play.Ui().Back();
  play.Frames(2);
  EXPECT_FALSE(play.ScreenVisible("BoltsScreen"));
  EXPECT_TRUE(play.ScreenVisible("RepairScreen"));
  EXPECT_TRUE(play.Workshop().GetCar()->GetPart("hood")->Attached());
  play.Ui().Back();
  play.Frames(2);
  EXPECT_FALSE(play.ScreenVisible("RepairScreen"));
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
}

}  // namespace
