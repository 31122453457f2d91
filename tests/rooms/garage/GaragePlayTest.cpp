// The garage played through its buttons: cars parked from the workshop's car card, browsed lot
// by lot, brought back into the workshop, sold in the sale dialog, the garage enlarged, and
// what it does with a stored list that no longer fits it. What is saved is read back from the
// committed records.
#include <algorithm>

#include "engine/core/TextFormat.h"

#include "GaragePlayFixture.h"
#include "rooms/business/CarInfoScreen.h"
#include "rooms/garage/GarageLot.h"
#include "rooms/garage/GarageLotNumber.h"
#include "rooms/garage/GarageRoom.h"
#include "rooms/garage/GarageScreen.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/workshop/Car.h"
#include "rules/core/Warehouse.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Progress.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"

namespace {

using test::GaragePlay;

class GaragePlayTest : public GaragePlay {
 protected:
  std::string SlotsText() {
    return Play().Scene().FindNode("GarageScreen")->GetComponent<GarageScreen>()->slotsLabel->text;
  }
};

int32_t CarsStat() {
  for (const ProgressStat& s : GameData::progress().GetStats())
    if (s.type == Progress::StatType::Cars) return s.value;
  return 0;
}

TEST_F(GaragePlayTest, CarsParkedFromTheWorkshopAreBrowsedLotByLotAndOneComesBack) {
  auto& play = Play();
  // Three cars parked one after another from the workshop's car card.
  std::vector<CarDataPtr> parked;
  for (const char* variant : {"minnowFactory", "larkspurFactory", "brambleFactory"}) {
    parked.push_back(play.GiveCar(variant, 0.0f));
    play.Enter();
    ParkFromWorkshop();
    EXPECT_FALSE(GameData::warehouse().HasCar());
  }
  EXPECT_EQ(play.Saved("Garage")["cars"].size(), 3u);

  OpenGarage();
  EXPECT_TRUE(play.ScreenVisible("GarageScreen"));
  EXPECT_EQ(GameData::tutorial().CurrentScreen(), TutorialScreenType::Garage);
  EXPECT_EQ(Garage().Lots(), 5);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Garage().LotRecord(i), parked[static_cast<size_t>(i)]) << "lot " << i + 1;
  EXPECT_EQ(Garage().LotRecord(3), nullptr);
  auto* screen = play.Scene().FindNode("GarageScreen")->GetComponent<GarageScreen>();
  EXPECT_EQ(screen->slotsLabel->text, "3 / 5");
  EXPECT_EQ(screen->lotLabel->text,
            engine::FormatText(Localization::GetText("Garage_lot"), {std::string("001")}));
  EXPECT_FALSE(screen->prevButton->CanPress()) << "the first lot has no previous one";
  EXPECT_TRUE(screen->nextButton->CanPress());
  EXPECT_EQ(Garage().lots[0]->number->Text(), "001");

  // The next lot: its car alone shows once the camera is there.
  ASSERT_TRUE(play.Tap("NextButton"));
  Settle();
  ASSERT_EQ(Garage().index, 1);
  ASSERT_TRUE(Garage().HasCar());
  for (size_t i = 0; i < Garage().cars.size(); ++i) {
    if (Garage().cars[i]) {
      EXPECT_EQ(Garage().cars[i]->GetNode()->ActiveSelf(), i == 1) << "lot " << i + 1;
    }
  }
  EXPECT_NEAR(glm::distance(Garage().cam->Point(), Garage().GetCar()->Center()), 0.0f, 1e-3f);

  // The empty fourth lot: the buttons that need a car are off, a note says why.
  ASSERT_TRUE(play.Tap("NextButton"));
  ASSERT_TRUE(play.Tap("NextButton"));
  Settle();
  EXPECT_FALSE(Garage().HasCar());
  for (engine::Button* b : screen->actionButtons)
    EXPECT_FALSE(b->CanPress());
  EXPECT_EQ(screen->noteLabel->text, Localization::GetText("Garage_empty"));
  ASSERT_TRUE(play.Tap("NextButton"));
  Settle();
  EXPECT_FALSE(screen->nextButton->CanPress()) << "the last lot has no next one";

