// The tool store played through the driver: the kits in store order, one bought for cash and
// one for premium, the information dialog, a purchase that cannot be afforded and a double
// yes; then the kit in the repair screen's engine group, dragged onto the car: the missing
// engine parts fitted, the worn ones repaired, the kit used up, its sound played.
#include <gtest/gtest.h>

#include "rooms/shop/ShopPlayFixture.h"
#include "rooms/shop/StoreView.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/workshop/WorkshopPlayFixture.h"
#include "rules/core/Tools.h"
#include "rules/progression/Progress.h"
#include "rules/services/Tutorial.h"

namespace {

using test::PlayDriver;

std::vector<std::string> OwnedTools() {
  std::vector<std::string> ids;
  for (const ToolDataPtr& t : GameData::warehouse().GetTools())
    ids.push_back(t->id);
  return ids;
}

class StorePlayTest : public ::testing::Test {
 protected:
  // A worn car whose engine lacks its air filter and battery; the tool store open.
  void SetUp() override {
    play.GiveCar("minnowFactory", 0.4f, {"airFilter", "battery"}, {{"block", 0.9f}});
    play.Enter();
    ASSERT_TRUE(play.Tap("StoreButton"));
    play.Frames(5);
    ASSERT_TRUE(play.ScreenVisible("StoreScreen"));
  }

