// The workshop screen and the room shell, played through the driver: which buttons react in
// each state of the workshop, what a locked button says, the upgrade with its fade, the order
// of the task button, the car card's ways out, taps on the room, and the repair screen's pages,
// ignition and condition badges.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rooms/services/MusicBox.h"
#include "rooms/workshop/BoltsScreen.h"
#include "rooms/workshop/PartBadges.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/RepairScreenParts.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopPlayFixture.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Workshop.h"
#include "rules/services/Settings.h"
#include "support/PlayDriver.h"

namespace {

using test::PlayDriver;

// The player starts at level 1, so LevelUp(2) reaches level 3. The rewards are zero to keep the
// cash at its starting sum, which the upgrade test relies on.
void LevelUp(int times) {
  for (int i = 0; i < times; ++i)
    GameData::Levelup(Money::Cash(0), Money::Premium(0));
}

// True means the button exists and takes taps; false means either that it is absent or that it
// does not react. The name must belong to a node with a Button, since the component is used
// without a check.
bool Reacts(PlayDriver& play, const char* button) {
  engine::Node* node = play.Find(button);
  return node && node->GetComponent<engine::Button>()->interactable;
}

// Reacting is not the same as being unlocked. The player is still at level 1 here, yet MapButton,
// which opens at level 3, must react, because its tap is what brings up the explanation.
TEST(WorkshopScreenTest, TheButtonsThatReactFollowTheWorkshopsState) {
  struct Case {
    const char* name;
    std::function<void(PlayDriver&, test::TestOrder&)> setup;
    // The complete list for the state: a button of all that is not named here must not react, so a
    // new button needs a decision in each case.
    std::vector<const char*> reacting;
  };
  const std::vector<const char*> all = {"MapButton",     "WarehouseButton", "PaintshopButton",
                                        "TuningButton",  "InfoButton",      "TaskButton",
                                        "UpgradeButton", "RepairButton",    "WaitButton"};
  const Case cases[] = {
      {"no car",
       [](PlayDriver&, test::TestOrder&) {},
       {"MapButton", "WarehouseButton", "TaskButton", "UpgradeButton", "WaitButton"}},
      {"an own car", [](PlayDriver& p, test::TestOrder&) { p.GiveCar("minnowFactory", 0.3f); },
       all},
      {"a mission",
       [](PlayDriver&, test::TestOrder&) {
         // Compared with an own car, a mission takes away the map, paintshop, tuning and info
         // buttons, leaving five of the nine; repair stays, as the mission's car is there to be
         // worked on.
         GameData::MissionStart(CarTemplates::GetItem("minnowFactory")->CreateCarData());
       },
       {"WarehouseButton", "TaskButton", "UpgradeButton", "RepairButton", "WaitButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the driver so that it is destroyed after it: the controller keeps only a
    // pointer to the order.
    test::TestOrder order;
    PlayDriver play(PlayDriver::Options{
        {1920, 1080}, [&order](WorkshopController& w) { w.missionController = &order; }});
    c.setup(play, order);
    play.Enter();
    for (const char* button : all) {
      const bool expected =
          std::find_if(c.reacting.begin(), c.reacting.end(), [button](const char* r) {
            // Compared as strings, since == on two const char* would compare addresses.
            return std::string(r) == button;
          }) != c.reacting.end();
      EXPECT_EQ(Reacts(play, button), expected) << button;
    }
    // No car: the room says so; a car: it does not.
    EXPECT_EQ(play.Workshop().HasCar(), std::string(c.name) != "no car");
  }
}

TEST(WorkshopScreenTest, LockedButtonsExplainWhatOpensThem) {
  struct Case {
    const char* button;
    // A button listed twice shows both reasons in turn. MapButton names its level after 0
    // level-ups; after 2 the player is at level 3, the level no longer holds it back, and the
    // message says the room is not open yet.
    int levels;  // level-ups before the tap
    const char* text;
  };
  const Case cases[] = {
      {"MapButton", 0, "Opens at level 3."},
      {"MapButton", 2, "This part of the workshop isn't open yet. It's coming soon!"},
      {"PaintshopButton", 0, "Opens at level 4."},
      {"TuningButton", 0, "Opens at level 4."},
      {"UpgradeButton", 0, "Opens at level 3."},
      {"WaitButton", 0, "Opens at level 2."},
      {"WaitButton", 1, "This part of the workshop isn't open yet. It's coming soon!"},
      {"WarehouseButton", 0, "This part of the workshop isn't open yet. It's coming soon!"},
      {"InfoButton", 0, "This part of the workshop isn't open yet. It's coming soon!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " after " + std::to_string(c.levels) + " level-ups");
    PlayDriver play;
    LevelUp(c.levels);
    // Without a car the paintshop, tuning and info buttons would not react, and their taps would
    // bring no dialog.
    play.GiveCar("minnowFactory", 0.3f);
    play.Enter();
    engine::Node* lock = play.Find(c.button)->FindDescendant("Lock");
    ASSERT_NE(lock, nullptr);
    // The lock is expected in the not-open-yet cases too, even where the player's level is high
    // enough.
    EXPECT_TRUE(lock->ActiveSelf()) << "the button wears its lock";
    ASSERT_TRUE(play.Tap(c.button));
    ASSERT_TRUE(play.ScreenVisible("InfoScreen"));
    EXPECT_EQ(play.Text("Title"), "Locked");
    EXPECT_EQ(play.Text("Descr"), c.text);
    EXPECT_TRUE(play.ScreenVisible("WorkshopScreen")) << "the workshop stays";
    ASSERT_TRUE(play.Tap("Ok"));
    EXPECT_FALSE(play.ScreenVisible("InfoScreen"));
  }
}

TEST(WorkshopScreenTest, AnUpgradeIsPaidThenTheRoomChangesBehindAFade) {
  PlayDriver play;
  // Level 3 is where the upgrade button opens, so its lock must be gone below.
  LevelUp(2);
  play.Enter();
  WorkshopRoom* room = play.Workshop().room;
  ASSERT_EQ(room->Level(), 0);
  EXPECT_FALSE(play.Find("UpgradeButton")->FindDescendant("Lock")->ActiveSelf());
  ASSERT_TRUE(play.Tap("UpgradeButton"));
  ASSERT_TRUE(play.ScreenVisible("ConfirmScreenPurchase"));
  EXPECT_EQ(play.Text("Title"), "Upgrade workshop");
  ASSERT_TRUE(play.Tap("Yes"));
  // Paid and saved at once; the fade to black starts.
  EXPECT_EQ(GameData::warehouse().Cash(), 0);
  // The saved level is already 1 while the room still shows 0; the two agree again once the screen
  // is black. The default of -1 makes a missing field fail.
  EXPECT_EQ(play.Saved("Workshop").value("level", -1), 1);
  EXPECT_TRUE(play.Playing("Sounds/money"));
  EXPECT_TRUE(play.ScreenVisible("FadeInScreen"));
  // The fade to black is still running after 1.8 seconds and over by 2.2, when the room is swapped
  // and the fade back begins; another 2.2 seconds see that one finished.
  play.Seconds(1.8f);
  EXPECT_EQ(room->Level(), 0) << "the new room shows only behind the black";
  play.Seconds(0.4f);
  EXPECT_EQ(room->Level(), 1);
  EXPECT_FALSE(play.ScreenVisible("FadeInScreen"));
  EXPECT_TRUE(play.ScreenVisible("FadeOutScreen"));
  play.Seconds(2.2f);
  EXPECT_FALSE(play.ScreenVisible("FadeOutScreen"));
  EXPECT_FALSE(play.Workshop().Fading());

  // Leaving the room mid-fade ends the fade with the new room in place, never a black screen.
  LevelUp(2);
  // The first upgrade took all the cash and the level-ups pay nothing, so the second needs money
  // put in by hand.
  GameData::warehouse().SetCash(20000);
  play.Frame();
  ASSERT_TRUE(play.Tap("UpgradeButton"));
  ASSERT_TRUE(play.Tap("Yes"));
  ASSERT_TRUE(play.Workshop().Fading());
  // Hiding the workshop has to finish the pending change itself, as no further fade time passes
  // before the level is checked.
  play.Workshop().Show(false);
  play.Frame();
  EXPECT_FALSE(play.ScreenVisible("FadeInScreen"));
  EXPECT_FALSE(play.ScreenVisible("FadeOutScreen"));
  EXPECT_EQ(room->Level(), 2);
  play.Workshop().Show();
  play.Frame();

  // Without the money (the last upgrade asks for premium): the not-enough-money dialog,
  // nothing changes.
  LevelUp(3);
  GameData::warehouse().SetPremium(0);
  play.Frame();
  ASSERT_TRUE(play.Tap("UpgradeButton"));
  // The confirmation appears whether or not the player can pay; the money is checked only on Yes.
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_TRUE(play.ScreenVisible("NotEnoughMoneyScreen"));
  // Still 2, the level reached by the upgrade that was cut short above.
  EXPECT_EQ(play.Saved("Workshop").value("level", -1), 2);
  EXPECT_FALSE(play.Workshop().Fading());
}

TEST(WorkshopScreenTest, TheLastUpgradeTakesTheButtonAway) {
  PlayDriver play;
  // The list holds the upgrades, not the looks: level 0 has no entry, so its size is also the top
  // level. With two entries, for instance, the levels are 0, 1 and 2. Setting the field directly
  // skips price and player level.
  GameData::workshop().data->level =
      GameData::workshop().config->levels.size() > 0
          ? static_cast<int32_t>(GameData::workshop().config->levels.size())
          : 0;
  // The level was set past the normal upgrade, so the room has to be told to follow it.
  play.Workshop().ChangeRoom();
  play.Enter();
  // At the top the button is hidden altogether, not shown with a lock.
  EXPECT_FALSE(play.Showing("UpgradeButton"));
}

TEST(WorkshopScreenTest, TheTaskButtonOffersAMissionBeforeAJob) {
  struct Case {
    const char* name;
    std::function<void(PlayDriver&)> setup;
    // The expected counts of calls on the two test orders. In the first case jobs are waiting as
    // well, and the job count of 0 proves that the mission went first.
    int missionOffers, missionInfos, jobOffers;
    const char* dialog;  // the info dialog's text, or "" for none
  };
  const Case cases[] = {
      {"mission and jobs available, no car", [](PlayDriver&) { GameData::FillJobs(); }, 1, 0, 0,
       ""},
      {"a car in the workshop", [](PlayDriver& p) { p.GiveCar("minnowFactory", 0.3f); }, 0, 0, 0,
       "The workshop is busy. Sell the car in it or park it in the garage first."},
      {"a mission running",
       [](PlayDriver&) {
         GameData::MissionStart(CarTemplates::GetItem("minnowFactory")->CreateCarData());
       },
       0, 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two separate orders, so the counters tell which controller the button asked.
    test::TestOrder mission;
    test::TestOrder job;
    PlayDriver play(PlayDriver::Options{{1920, 1080}, [&](WorkshopController& w) {
                                          w.missionController = &mission;
                                          w.jobController = &job;
                                        }});
    c.setup(play);
    play.Enter();
    ASSERT_TRUE(play.Tap("TaskButton"));
    EXPECT_EQ(mission.offers, c.missionOffers);
    EXPECT_EQ(mission.infos, c.missionInfos);
    EXPECT_EQ(job.offers, c.jobOffers);
    EXPECT_EQ(play.ScreenVisible("InfoScreen"), std::string(c.dialog) != "");
    if (std::string(c.dialog) != "") {
      EXPECT_EQ(play.Text("Descr"), c.dialog);
    }
  }
  // Without a mission controller in the game the offer explains itself.
  PlayDriver play;
  play.Enter();
  ASSERT_TRUE(play.Tap("TaskButton"));
  EXPECT_EQ(play.Text("Descr"), "This part of the workshop isn't open yet. It's coming soon!");
}

// The car card and the sale dialog as the rooms that own them will show them.
struct FakeCarInfo : ICarInfoScreen {
  // The callbacks are kept, not run, so the test can press the card's buttons itself. An empty one
  // stands for a choice the card must not offer.
  std::function<void()> moveGarage, moveWorkshop, sell;
  int shown = 0;
  void Show(Car*, std::function<void()> g, std::function<void()> w,
            std::function<void()> s) override {
    ++shown;
    moveGarage = std::move(g);
    moveWorkshop = std::move(w);
    sell = std::move(s);
  }
};
struct FakeSale : ICarSaleScreen {
  // Borrowed from the caller and never deleted here; null until the sale dialog is shown.
  ICarSaleLogic* logic = nullptr;
  void Show(const CarInfo&, ICarSaleLogic* controller) override { logic = controller; }
};

TEST(WorkshopScreenTest, TheCarCardMovesTheCarToTheGarageOrSellsIt) {
  // Both fakes come before the driver because the controller holds bare pointers to them.
  FakeCarInfo card;
  FakeSale sale;
  PlayDriver play(PlayDriver::Options{{1920, 1080}, [&](WorkshopController& w) {
                                        w.carInfoScreen = &card;
                                        w.carSaleScreen = &sale;
                                      }});
  play.Game().rooms.push_back(GameRoom::Garage);
  play.GiveCar("minnowFactory", 0.3f);
  play.Enter();
  ASSERT_TRUE(play.Tap("InfoButton"));
  ASSERT_EQ(card.shown, 1);
  ASSERT_TRUE(card.moveGarage);
  EXPECT_FALSE(card.moveWorkshop) << "the workshop's car card moves to the garage only";
  ASSERT_TRUE(card.sell);
  // Sold for its value, plainly.
  const int32_t value = play.Workshop().GetCarInfo().SellPriceBase().amount;
  // This only opens the sale dialog and hands over the logic; the car is sold by the Sale() call
  // that follows.
  card.sell();
  ASSERT_EQ(sale.logic, &play.Workshop());
  sale.logic->Sale();
  play.Frame();
  // The starting 5000 plus the car's value.
  EXPECT_EQ(GameData::warehouse().Cash(), 5000 + value);
  EXPECT_FALSE(play.Workshop().HasCar()) << "the workshop empties at once";
  EXPECT_FALSE(Reacts(play, "RepairButton"));
  EXPECT_TRUE(Reacts(play, "TaskButton"));

  // Another car, to the garage.
  play.GiveCar("minnowFactory", 0.3f);
  play.Frame();
  ASSERT_TRUE(play.Tap("InfoButton"));
  // The second tap on the info button replaced the stored callbacks, so this one belongs to the
  // new car.
  card.moveGarage();
  play.Frame();
  EXPECT_EQ(play.Text("Descr"), "The car is parked in the garage.");
  EXPECT_EQ(GameData::garage().Cars(), 1);
  EXPECT_FALSE(play.Workshop().HasCar());
  // For premium currency the player must hold enough of it.
  play.GiveCar("minnowFactory", 0.3f);
  play.Frame();
  GameData::warehouse().SetPremium(0);
  // Called directly, without the card or the sale dialog. With no premium the sale must stop
  // before the car is touched.
  play.Workshop().SalePremium();
  EXPECT_TRUE(play.ScreenVisible("NotEnoughMoneyScreen"));
  EXPECT_TRUE(play.Workshop().HasCar());
}

TEST(WorkshopScreenTest, TapsInTheRoomReachTheRadioAndTheCar) {
  PlayDriver play;
  play.GiveCar("minnowFactory", 0.3f);
  play.Enter();
  // Remembered so that the check holds whichever way the setting starts.
  const bool music = GameData::settings().Music();
  ASSERT_TRUE(play.TapObject("Stereo"));
  EXPECT_NE(GameData::settings().Music(), music);
  // From the workshop screen a tap on a car part opens the repair screen.
  ASSERT_TRUE(play.TapObject("bumperF"));
  EXPECT_TRUE(play.ScreenVisible("RepairScreen"));
}

TEST(WorkshopScreenTest, TheRepairScreensCardsComeInPagesOfEight) {
  PlayDriver play;
  // Nine body parts off the car and in the warehouse.
  const std::vector<std::string> off = {"windowFL",   "windowFR", "windshield",
                                        "rearWindow", "mirrorL",  "mirrorR",
                                        "plateF",     "plateR",   "grille"};
  // The same ids are left off the car and then bought, which gives nine cards: eight on the first
  // page and one on the second.
  play.GiveCar("minnowFactory", 0.3f, off);
  for (const std::string& id : off)
    GameData::TryPurchasePart(id, "minnow", Money::Cash(0));
  play.Enter();
  ASSERT_TRUE(test::OpenGroup(play, 0));
  RepairScreenParts* parts = play.Workshop().repairScreen->parts;
  EXPECT_EQ(parts->Pages(), 2);
  EXPECT_TRUE(play.Showing("PartCard7"));
  EXPECT_FALSE(parts->prevPage->interactable);
  EXPECT_TRUE(parts->nextPage->interactable);
  EXPECT_EQ(play.Text("Page"), "1 / 2");
  ASSERT_TRUE(play.Tap("NextPage"));
  EXPECT_EQ(play.Text("Page"), "2 / 2");
  // Cards are numbered within the page, so the ninth part is PartCard0 again.
  EXPECT_TRUE(play.Showing("PartCard0"));
  EXPECT_FALSE(play.Showing("PartCard1"));
  EXPECT_FALSE(parts->nextPage->interactable);
  EXPECT_TRUE(parts->prevPage->interactable);
  // Putting on the last page's only part steps the page back.
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  // A part with bolts opens the bolt screen and must be bolted on before it is fitted; Part() is
  // null when there is nothing to bolt.
  if (CarPartObject* bolted = play.Workshop().boltsScreen->Part()) {
    ASSERT_TRUE(test::TapBolts(play, bolted->id, bolted->BoltsCount()));
  }
  // Eight parts remain and fill one page, so the index must drop from 1 to 0.
  EXPECT_EQ(parts->Pages(), 1);
  EXPECT_EQ(parts->CurrentPageIndex(), 0);
  EXPECT_FALSE(play.Showing("Page")) << "one page needs no pager text";
}

TEST(WorkshopScreenTest, TheIgnitionShowsInTheEngineGroupAndTheBadgesWithTheConditions) {
  PlayDriver play;
  // The missing hood supplies the single badge with an empty label counted below.
  play.GiveCar("minnowFactory", 0.3f, {"hood"});
  play.Enter();
  ASSERT_TRUE(test::OpenGroup(play, 0));
  EXPECT_FALSE(play.Showing("IgnitionButton"));
  // The condition switch: the car in the status colours, each part with its badge.
  ASSERT_TRUE(play.Tap("StatusButton"));
  play.Frame();
  PartBadges* badges = play.Workshop().repairScreen->badges;
  EXPECT_GT(badges->VisibleCount(), 10);
  int seventy = 0;
  int missing = 0;
  for (const PartBadges::Badge& b : badges->Badges()) {
    // The list also holds hidden badges, whose labels must not be counted.
    if (!b.node->ActiveSelf()) continue;
    // Wear of 0.3 leaves 0.7 of the condition, shown as 70%.
    if (b.label->text == "70%") ++seventy;
    if (b.label->text.empty()) ++missing;
  }
  EXPECT_GT(seventy, 10);
  EXPECT_EQ(missing, 1) << "the missing hood's ring";
  // Leaving the screen switches the status colouring off.
  ASSERT_TRUE(play.Tap("GroupTab2"));
  EXPECT_TRUE(play.Showing("IgnitionButton"));
  ASSERT_TRUE(play.Tap("CarButton"));
  EXPECT_FALSE(play.Workshop().repairScreen->StatusOn());
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
}

}  // namespace