  // The second car back into the workshop: its lot empties at once, the others keep theirs.
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(play.Tap("PrevButton"));
  Settle();
  Car* third = Garage().cars[2];
  ASSERT_NE(third, nullptr);
  ASSERT_TRUE(play.Tap("InfoButton"));
  EXPECT_FALSE(play.Showing("MoveGarage")) << "a parked car only goes to the workshop";
  ASSERT_TRUE(play.Tap("MoveWorkshop"));
  EXPECT_EQ(play.Text("Descr"), Localization::GetText("MoveCarWorkshop_descr"));
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_EQ(GameData::warehouse().Car(), parked[1]);
  EXPECT_FALSE(Garage().HasCar());
  EXPECT_EQ(Garage().LotRecord(2), parked[2]);
  EXPECT_EQ(SlotsText(), "2 / 5");
  EXPECT_EQ(play.Saved("Garage")["cars"].size(), 2u);
  EXPECT_EQ(play.Saved("Warehouse")["car"]["id"], "larkspur");

  // With the workshop busy, another car stays.
  ASSERT_TRUE(play.Tap("PrevButton"));
  Settle();
  ASSERT_TRUE(play.Tap("InfoButton"));
  ASSERT_TRUE(play.Tap("MoveWorkshop"));
  EXPECT_EQ(play.Text("Descr"), Localization::GetText("MoveCarErrorWorkshop_descr"));
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_EQ(GameData::garage().Cars(), 2);

  // Back leads to the map; opened again, the cars fill the lots from the first on, and the car
  // already built for the third record is the one shown on the second lot.
  play.Ui().Back();
  play.Frame();
  EXPECT_FALSE(Garage().Shown());
  EXPECT_EQ(play.Game().shown.back(), "Map");
  OpenGarage();
  EXPECT_EQ(Garage().LotRecord(0), parked[0]);
  EXPECT_EQ(Garage().LotRecord(1), parked[2]);
  ASSERT_TRUE(play.Tap("NextButton"));
  Settle();
  EXPECT_EQ(Garage().GetCar(), third) << "a parked car is built once";
}

TEST_F(GaragePlayTest, ACarSoldFromTheGaragePaysItsValueAndLeavesItsLot) {
  auto& play = Play();
  const CarDataPtr car = Park("larkspurFactory");
  Park("minnowFactory");
  GameData::warehouse().SetMoney(Money::Type::Premium, 4);
  play.Enter();
  OpenGarage();
  const CarInfo info = Garage().GetCarInfo();
  ASSERT_GT(info.SellPriceBase().amount, 0);
  // A restored car's engine starts.
  ASSERT_TRUE(play.Tap("IgnitionButton"));
  EXPECT_TRUE(Garage().GetCar()->EngineActive());

  // For premium without enough of it: the car stays.
  ASSERT_TRUE(play.Tap("InfoButton"));
  ASSERT_TRUE(play.Tap("Sell"));
  ASSERT_TRUE(TapPath("CarSaleScreen", "Panel/Cards/Premium/Button"));
  EXPECT_TRUE(play.ScreenVisible("NotEnoughMoneyScreen"));
  EXPECT_EQ(GameData::garage().Cars(), 2);

  const int32_t cash = GameData::warehouse().Cash();
  const int32_t stat = CarsStat();
  play.GetShell().notEnoughMoneyScreen->CloseButtonClicked();
  ASSERT_TRUE(play.Tap("InfoButton"));
  ASSERT_TRUE(play.Tap("Sell"));
  ASSERT_TRUE(TapPath("CarSaleScreen", "Panel/Cards/Plain/Button"));
  EXPECT_EQ(GameData::warehouse().Cash(), cash + info.SellPriceBase().amount);
  EXPECT_EQ(CarsStat(), stat + info.SellPriceBase().amount);
  EXPECT_TRUE(play.Playing("Sounds/money"));
  EXPECT_EQ(GameData::garage().GetCars().size(), 1u);
  EXPECT_NE(GameData::garage().GetCars().at(0), car);
  EXPECT_FALSE(Garage().HasCar());
  EXPECT_EQ(SlotsText(), "1 / 5");
  EXPECT_EQ(play.Saved("Garage")["cars"].size(), 1u);
  EXPECT_EQ(play.Saved("Warehouse")["money"], cash + info.SellPriceBase().amount);
}

