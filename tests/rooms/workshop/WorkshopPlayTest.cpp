// A worn car restored in the workshop as a player does it, through the play driver: a bolted
// part off bolt by bolt, its card dragged to repair and back onto the car, a broken part
// scrapped and a new one fitted, the car complete, the spin, the result. Money, the clock, the
// day's statistics and the saved records are checked after every step.
#include <gtest/gtest.h>

#include <string>

#include "rooms/services/WorkshopCamera.h"
#include "rooms/workshop/BoltsScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/cars/CarPartInfoWorkshop.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "support/PlayDriver.h"

namespace {

using nlohmann::json;

// What the player sees of the game's state, and what the store holds.
struct Ledger {
  int32_t cash = 0;
  int32_t time = 0;
  int32_t parts = 0;  // today's statistic of part costs and income
  int32_t carCosts = 0;
  int32_t carTime = 0;

  static Ledger Now() {
    Ledger l;
    l.cash = GameData::warehouse().Cash();
    l.time = GameData::progress().TimeRaw();
    for (const auto& s : GameData::progress().data->stats)
      if (s.type == Progress::StatType::Parts) l.parts = s.value;
    l.carCosts = GameData::warehouse().Car() ? GameData::warehouse().Car()->costs : 0;
    l.carTime = GameData::warehouse().Car() ? GameData::warehouse().Car()->repairTime : 0;
    return l;
  }
};

// The part's record in a list of stored records, or null.
const json* PartIn(const json& parts, const std::string& id) {
  for (const json& p : parts)
    if (p.value("id", "") == id) return &p;
  return nullptr;
}

class WorkshopPlayTest : public ::testing::Test {
 protected:
  json SavedCar() { return play.Saved("Warehouse")["car"]; }
  json SavedStored() {
    json all = json::array();
    const json warehouse = play.Saved("Warehouse");
    for (const json& entry : warehouse["carParts"])
      for (const json& p : entry["parts"])
        all.push_back(p);
    return all;
  }
  // The committed state agrees with the models (every step is saved at once).
  void ExpectSaved(const Ledger& l) {
    json w = play.Saved("Warehouse");
    EXPECT_EQ(w.value("money", -1), l.cash);
    EXPECT_EQ(w["car"].value("costs", -1), l.carCosts);
    EXPECT_EQ(w["car"].value("repairTime", -1), l.carTime);
    EXPECT_EQ(play.Saved("Progress").value("time", -1), l.time);
  }
  void TapBolts(const std::string& part, int count) {
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(part + " bolt " + std::to_string(i));
      ASSERT_TRUE(play.TapObject(part + "_bolt" + std::to_string(i)));
    }
  }

  test::PlayDriver play;
};