  PlayDriver play;
};

TEST_F(StorePlayTest, KitsAreBoughtForTheirCurrencyAndKeptInTheWarehouse) {
  EXPECT_FALSE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_EQ(GameData::tutorial().CurrentScreen(), TutorialScreenType::Store);
  // Every tool, by store order.
  const std::vector<StoreView*>& views = play.GetShop().store->Views();
  const std::vector<ToolPtr> tools = Tools::GetItems();
  ASSERT_EQ(views.size(), tools.size());
  for (size_t i = 0; i < views.size(); ++i)
    EXPECT_EQ(views[i]->Info()->config, tools[i]);
  EXPECT_EQ(play.Text("StoreTitle0"), "Minnow engine kit");
  EXPECT_EQ(play.Text("StoreDescr0"), "Fits: Minnow");
  EXPECT_EQ(views[3]->descrLabel->text, "Fits: Minnow, Larkspur, Bramble");

  const int32_t cash = GameData::warehouse().Cash();
  const int32_t premium = GameData::warehouse().Premium();
  const std::string progress = play.Committed("Progress");
  ASSERT_TRUE(play.Tap("BuyButton0"));
  EXPECT_EQ(play.Text("Descr"), "Buy Minnow engine kit?");
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(GameData::warehouse().Cash(), cash - tools[0]->price.amount);
  EXPECT_TRUE(play.Playing("Sounds/money"));
  EXPECT_EQ(play.Text("StoreOwned0"), "In your warehouse: 1");
  // The last entry, scrolled into view as a player's drag would.
  StoreScreen* store = play.GetShop().store;
  store->scroll->ScrollIntoView(views[3]->GetNode()->GetComponent<engine::Rect>());
  play.Frame();
  ASSERT_TRUE(play.Tap("BuyButton3"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(GameData::warehouse().Premium(), premium - tools[3]->price.amount);
  EXPECT_EQ(GameData::warehouse().Cash(), cash - tools[0]->price.amount);
  EXPECT_EQ(OwnedTools(), (std::vector<std::string>{"engineKitMinnow", "engineKit"}));
  // Saved, and no statistic booked for a tool.
  EXPECT_NE(play.Committed("Warehouse")
                .find("\"tools\":[{\"id\":\"engineKitMinnow\"},{\"id\":\"engineKit\"}]"),
            std::string::npos);
  EXPECT_EQ(play.Committed("Progress"), progress);

  ASSERT_TRUE(play.Tap("InfoButton1"));
  EXPECT_EQ(play.Text("Title"), "About this tool");
  EXPECT_EQ(play.Text("Descr"), Localization::GetText("StoreItemInfo_engineKit"));
  ASSERT_TRUE(play.Tap("Ok"));
  ASSERT_TRUE(play.Tap("CloseButton"));
  play.Frames(5);
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_FALSE(play.ScreenVisible("StoreScreen"));
}

TEST_F(StorePlayTest, ADoubleYesBuysOnceAndWhatCannotBeAffordedChargesNothing) {
  ConfirmScreenPurchase* confirm = play.GetShell().confirmScreenPurchase;
  ASSERT_TRUE(play.Tap("BuyButton0"));
  confirm->OkClicked();
  confirm->OkClicked();
  EXPECT_EQ(OwnedTools().size(), 1u);

  GameData::warehouse().SetCash(100);
  const std::string warehouse = play.Committed("Warehouse");
  ASSERT_TRUE(play.Tap("BuyButton2"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_TRUE(play.ScreenVisible("NotEnoughMoneyScreen"));
  EXPECT_EQ(GameData::warehouse().Cash(), 100);
  EXPECT_EQ(OwnedTools().size(), 1u);
  EXPECT_EQ(play.Committed("Warehouse"), warehouse);
}

TEST_F(StorePlayTest, AKitDraggedOntoTheEngineFitsTheMissingAndRepairsTheWorn) {
  ASSERT_TRUE(play.Tap("BuyButton0"));
  ASSERT_TRUE(play.Tap("Yes"));
  // A kit for another model is owned too, and never offered for this car.
  GameData::TryPurchaseTool(std::make_shared<ToolData>("engineKitBramble"), Money::Cash(0));
  ASSERT_TRUE(play.Tap("CloseButton"));
  play.Frames(5);

  // The body group lists no kit; the engine group lists the minnow's.
  ASSERT_TRUE(test::OpenGroup(play, 0));
  play.Frames(30);
  ASSERT_TRUE(play.Tap("KitsTab"));
  EXPECT_TRUE(play.Showing("You have no repair kit for this group."));
  ASSERT_TRUE(play.Tap("GroupTab2"));
  play.Frames(30);
  ASSERT_TRUE(play.Tap("KitsTab"));
  ASSERT_TRUE(play.Showing("ToolCard0"));
  EXPECT_FALSE(play.Showing("ToolCard1"));
  EXPECT_EQ(play.Text("ToolCard0"), "Minnow engine kit");

  const CarPartDataPtr block = test::OnCar("block");
  ASSERT_TRUE(play.Drag("ToolCard0", "CarArea"));
  EXPECT_EQ(play.Text("Descr"), "Use Minnow engine kit on this car?");
  ASSERT_TRUE(play.Tap("Yes"));
  play.Frame();
  for (const char* id : {"airFilter", "battery"}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(test::PartOnScreen(play, id)->Attached());
    ASSERT_NE(test::OnCar(id), nullptr);
    EXPECT_EQ(test::OnCar(id)->damage, 0.0f);
  }
  EXPECT_EQ(block->damage, 0.0f);
  EXPECT_TRUE(test::PartOnScreen(play, "block")->Repaired());
  // The body is not the kit's: still worn.
  EXPECT_FLOAT_EQ(test::OnCar("hood")->damage, 0.4f);
  EXPECT_EQ(OwnedTools(), (std::vector<std::string>{"engineKitBramble"}));
  EXPECT_TRUE(play.Playing("Sounds/tool_apply"));
  // The car and the warehouse are saved together, the kit gone from the record.
  const nlohmann::json saved = play.Saved("Warehouse");
  EXPECT_EQ(saved["tools"].size(), 1u);
  EXPECT_NE(test::PartIn(saved["car"]["parts"], "battery"), nullptr);
  EXPECT_EQ(play.Workshop().AssemblyInfo().Status(), CarAssemblyInfo::Type::Ok);
}

}  // namespace
