// The warehouse browser: the stored parts grouped by model with their scrap prices, parts that
// match no part of their model (or a model no longer shipped) as the scrap item, selling as a
// player does, the upgrade of slots, and back to the workshop.
#include <string>
#include <vector>

#include "WarehouseFixture.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/warehouse/WarehouseRoom.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarPart.h"
#include "rules/core/WarehouseConfig.h"
#include "rules/core/WarehousePartInfo.h"
#include "rules/progression/Progress.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"

namespace {

class WarehouseBrowser : public test::WarehouseFixture {
 public:
  // The scrap price the rules give a part of the model at that damage.
  int32_t ScrapPrice(const std::string& carId, const std::string& id, float damage) {
    auto config = CarConfig::Find(play.Assets(), carId);
    for (const CarPart* p : config->carModel.Parts())
      if (p->id == id)
        return WarehousePartInfo(*p, std::make_shared<CarPartData>(id, damage)).SellPrice().amount;
    ADD_FAILURE() << carId << " has no part " << id;
    return -1;
  }
  const WarehouseConfig& Config() { return *GameData::warehouse().config; }
  int32_t TodaysStat(Progress::StatType type) {
    for (const ProgressStat& s : GameData::progress().GetStats())
      if (s.type == type) return s.value;
    return 0;
  }
};

TEST_F(WarehouseBrowser, ThePartsOfEachModelAreListedWithTheirScrapPrices) {
  struct Stored {
    const char* carId;
    const char* id;
    float damage;
    // Expected: a part of the model (its own title and price) or the scrap item.
    bool known;
    CarPartCondition::Type condition;
  };
  const Stored stored[] = {
      {"minnow", "hood", 0.0f, true, CarPartCondition::Type::Good},
      {"minnow", "battery", 0.9f, true, CarPartCondition::Type::Broken},
      {"minnow", "oldSpoiler", 0.2f, false, CarPartCondition::Type::Broken},
      {"minnow", "doorFL", 0.5f, true, CarPartCondition::Type::Bad},
      {"larkspur", "hood", 0.3f, true, CarPartCondition::Type::Normal},
  };
  for (const Stored& s : stored)
    Store(s.carId, s.id, s.damage);
  // A model whose list is empty is no page of its own.
  GameData::warehouse().RemovePart("bramble", Store("bramble", "hood", 0));
  ASSERT_TRUE(Open());
  EXPECT_EQ(GameData::tutorial().CurrentScreen(), TutorialScreenType::Warehouse);
  EXPECT_EQ(Controller().cars, (std::vector<std::string>{"minnow", "larkspur"}));
  EXPECT_EQ(play.Text("SlotsCount"), "5 / 100");

  for (int page = 0; page < 2; ++page) {
    const std::string carId = Controller().cars[static_cast<size_t>(page)];
    SCOPED_TRACE(carId);
    EXPECT_EQ(Controller().CarId(), carId);
    EXPECT_EQ(Screen().carLabel->text, Localization::GetText(carId));
    EXPECT_EQ(Screen().prevButton->CanPress(), page > 0);
    EXPECT_EQ(Screen().nextButton->CanPress(), page < 1);
    std::vector<WarehousePartView*> rows = Rows();
    size_t row = 0;
    for (const Stored& s : stored) {
      if (carId != s.carId) continue;
      SCOPED_TRACE(s.id);
      ASSERT_LT(row, rows.size());
      WarehousePartView& view = *rows[row++];
      ASSERT_TRUE(view.Info());
      const WarehousePartInfo& info = *view.Info();
      EXPECT_EQ(info.Data()->id, s.id);
      EXPECT_EQ(info.Condition(), s.condition);
      const int32_t price = s.known ? ScrapPrice(carId, s.id, s.damage) : Config().trashItemPrice;
      EXPECT_EQ(info.SellPrice().amount, price);
      EXPECT_EQ(view.titleLabel->text, s.known ? Localization::GetText(s.id)
                                               : Localization::GetText(Config().trashItemId));
      EXPECT_EQ(view.price->amount->text, std::to_string(price));
      // A picture for every row: the part's own, or the scrap item's.
      EXPECT_NE(view.preview->picture, nullptr);
      for (size_t c = 0; c < view.conditionViews.size(); ++c)
        EXPECT_EQ(view.conditionViews[c]->ActiveSelf(), c == static_cast<size_t>(s.condition));
    }
    EXPECT_EQ(row, rows.size());
    EXPECT_EQ(Screen().countLabel->text,
              engine::FormatText(Localization::GetText("Warehouse_count"),
                                 {static_cast<int32_t>(rows.size())}));
    if (page == 0) {
      ASSERT_TRUE(play.Tap("CarNext"));
    }
  }
  ASSERT_TRUE(play.Tap("CarPrev"));
  EXPECT_EQ(Controller().carIndex, 0);
}

TEST_F(WarehouseBrowser, PartsOfAModelNoLongerShippedAreScrapUntilThePlayerSellsThem) {
  Store("roadster", "hood", 0.0f);
  Store("roadster", "doorFL", 0.4f);
  const std::string before = play.Committed("Warehouse");
  test::LogCapture log;
  ASSERT_TRUE(Open());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "roadster"));
  EXPECT_EQ(Screen().carLabel->text, Localization::GetText("Warehouse_oldModel"));
  ASSERT_EQ(Rows().size(), 2u);
  for (WarehousePartView* view : Rows()) {
    EXPECT_EQ(view->Info()->SellPrice().amount, Config().trashItemPrice);
    EXPECT_EQ(view->Info()->Condition(), CarPartCondition::Type::Broken);
  }
  // Looking changes nothing: leaving and coming back finds them all as they were.
  Screen().CloseButtonClicked();
  EXPECT_EQ(play.Committed("Warehouse"), before);
  ASSERT_TRUE(play.Tap("WarehouseButton"));
  ASSERT_EQ(Rows().size(), 2u);
  // Sold one by one, by the player only.
  const int32_t cash = GameData::warehouse().Cash();
  ASSERT_TRUE(play.Tap("Sell"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(SavedIds("roadster"), std::vector<std::string>{"doorFL"});
  EXPECT_EQ(play.Saved("Warehouse")["money"], cash + Config().trashItemPrice);
}

TEST_F(WarehouseBrowser, SellingAPartAsAPlayerPaysItsScrapPriceAndEmptiesThePage) {
  Store("minnow", "hood", 0.1f);
  Store("minnow", "battery", 0.5f);
  Store("larkspur", "hood", 0.0f);
  ASSERT_TRUE(Open());
  const int32_t cash = GameData::warehouse().Cash();
  const int32_t hood = ScrapPrice("minnow", "hood", 0.1f);
  const int32_t booked = TodaysStat(Progress::StatType::Parts);

  // The confirmation names the part and what the player gets; no pays nothing.
  ASSERT_TRUE(play.Tap("Sell"));
  ConfirmScreenPurchase& confirm = *play.GetShell().confirmScreenPurchase;
  EXPECT_TRUE(confirm.Visible());
  EXPECT_EQ(confirm.descrLabel->text,
            engine::FormatText(Localization::GetText("CarPartRecycle_descr"),
                               {Localization::GetText("hood")}));
  EXPECT_EQ(confirm.priceView->amount->text, std::to_string(hood));
  ASSERT_TRUE(play.Tap("No"));
  EXPECT_EQ(SavedIds("minnow").size(), 2u);

  ASSERT_TRUE(play.Tap("Sell"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(SavedIds("minnow"), std::vector<std::string>{"battery"});
  EXPECT_EQ(play.Saved("Warehouse")["money"], cash + hood);
  EXPECT_EQ(TodaysStat(Progress::StatType::Parts), booked + hood);
  EXPECT_TRUE(play.Playing("Sounds/money"));
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->Info()->Data()->id, "battery");
  EXPECT_EQ(play.Text("SlotsCount"), "2 / 100");

  // The model's last part: its page stays, saying it is empty.
  ASSERT_TRUE(play.Tap("Sell"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Screen().carItem->ActiveSelf());
  EXPECT_EQ(Screen().emptyLabel->text, Localization::GetText("Warehouse_carEmpty"));
  // The warehouse's last part: no model header, the empty warehouse's text.
  ASSERT_TRUE(play.Tap("CarNext"));
  ASSERT_TRUE(play.Tap("Sell"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_FALSE(Screen().carItem->ActiveSelf());
  EXPECT_EQ(Screen().emptyLabel->text, Localization::GetText("Warehouse_empty"));
  EXPECT_EQ(play.Text("SlotsCount"), "0 / 100");
}

TEST_F(WarehouseBrowser, TheUpgradeAddsSlotsWhenThePlayerCanPayForIt) {
  Store("minnow", "hood", 0.1f);
  const Money price = GameData::warehouse().UpgradePrice();
  GameData::warehouse().SetCash(price.amount + 10);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(play.Tap("WarehouseUpgrade"));
  EXPECT_EQ(play.GetShell().confirmScreenPurchase->descrLabel->text,
            engine::FormatText(Localization::GetText("WarehouseUpgrade_descr"),
                               {GameData::warehouse().LevelSlots()}));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(play.Saved("Warehouse")["level"], 1);
  EXPECT_EQ(play.Saved("Warehouse")["money"], 10);
  EXPECT_EQ(play.Text("SlotsCount"), "1 / 200");
  EXPECT_EQ(Controller().room->Level(), WarehouseRoom::LookOf(1, 6));
  // The next one costs more than is left.
  ASSERT_TRUE(play.Tap("WarehouseUpgrade"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(play.Saved("Warehouse")["level"], 1);
  EXPECT_TRUE(play.GetShell().notEnoughMoneyScreen->canvas->Visible());
  play.GetShell().notEnoughMoneyScreen->CloseButtonClicked();
  // At the top there is no upgrade to offer.
  GameData::warehouse().SetCash(10'000'000);
  while (GameData::warehouse().CanUpgrade())
    ASSERT_TRUE(GameData::TryUpgradeWarehouse(GameData::warehouse().UpgradePrice()));
  Screen().UpdateViews();
  EXPECT_FALSE(Screen().upgradeButton->GetNode()->ActiveSelf());
}

TEST_F(WarehouseBrowser, BackLeavesForTheWorkshopAndForgetsTheLists) {
  Store("minnow", "hood", 0.1f);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Controller().room->GetNode()->ActiveSelf());
  play.Ui().Back();
  play.Frames(2);
  EXPECT_FALSE(Controller().Open());
  EXPECT_FALSE(Controller().room->GetNode()->ActiveSelf());
  EXPECT_TRUE(Controller().cars.empty());
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_FALSE(play.ScreenVisible("WarehouseScreen"));
  // Closed, it no longer listens: a part stored now shows only when it opens again.
  Store("minnow", "battery", 0.2f);
  EXPECT_TRUE(Controller().parts.empty());
  ASSERT_TRUE(play.Tap("WarehouseButton"));
  EXPECT_EQ(Rows().size(), 2u);
}

}  // namespace
