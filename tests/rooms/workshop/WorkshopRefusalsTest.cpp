// Every refusal of the workshop, played through the driver: the player tries, a dialog says
// why not, and nothing of the saved game changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopPlayFixture.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "rules/services/Settings.h"
#include "support/PlayDriver.h"

namespace {

using test::PlayDriver;

// One row of the table below. The test runs setup first, then records the saved game, then runs
// act, so whatever setup buys, rents or detaches never counts as a change made by the refused try.
struct Refusal {
  const char* name;
  // Brings the game to the moment (a car given, the workshop entered, the group opened).
  std::function<void(PlayDriver&)> setup;
  // The player's try; false when a target was not on the screen.
  std::function<bool(PlayDriver&)> act;
  // It also selects the checks: for NotEnoughMoneyScreen the loop compares neither title nor text,
  // for other dialogs it compares both.
  const char* canvas;  // the dialog that shows
  const char* title;
  const char* text;  // "" for a dialog whose text is fixed in its layout
};

// The 0.3 is wear, not condition: the badges in WorkshopScreenTest read 70% for a car given this
// way. The ids in missing are left off the car.
void Worn(PlayDriver& play, const std::vector<std::string>& missing = {}) {
  play.GiveCar("minnowFactory", 0.3f, missing);
}

// The part's record taken off the car into the warehouse, as a save would hold it.
void Stored(const std::string& id) {
  for (const CarPartDataPtr& p : GameData::warehouse().Car()->parts)
    if (p->id == id) {
      // The loop must end here, because detaching changes the very list it walks and p refers into
      // it. An id that is not on the car changes nothing and reports nothing.
      GameData::DetachPart(p);
      return;
    }
}

const Refusal kRefusals[] = {
    {"a part with a part mounted on it",
     [](PlayDriver& play) {
       Worn(play);
       play.Enter();
       test::OpenGroup(play, 0);
     },
     [](PlayDriver& play) { return play.TapObject("doorFL"); }, "InfoScreen", "Oops!",
     "Take off Front left door window first: it is mounted on this part."},
    {"a slot that is taken",
     [](PlayDriver& play) {
       Worn(play);
       // A second front bumper at no cost becomes PartCard0 while the car still wears its own.
       GameData::TryPurchasePart("bumperFSport", "minnow", Money::Cash(0));
       play.Enter();
       test::OpenGroup(play, 0);
     },
     [](PlayDriver& play) { return play.Drag("PartCard0", "CarArea"); }, "InfoScreen", "Oops!",
     "This spot is taken by Front bumper. Take it off first."},
    {"a part whose carrier is missing",
     [](PlayDriver& play) {
       // Door, window and mirror are all off, and only the window is bought back, so the one card
       // is a part whose door is absent.
       Worn(play, {"doorFL", "windowFL", "mirrorL"});
       GameData::TryPurchasePart("windowFL", "minnow", Money::Cash(0));
       play.Enter();
       test::OpenGroup(play, 0);
     },
     [](PlayDriver& play) { return play.Drag("PartCard0", "CarArea"); }, "InfoScreen", "Oops!",
     "Fit Front left door first: this part is mounted on it."},
    {"a repair the player cannot afford",
     [](PlayDriver& play) {
       Worn(play);
       Stored("hood");
       // The player starts with 5000, so the rent leaves nothing for the repair. The dialog comes
       // only after Yes, which is why the try is a drag and a tap.
       GameData::Rent(Money::Cash(5000));
       play.Enter();
       test::OpenGroup(play, 0);
     },
     [](PlayDriver& play) { return play.Drag("PartCard0", "RepairArea") && play.Tap("Yes"); },
     "NotEnoughMoneyScreen", "Not enough money", ""},
    {"a part tapped after the day's end",
     [](PlayDriver& play) {
       Worn(play);
       GameData::ChangeDay();
       play.Enter();
       test::OpenGroup(play, 0);
       // The group is opened while there is still time, then the day's whole allowance is spent at
       // once, so the tap is the first thing tried after the end.
       GameData::PassTime(GameData::progress().config->time);
     },
     [](PlayDriver& play) { return play.TapObject("hood"); }, "InfoScreen", "End of day",
     "The working day is over. End the day and carry on tomorrow."},
    {"a card dropped after the day's end",
     [](PlayDriver& play) {
       Worn(play);
       Stored("hood");
       GameData::ChangeDay();
       play.Enter();
       test::OpenGroup(play, 0);
       GameData::PassTime(GameData::progress().config->time);
     },
     [](PlayDriver& play) { return play.Drag("PartCard0", "CarArea"); }, "InfoScreen", "End of day",
     "The working day is over. End the day and carry on tomorrow."},
    {"a part the order's rule set keeps on the car",
     [](PlayDriver& play) {
       // On the heap because it must outlive this lambda: the order is still asked during act, and
       // the test loop deletes it at the end of the pass.
       auto* order = new test::TestOrder();
       order->refuseMove = true;
       play.Workshop().missionController = order;
       order->Init(&play.Workshop());
       auto car = CarTemplates::GetItem("minnowFactory")->CreateCarData();
       GameData::MissionStart(car);
       play.Enter();
       test::OpenGroup(play, 0);
     },
     [](PlayDriver& play) { return play.TapObject("hood"); }, "InfoScreen", "Oops!",
     "TutorialCarPart_descr"},
    {"a part taken off into a full warehouse",
     [](PlayDriver& play) {
       Worn(play);
       std::vector<CarPartDataPtr> junk;
       // As many parts as MaxSlots() reports, so the hood finds no room.
       for (int i = 0; i < GameData::warehouse().MaxSlots(); ++i)
         junk.push_back(std::make_shared<CarPartData>("oldPart", 1.0f));
       GameData::warehouse().AddParts("larkspur", junk);
       play.Enter();
       test::OpenGroup(play, 0);
     },
     [](PlayDriver& play) { return play.TapObject("hood"); }, "InfoScreen", "Oops!",
     "The warehouse is full. Sell some parts or expand it."},
    {"a kit on an engine that is complete",
     [](PlayDriver& play) {
       Tools::Register(std::make_shared<test::TestKit>());
       // No wear and nothing missing, so the engine in group 2 has nothing for the kit to add.
       play.GiveCar("minnowFactory", 0.0f);
       GameData::TryPurchaseTool(std::make_shared<ToolData>("testKit"), Money::Cash(0));
       play.Enter();
       test::OpenGroup(play, 2);
       play.Tap("KitsTab");
     },
     [](PlayDriver& play) { return play.Drag("ToolCard0", "CarArea"); }, "InfoScreen", "Oops!",
     "The engine is already complete. The kit has nothing to do here."},
    {"the catalogue before its level",
     [](PlayDriver& play) {
       Worn(play);
       play.Enter();
       test::OpenGroup(play, 0);
     },
     [](PlayDriver& play) { return play.Tap("CatalogueButton"); }, "InfoScreen", "Locked",
     "Opens at level 2."},
};

TEST(WorkshopRefusalsTest, EachRefusalExplainsItselfAndChangesNothing) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.name);
    PlayDriver play;
    r.setup(play);
    play.Frame();
    // Taken after setup and one frame, so the comparison covers the try alone.
    const std::string warehouse = play.Committed("Warehouse");
    const std::string progress = play.Committed("Progress");
    const int32_t cash = GameData::warehouse().Cash();
    // A dialog left open by setup would otherwise pass for the refusal.
    ASSERT_FALSE(play.ScreenVisible(r.canvas)) << "already showing before the try";

    ASSERT_TRUE(r.act(play)) << "the target was not on the screen";
    EXPECT_TRUE(play.ScreenVisible(r.canvas));
    if (std::string(r.canvas) != "NotEnoughMoneyScreen") {
      EXPECT_EQ(play.Text("Title"), r.title);
      EXPECT_EQ(play.Text("Descr"), r.text);
    }
    EXPECT_EQ(play.Committed("Warehouse"), warehouse);
    EXPECT_EQ(play.Committed("Progress"), progress);
    // Read from the running game, so a payment not yet committed would show as well.
    EXPECT_EQ(GameData::warehouse().Cash(), cash);
    // The refused part is where it was: still on the car, no bolt mode.
    EXPECT_FALSE(play.ScreenVisible("BoltsScreen"));
    // Only the order's row sets a controller; for the others this deletes null, which does
    // nothing. Clearing the pointer keeps the driver, destroyed right after, from holding a dead
    // order.
    delete play.Workshop().missionController;
    play.Workshop().missionController = nullptr;
  }
}

}  // namespace