TEST_F(GaragePlayTest, AnUpgradeAddsLotsTheNextTimeTheGarageOpens) {
  auto& play = Play();
  Park("minnowFactory");
  play.Enter();
  OpenGarage();
  const Money price = GameData::garage().UpgradePrice();

  GameData::warehouse().SetMoney(Money::Type::Cash, price.amount - 1);
  ASSERT_TRUE(play.Tap("UpgradeButton"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_TRUE(play.ScreenVisible("NotEnoughMoneyScreen"));
  EXPECT_EQ(GameData::garage().Level(), 0);
  play.GetShell().notEnoughMoneyScreen->CloseButtonClicked();

  GameData::warehouse().SetMoney(Money::Type::Cash, price.amount + 10);
  ASSERT_TRUE(play.Tap("UpgradeButton"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(GameData::garage().Level(), 1);
  EXPECT_EQ(GameData::warehouse().Cash(), 10);
  EXPECT_EQ(play.Saved("Garage")["level"], 1);
  EXPECT_FALSE(Garage().Shown()) << "the garage closes, as by its back button";
  EXPECT_EQ(play.Game().shown.back(), "Map");

  OpenGarage();
  ASSERT_EQ(Garage().lots.size(), 10u);
  for (size_t i = 0; i < Garage().lots.size(); ++i) {
    EXPECT_EQ(Garage().lots[i]->decorLevel, 1);
    EXPECT_NEAR(Garage().lots[i]->GetNode()->LocalPosition().x, 7.0f * static_cast<float>(i),
                1e-4f);
  }
  EXPECT_EQ(Garage().lots[9]->number->Text(), "010");
  EXPECT_NEAR(Garage().garageEnd->LocalPosition().x, 70.0f, 1e-4f);
  EXPECT_EQ(SlotsText(), "1 / 10");

  // At the last level there is no upgrade to offer.
  GameData::garage().data->level = static_cast<int32_t>(GameData::garage().config->levels.size());
  OpenGarage();
  EXPECT_FALSE(play.Showing("UpgradeButton"));
}

TEST_F(GaragePlayTest, MoreCarsThanLotsAndACarWithoutItsModelOpenSafelyAndStayParked) {
  auto& play = Play();
  test::LogCapture log;
  const CarDataPtr first = Park("minnowFactory");
  auto gone = std::make_shared<CarData>();
  gone->id = "retiredModel";
  GameData::garage().AddCar(gone);
  for (int i = 0; i < 5; ++i)
    Park("minnowFactory");
  play.Enter();
  OpenGarage();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "7 cars are parked in 5 lots"));
  EXPECT_EQ(SlotsText(), "7 / 5");
  EXPECT_EQ(Garage().LotRecord(4), GameData::garage().GetCars()[4]);

  // The car without a model: a covered shape, no buttons that need a car, a note.
  ASSERT_TRUE(play.Tap("NextButton"));
  Settle();
  EXPECT_EQ(Garage().LotRecord(1), gone);
  EXPECT_FALSE(Garage().HasCar());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"retiredModel\") has no model"));
  EXPECT_NE(Garage().lots[1]->GetNode()->Find("Cover"), nullptr);
  auto* screen = play.Scene().FindNode("GarageScreen")->GetComponent<GarageScreen>();
  for (engine::Button* b : screen->actionButtons)
    EXPECT_FALSE(b->CanPress());
  EXPECT_EQ(screen->noteLabel->text, Localization::GetText("Garage_unknown"));

  // Selling the first car frees a lot: nothing else went, the waiting car gets a lot.
  ASSERT_TRUE(play.Tap("PrevButton"));
  Settle();
  ASSERT_TRUE(play.Tap("InfoButton"));
  ASSERT_TRUE(play.Tap("Sell"));
  ASSERT_TRUE(TapPath("CarSaleScreen", "Panel/Cards/Plain/Button"));
  const std::vector<CarDataPtr> left = GameData::garage().GetCars();
  ASSERT_EQ(left.size(), 6u);
  EXPECT_EQ(std::count(left.begin(), left.end(), first), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), gone), 1);
  EXPECT_EQ(play.Saved("Garage")["cars"].size(), 6u);
  play.Ui().Back();
  play.Frame();
  OpenGarage();
  EXPECT_EQ(SlotsText(), "6 / 5");
  EXPECT_EQ(Garage().LotRecord(0), gone);
}

TEST_F(GaragePlayTest, TheWorkshopCardParksOnlyWhileALotIsFree) {
  auto& play = Play();
  for (int i = 0; i < 5; ++i)
    Park("minnowFactory");
  play.GiveCar("larkspurFactory", 0.2f);
  play.Enter();
  ASSERT_TRUE(play.Tap("InfoButton"));
  ASSERT_TRUE(play.Tap("MoveGarage"));
  EXPECT_EQ(play.Text("Descr"), Localization::GetText("MoveCarErrorGarage_descr"));
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_TRUE(GameData::warehouse().HasCar());
  EXPECT_EQ(GameData::garage().Cars(), 5);
}

}  // namespace