TEST_F(WorkshopPlayTest, AWornCarTakenApartRepairedAndPutTogether) {
  // Every part perfect but a worn hood and a broken left mirror.
  play.GiveCar("minnowFactory", 0.0f, {}, {{"hood", 0.3f}, {"mirrorL", 0.9f}});
  play.Enter();
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
  const Ledger start = Ledger::Now();
  EXPECT_EQ(start.cash, 5000);

  // The repair screen opens on the body group.
  ASSERT_TRUE(play.Tap("RepairButton"));
  EXPECT_TRUE(play.ScreenVisible("RepairScreen"));
  EXPECT_FALSE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_EQ(play.Text("StateText1"), "Needs repair");

  // --- the hood off, bolt by bolt ---
  ASSERT_TRUE(play.TapObject("hood"));
  ASSERT_TRUE(play.ScreenVisible("BoltsScreen"));
  EXPECT_FALSE(play.ScreenVisible("RepairScreen"));
  EXPECT_EQ(play.Text("Mode"), "Tap the bolts to remove: Hood");
  ASSERT_TRUE(play.TapObject("hood_bolt0"));
  EXPECT_TRUE(play.Playing("Sounds/impact_wrench_hit"));
  EXPECT_EQ(play.Text("Count"), "1 / 2");
  // Not off before the last bolt.
  EXPECT_NE(PartIn(SavedCar()["parts"], "hood"), nullptr);
  ASSERT_TRUE(play.TapObject("hood_bolt1"));
  EXPECT_FALSE(play.ScreenVisible("BoltsScreen"));
  EXPECT_TRUE(play.ScreenVisible("RepairScreen"));
  EXPECT_TRUE(play.Playing("Sounds/part_detach"));
  EXPECT_EQ(PartIn(SavedCar()["parts"], "hood"), nullptr);
  ASSERT_NE(PartIn(SavedStored(), "hood"), nullptr);
  // Taking a part off is free and takes no time on the clock.
  EXPECT_EQ(Ledger::Now().cash, start.cash);
  EXPECT_EQ(Ledger::Now().time, start.time);
  ExpectSaved(Ledger::Now());
  // Its card: title, condition as a percentage, the repair price.
  EXPECT_EQ(play.Text("CardTitle"), "Hood");
  EXPECT_EQ(play.Text("CardPercent"), "70%");
  EXPECT_EQ(play.Text("StateText0"), "Not assembled");

  // --- its card to the repair area, and yes ---
  CarPartObject* hood = play.Workshop().GetCar()->GetPart("hood");
  const CarPartInfoWorkshop info(play.Workshop().GetParts().at(0));
  ASSERT_EQ(info.Data()->id, "hood");
  const int32_t price = info.RepairPrice().amount;
  ASSERT_GT(price, 0);
  ASSERT_GT(info.RepairTime(), 0);
  ASSERT_TRUE(play.Drag("PartCard0", "RepairArea"));
  ASSERT_TRUE(play.ScreenVisible("ConfirmScreenPurchase"));
  EXPECT_EQ(play.Text("Title"), "Repair part");
  EXPECT_EQ(GameData::warehouse().Cash(), start.cash) << "nothing is paid before yes";
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_FALSE(play.ScreenVisible("ConfirmScreenPurchase"));
  EXPECT_TRUE(play.Playing("Sounds/part_repair"));
  Ledger repaired = Ledger::Now();
  EXPECT_EQ(repaired.cash, start.cash - price);
  EXPECT_EQ(repaired.time, start.time + info.RepairTime());
  EXPECT_EQ(repaired.parts, -price);
  EXPECT_EQ(repaired.carCosts, price);
  EXPECT_EQ(repaired.carTime, info.RepairTime());
  ExpectSaved(repaired);
  EXPECT_EQ(PartIn(SavedStored(), "hood")->value("damage", -1.0f), 0.0f);
  EXPECT_EQ(play.Text("CardPercent"), "100%");

  // --- back onto the car, bolt by bolt ---
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  ASSERT_TRUE(play.ScreenVisible("BoltsScreen"));
  EXPECT_EQ(play.Text("Mode"), "Tap the bolts to fit: Hood");
  EXPECT_TRUE(hood->Attached()) << "it shows on the car while its bolts go in";
  EXPECT_NE(PartIn(SavedStored(), "hood"), nullptr) << "its record waits in the warehouse";
  TapBolts("hood", 2);
  EXPECT_TRUE(play.ScreenVisible("RepairScreen"));
  EXPECT_NE(PartIn(SavedCar()["parts"], "hood"), nullptr);
  EXPECT_EQ(PartIn(SavedStored(), "hood"), nullptr);
  EXPECT_TRUE(play.Showing("Empty")) << "the list is empty again";
  ExpectSaved(Ledger::Now());

  // --- the broken mirror off and scrapped ---
  ASSERT_TRUE(play.TapObject("mirrorL"));
  TapBolts("mirrorL", 1);
  const CarPartInfoWorkshop mirror(play.Workshop().GetParts().at(0));
  EXPECT_FALSE(mirror.CanRepair()) << "a broken part cannot be repaired";
  const int32_t scrap = mirror.SellPrice().amount;
  const Ledger beforeScrap = Ledger::Now();
  // Picked up, it offers the recycle area only; the car shows its parts' conditions.
  const glm::vec2 card = *play.Where("PartCard0");
  play.Press(card);
  play.Move(card + glm::vec2(40, 0));
  EXPECT_FALSE(play.Showing("RepairArea"));
  ASSERT_TRUE(play.Showing("RecycleArea"));
  EXPECT_TRUE(play.Showing("Badges"));
  const glm::vec2 recycle = *play.Where("RecycleArea");
  play.Move((card + recycle) * 0.5f);
  play.Move(recycle);
  play.Release(recycle);
  EXPECT_FALSE(play.Showing("Badges"));
  ASSERT_TRUE(play.ScreenVisible("ConfirmScreenPurchase"));
  EXPECT_EQ(play.Text("Title"), "Scrap part");
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_TRUE(play.Playing("Sounds/money"));
  Ledger scrapped = Ledger::Now();
  EXPECT_EQ(scrapped.cash, beforeScrap.cash + scrap);
  EXPECT_EQ(scrapped.parts, beforeScrap.parts + scrap);
  EXPECT_EQ(scrapped.time, beforeScrap.time);
  EXPECT_EQ(PartIn(SavedStored(), "mirrorL"), nullptr);
  EXPECT_EQ(PartIn(SavedCar()["parts"], "mirrorL"), nullptr);
  ExpectSaved(scrapped);

  // --- a new mirror (bought as the catalogue buys it) onto the car: the car is complete ---
  ASSERT_TRUE(GameData::TryPurchasePart("mirrorL", "minnow", Money::Cash(100)));
  play.Frame();
  const int32_t expBefore = GameData::experience().Exp();
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  TapBolts("mirrorL", 1);
  // The spin: the workshop screen in front, taking no input, the camera turning.
  EXPECT_EQ(play.Workshop().CurrentView(), WorkshopController::View::Spin);
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_FALSE(play.ScreenVisible("RepairScreen"));
  EXPECT_FALSE(play.Workshop().workshopScreen->InputOn());
  EXPECT_TRUE(play.Playing("Sounds/complete_repair"));
  EXPECT_TRUE(play.Playing("Sounds/car_engine"));
  const float yaw = play.Workshop().cam->X();
  play.Seconds(1.0f);
  EXPECT_GT(play.Workshop().cam->X(), yaw + 90.0f);
  EXPECT_FALSE(play.ScreenVisible("CarRepairScreen")) << "the result waits for the spin";
  EXPECT_FALSE(GameData::warehouse().Car()->repaired);
  play.Seconds(2.0f);
  // The result.
  ASSERT_TRUE(play.ScreenVisible("CarRepairScreen"));
  EXPECT_EQ(play.Text("Title"), "Car restored!");
  EXPECT_TRUE(play.Workshop().workshopScreen->InputOn());
  EXPECT_TRUE(SavedCar().value("repaired", false));
  EXPECT_GT(GameData::experience().Exp(), expBefore);
  EXPECT_GT(play.Saved("Experience").value("exp", 0), expBefore);
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_FALSE(play.ScreenVisible("CarRepairScreen"));

  // A second start finds the game as it was left.
  const Ledger end = Ledger::Now();
  play.Restart();
  EXPECT_EQ(Ledger::Now().cash, end.cash);
  EXPECT_EQ(Ledger::Now().time, end.time);
  EXPECT_TRUE(GameData::warehouse().Car()->repaired);
}

}  // namespace
