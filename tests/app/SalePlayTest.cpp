// The sale dialog played through its buttons: a car bought on the map, restored or not, sold
// in each of the three ways, with the amounts checked against the valuation rules worked out
// here from the car's record and its model (the value of the fitted parts, the completion
// bonus, the video and premium bonuses rounded half to even).
#include <cmath>

#include "MarketFixture.h"
#include "engine/core/Numbers.h"
#include "rooms/business/CarInfoScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/cars/CarConfig.h"
#include "rules/facade/GameData.h"
#include "rules/text/Localization.h"
#include "support/FakeAds.h"

namespace {

class SalePlay : public test::MarketFixture {
 protected:
  // Buys the first offer on the map and goes back to the workshop.
  CarDataPtr BuyACar() {
    OpenMap();
    MapOfferView* view = Shown().at(0);
    CarDataPtr car = view->Offer()->carData;
    TapMarker(view);
    Tap("MapOfferScreen", "Panel/Info/Buy");
    Find<InfoScreen>("InfoScreen")->OkButtonClicked();
    Tap("MapScreen", "Safe/Bar/WorkshopButton");
    EXPECT_EQ(GameData::warehouse().Car(), car);
    return car;
  }
  // What the valuation says the car sells for plainly: the fitted parts' value and, once
  // repaired, 100 per condition class.
  int32_t Base(const CarData& car) {
    CarConfigPtr model = CarConfig::Find(assets, car.id);
    int64_t value = 0;
    for (const CarPart* part : model->carModel.Parts())
      if (CarPartDataPtr data = car.GetPartData(part->id))
        value += data->GetCurrentValue(part->price);
    if (car.repaired) value += car.condition * 100;
    return static_cast<int32_t>(value);
  }
  static int32_t Bonus(int32_t base, float rate) {
    return static_cast<int32_t>(
        std::nearbyint(static_cast<double>(static_cast<float>(base) * rate)));
  }
  int32_t CarsStat() {
    for (const ProgressStat& s : GameData::progress().GetStats())
      if (s.type == Progress::StatType::Cars) return s.value;
    return 0;
  }
  void SetUp() override {
    MarketFixture::SetUp();
    Sale()->ads = &video;
  }
  // The workshop's Info, then the car card's Sell.
  void OpenSale() {
    Tap("WorkshopScreen", "InfoButton");
    ASSERT_TRUE(Find<CarInfoScreen>("CarInfoScreen")->Visible());
    Tap("CarInfoScreen", "Panel/Buttons/Sell");
  }
  test::FakeAds video;
};

TEST_F(SalePlay, ThePlainSalePaysTheFittedPartsValue) {
  Tap("TitleCanvas", "Menu/StartButton");
  Tap("WorkshopScreen", "InfoButton");
  EXPECT_FALSE(Find<CarInfoScreen>("CarInfoScreen")->Visible())
      << "no car card in an empty workshop";
  const CarDataPtr car = BuyACar();
  video.SetReady(AdPlacement::CarSale, false);
  const int32_t cash = GameData::warehouse().Cash();
  const int32_t stat = CarsStat();
  const int32_t base = Base(*car);
  OpenSale();
  CarSaleScreen* sale = Sale();
  ASSERT_TRUE(sale->Visible());
  EXPECT_EQ(sale->sell->amount->text, std::to_string(base));
  EXPECT_EQ(sale->sellVideo->amount->text, std::to_string(base + Bonus(base, 0.1f)));
  EXPECT_EQ(sale->sellPremium->amount->text, std::to_string(base + Bonus(base, 0.25f)));
  EXPECT_EQ(sale->sellPremiumPrice->amount->text, "10");
  EXPECT_EQ(sale->sellVideoLabel->text, "Sell +10%");
  EXPECT_EQ(sale->sellPremiumLabel->text, "Sell +25%");
  // No video ready: the video way is closed and says why.
  EXPECT_FALSE(sale->sellVideoButton->interactable);
  EXPECT_EQ(sale->videoNote->text, Localization::GetText("CarSale_videoWait"));

  Tap("CarSaleScreen", "Panel/Cards/Plain/Button");
  EXPECT_FALSE(sale->Visible());
  EXPECT_FALSE(GameData::warehouse().HasCar());
  EXPECT_EQ(GameData::warehouse().Cash(), cash + base);
  EXPECT_EQ(CarsStat(), stat + base) << "the day's car statistic takes the money received";
  Frames(2);
  Tap("WorkshopScreen", "InfoButton");
  EXPECT_FALSE(Find<CarInfoScreen>("CarInfoScreen")->Visible()) << "the workshop is empty again";
}

TEST_F(SalePlay, TheVideoSalePaysTenPercentMoreOnlyForAWatchedVideo) {
  const CarDataPtr car = BuyACar();
  const int32_t cash = GameData::warehouse().Cash();
  const int32_t base = Base(*car);
  OpenSale();
  CarSaleScreen* sale = Sale();
  ASSERT_TRUE(sale->sellVideoButton->interactable);
  EXPECT_EQ(sale->videoNote->text, "");

  // Skipped: nothing sold, the dialog stays with its video way closed.
  Tap("CarSaleScreen", "Panel/Cards/Video/Button");
  EXPECT_EQ(video.shown.size(), 1u);
  EXPECT_FALSE(sale->sellVideoButton->interactable) << "one press, one video";
  Tap("CarSaleScreen", "Panel/Cards/Video/Button");
  EXPECT_EQ(video.shown.size(), 1u);
  video.Finish(AdResult::Skipped);
  EXPECT_TRUE(sale->Visible());
  EXPECT_TRUE(GameData::warehouse().HasCar());
  EXPECT_FALSE(sale->sellVideoButton->interactable);

  // Opened again with a video ready, watched to the end: sold at the video price.
  sale->Hide();
  OpenSale();
  Tap("CarSaleScreen", "Panel/Cards/Video/Button");
  video.Finish(AdResult::Finished);
  EXPECT_FALSE(sale->Visible());
  EXPECT_FALSE(GameData::warehouse().HasCar());
  EXPECT_EQ(GameData::warehouse().Cash(), cash + base + Bonus(base, 0.1f));
}

TEST_F(SalePlay, ThePremiumSalePaysAQuarterMoreForTenPremium) {
  const CarDataPtr car = BuyACar();
  // A restored car: the completion bonus of its class comes on top.
  GameData::RepairCar(CarInfo(car, 0));
  ASSERT_TRUE(car->repaired);
  const int32_t base = Base(*car);
  Warehouse& warehouse = GameData::warehouse();

  warehouse.SetMoney(Money::Type::Premium, 9);
  const int32_t cash = warehouse.Cash();
  OpenSale();
  Tap("CarSaleScreen", "Panel/Cards/Premium/Button");
  EXPECT_TRUE(Find<NotEnoughMoneyScreen>("NotEnoughMoneyScreen")->Visible());
  EXPECT_TRUE(warehouse.HasCar());
  EXPECT_EQ(warehouse.Cash(), cash);
  EXPECT_EQ(warehouse.Premium(), 9);
  Tap("NotEnoughMoneyScreen", "Panel/Close");

  warehouse.SetMoney(Money::Type::Premium, 10);
  const int32_t stat = CarsStat();
  OpenSale();
  EXPECT_EQ(Sale()->sellPremium->amount->text, std::to_string(base + Bonus(base, 0.25f)));
  Tap("CarSaleScreen", "Panel/Cards/Premium/Button");
  EXPECT_FALSE(warehouse.HasCar());
  EXPECT_EQ(warehouse.Cash(), cash + base + Bonus(base, 0.25f));
  EXPECT_EQ(warehouse.Premium(), 0);
  EXPECT_EQ(CarsStat(), stat + base + Bonus(base, 0.25f)) << "the premium paid is not booked";
}

TEST_F(SalePlay, CloseAndBackSellNothing) {
  BuyACar();
  OpenSale();
  Tap("CarSaleScreen", "Panel/Close");
  EXPECT_FALSE(Sale()->Visible());
  OpenSale();
  Back();
  EXPECT_FALSE(Sale()->Visible());
  EXPECT_TRUE(GameData::warehouse().HasCar());
}

}  // namespace
