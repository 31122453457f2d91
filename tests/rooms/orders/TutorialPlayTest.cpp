// A new game played through the play driver only, as a new player meets it: the welcome, the
// pointer to the orders, the tutorial mission that cannot be declined, the pointer to the
// repair view, the battery off bolt by bolt, repaired, put back, the completion dialog with its
// payment, the level-up, the guide's closing hints, the end of the first day and the offer of
// the next mission. Each pointer's element is the one the test then taps.
#include <string>

#include "OrdersFixture.h"
#include "rooms/orders/MissionController.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "rules/services/Tutorial.h"

namespace {

class TutorialPlay : public test::OrdersFixture {};

TEST_F(TutorialPlay, TheFirstMissionFromTheTaskButtonToTheNextOffer) {
  play.Enter();
  EXPECT_EQ(GameData::progress().Day(), 0);
  EXPECT_FALSE(GameData::warehouse().HasCar());
  const int32_t cash = GameData::warehouse().Cash();

  // The welcome, then the pointer to the orders.
  CloseMessage("Welcome to Spanner Street");
  FollowPointer("TaskButton");

  // The first order: on the tutorial day it cannot be declined.
  ASSERT_TRUE(MissionDialog()->Visible());
  EXPECT_EQ(MissionDialog()->titleLabel->text, "New order");
  EXPECT_EQ(MissionDialog()->descrLabel->text.rfind("Hi, I'm Rosa", 0), 0u);
  EXPECT_FALSE(MissionDialog()->noButton->GetNode()->ActiveSelf());
  EXPECT_EQ(MissionDialog()->difficultyLabel->text, "Easy");
  ASSERT_TRUE(play.Tap("Yes"));
  ASSERT_TRUE(GameData::missions().Active());
  ASSERT_TRUE(play.Workshop().HasCar());
  EXPECT_EQ(play.Workshop().Logic(), O().missionController) << "the mission's rules govern";

  // Into the repair view, where the engine is the only group of this order.
  FollowPointer("RepairButton");
  ASSERT_TRUE(play.ScreenVisible("RepairScreen"));
  EXPECT_EQ(play.Workshop().ViewModeIndex(), 2);
  CloseMessage("Worn parts");

  // On the tutorial day only the worn part may come off.
  ASSERT_TRUE(play.TapObject("radiator"));
  ASSERT_TRUE(play.ScreenVisible("InfoScreen"));
  EXPECT_EQ(play.Text("Descr"),
            "Not this one yet. Follow the hints and work on the highlighted "
            "parts.");
  ASSERT_TRUE(play.Tap("Ok"));

  // The battery off, bolt by bolt, with the hint of the bolts first.
  ASSERT_TRUE(play.TapObject("battery"));
  ASSERT_TRUE(play.ScreenVisible("BoltsScreen"));
  CloseHint("Bolts", "bolt");
  Car* car = play.Workshop().GetCar();
  TapBolts("battery", car->GetPart("battery")->BoltsCount());
  ASSERT_TRUE(play.ScreenVisible("RepairScreen"));
  EXPECT_FALSE(car->GetPart("battery")->Attached());

  // Its card to the repair area, then back onto the car.
  CloseHint("In the warehouse", "card");
  ASSERT_TRUE(play.Drag("PartCard0", "RepairArea"));
  ASSERT_TRUE(play.Tap("Yes"));
  CloseMessage("As good as new");
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  ASSERT_TRUE(play.ScreenVisible("BoltsScreen"));
  TapBolts("battery", car->GetPart("battery")->BoltsCount());

  // Complete: the spin, then the completion dialog. The mission is paid while it shows.
  const int32_t exp = GameData::experience().Exp();
  ASSERT_TRUE(play.RunUntil([&] { return MissionDialog()->Visible(); }, 400));
  EXPECT_EQ(MissionDialog()->titleLabel->text, "Order complete!");
  EXPECT_EQ(MissionDialog()->descrLabel->text.rfind("It starts first time!", 0), 0u);
  EXPECT_EQ(GameData::missions().Id(), 1);
  EXPECT_FALSE(GameData::missions().Active());
  EXPECT_EQ(GameData::experience().Exp(), exp + 100);
  const int32_t repairCost = GameData::warehouse().Cash() - cash - 600;
  EXPECT_LT(repairCost, 0) << "paid the fee of 600 after paying for the repair";
  EXPECT_FALSE(GameData::warehouse().HasCar());
  EXPECT_EQ(play.Saved("Missions").value("missionIndex", -1), 1);

  // Great: the level-up comes first, then the guide's last words for the day.
  ASSERT_TRUE(play.Tap("Yes"));
  play.Frames(2);
  ASSERT_TRUE(play.GetShell().levelupScreen->Visible());
  EXPECT_EQ(GameData::experience().Level(), 1);
  ASSERT_TRUE(play.Tap("Ok"));
  CloseMessage("Order done");
  CloseHint("End of the day", "wait");

  // No order waits on the rest of the first day.
  ASSERT_TRUE(play.Tap("TaskButton"));
  ASSERT_TRUE(play.ScreenVisible("InfoScreen"));
  EXPECT_EQ(play.Text("Title"), "No orders");
  ASSERT_TRUE(play.Tap("Ok"));

  // The day ends; the next day offers the next mission, which may now be declined.
  ASSERT_TRUE(play.Tap("WaitButton"));
  ASSERT_TRUE(play.Tap("Yes"));
  ASSERT_TRUE(play.RunUntil([&] { return play.Showing("Next"); }, 120));
  ASSERT_TRUE(play.Tap("Next"));
  ASSERT_TRUE(play.RunUntil([] { return GameData::progress().Day() == 1; }, 200));
  play.Frames(10);
  while (play.ScreenVisible("InfoScreen"))
    ASSERT_TRUE(play.Tap("Ok"));  // the day's event
  ASSERT_TRUE(play.Tap("TaskButton"));
  ASSERT_TRUE(MissionDialog()->Visible());
  EXPECT_EQ(MissionDialog()->titleLabel->text, "New order");
  EXPECT_EQ(MissionDialog()->descrLabel->text.rfind("Rosa sent me", 0), 0u);
  EXPECT_TRUE(MissionDialog()->noButton->GetNode()->ActiveSelf());

  // What the guide saved: every step shown, in the order shown.
  const std::vector<std::string> seen = GameData::tutorial().data->tutorialSteps;
  EXPECT_EQ(seen, (std::vector<std::string>{"welcome", "tasks", "missionStart", "parts", "bolts",
                                            "partsChanged", "partRepaired", "missionComplete",
                                            "dayEnd"}));
}

}  // namespace
