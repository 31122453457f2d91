// The parts catalogue played through the driver: a missing hood bought new and dragged onto
// the car from the repair screen, money, statistics and records checked; the group tabs; a
// double yes and a purchase the money no longer covers; a full warehouse; a group with nothing
// to buy.
#include <gtest/gtest.h>

#include "rooms/shop/CatalogueView.h"
#include "rooms/shop/ShopPlayFixture.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/workshop/WorkshopPlayFixture.h"
#include "rules/progression/Progress.h"
#include "rules/services/Tutorial.h"

namespace {

using test::PlayDriver;

int32_t PartsStat() {
  for (const auto& s : GameData::progress().data->stats)
    if (s.type == Progress::StatType::Parts) return s.value;
  return 0;
}

class CataloguePlayTest : public ::testing::Test {
 protected:
  // Scrolls the catalogue's list until the entry of that part is in view, as a player's drag
  // would, and taps it.
  bool TapEntry(const std::string& partId) {
    CatalogueScreen* catalogue = play.GetShop().catalogue;
    for (CatalogueView* view : catalogue->Views())
      if (view->GetNode()->ActiveSelf() && view->Info() && view->Info()->Id() == partId) {
        catalogue->scroll->ScrollIntoView(view->GetNode()->GetComponent<engine::Rect>());
        play.Frame();
        return play.Tap(view->GetNode()->Name());
      }
    return false;
  }
  // A worn car without its hood, a level up (the catalogue opens at level 2), the body group's
  // catalogue open.
  void SetUp() override {
    play.GiveCar("minnowFactory", 0.3f, {"hood"});
    test::Levels(1);
    play.Enter();
    ASSERT_TRUE(test::OpenGroup(play, 0));
    play.Frames(30);
    ASSERT_TRUE(play.Tap("CatalogueButton"));
    play.Frames(10);
    ASSERT_TRUE(play.ScreenVisible("CatalogueScreen"));
  }
  int32_t HoodPrice() { return test::PartOnScreen(play, "hood")->price; }

  PlayDriver play;
};

TEST_F(CataloguePlayTest, AHoodBoughtNewLandsInTheWarehouseAndGoesOntoTheCar) {
  EXPECT_FALSE(play.ScreenVisible("RepairScreen"));
  EXPECT_EQ(GameData::tutorial().CurrentScreen(), TutorialScreenType::Catalogue);
  EXPECT_TRUE(play.Playing("Sounds/catalogue_page"));
  // The body group's parts of the unlocked variant, each at its full price.
  const std::vector<CatalogueItemInfo>& body = play.GetShop().catalogue->Items(CarPart::Type::Body);
  ASSERT_FALSE(body.empty());
  for (const CatalogueItemInfo& item : body)
    EXPECT_EQ(item.Type(), CarPart::Type::Body);

  const int32_t cash = GameData::warehouse().Cash();
  const int32_t price = HoodPrice();
  ASSERT_TRUE(TapEntry("hood"));
  ASSERT_TRUE(play.ScreenVisible("ConfirmScreenPurchase"));
  EXPECT_EQ(play.Text("Descr"), "Buy a new Hood? It goes straight to your warehouse.");
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(GameData::warehouse().Cash(), cash - price);
  EXPECT_EQ(PartsStat(), -price);
  EXPECT_EQ(GameData::warehouse().Car()->costs, price);
  EXPECT_EQ(test::StoredCount("minnow", "hood", true), 1);
  EXPECT_TRUE(play.Playing("Sounds/money"));
  // Saved at once, and the catalogue stays open for more.
  EXPECT_NE(play.Committed("Warehouse").find("\"id\":\"hood\",\"damage\":0"), std::string::npos);
  EXPECT_TRUE(play.ScreenVisible("CatalogueScreen"));

  // Back to the body group: the new hood's card is there, and it goes onto the car.
  ASSERT_TRUE(play.Tap("CloseButton"));
  play.Frames(30);
  ASSERT_TRUE(play.ScreenVisible("RepairScreen"));
  EXPECT_TRUE(play.Showing("Hood"));
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  play.Frames(60);
  ASSERT_TRUE(test::TapBolts(play, "hood", test::PartOnScreen(play, "hood")->BoltsCount()));
  play.Frames(60);
  EXPECT_TRUE(test::PartOnScreen(play, "hood")->Attached());
  EXPECT_NE(test::OnCar("hood"), nullptr);
  EXPECT_EQ(test::StoredCount("minnow", "hood"), 0);
}

TEST_F(CataloguePlayTest, TheTabsShowEachGroupAndAPartMayBeBoughtAgain) {
  ASSERT_TRUE(play.Tap("GroupTab2"));
  EXPECT_EQ(play.Workshop().ViewModeIndex(), 2);
  const std::vector<CatalogueView*>& views = play.GetShop().catalogue->Views();
  size_t shown = 0;
  for (CatalogueView* v : views)
    if (v->GetNode()->ActiveSelf()) {
      ++shown;
      EXPECT_EQ(v->Info()->Type(), CarPart::Type::Engine);
    }
  EXPECT_EQ(shown, play.GetShop().catalogue->Items(CarPart::Type::Engine).size());
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(TapEntry("battery"));
    ASSERT_TRUE(play.Tap("Yes"));
  }
  EXPECT_EQ(test::StoredCount("minnow", "battery", true), 2);
  // The repair screen returns in the group last chosen.
  ASSERT_TRUE(play.Tap("CloseButton"));
  play.Frames(30);
  EXPECT_EQ(play.Workshop().ViewModeIndex(), 2);
  EXPECT_TRUE(play.ScreenVisible("RepairScreen"));
}

TEST_F(CataloguePlayTest, ASecondYesBuysNothingAndAPurchaseTheMoneyNoLongerCoversChargesNothing) {
  ConfirmScreenPurchase* confirm = play.GetShell().confirmScreenPurchase;
  const int32_t cash = GameData::warehouse().Cash();
  ASSERT_TRUE(TapEntry("hood"));
  confirm->OkClicked();
  confirm->OkClicked();
  EXPECT_EQ(GameData::warehouse().Cash(), cash - HoodPrice());
  EXPECT_EQ(test::StoredCount("minnow", "hood"), 1);

  // The question was asked with enough money; by the yes it is gone.
  ASSERT_TRUE(TapEntry("hood"));
  GameData::warehouse().SetCash(HoodPrice() - 1);
  const std::string warehouse = play.Committed("Warehouse");
  const int32_t stat = PartsStat();
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_TRUE(play.ScreenVisible("NotEnoughMoneyScreen"));
  EXPECT_EQ(GameData::warehouse().Cash(), HoodPrice() - 1);
  EXPECT_EQ(PartsStat(), stat);
  EXPECT_EQ(play.Committed("Warehouse"), warehouse);
}

TEST_F(CataloguePlayTest, AFullWarehouseTakesNoNewPartAndAnEmptyGroupSaysSo) {
  std::vector<CarPartDataPtr> junk;
  for (int i = 0; i < GameData::warehouse().MaxSlots(); ++i)
    junk.push_back(std::make_shared<CarPartData>("oldPart", 1.0f));
  GameData::warehouse().AddParts("larkspur", junk);
  const int32_t cash = GameData::warehouse().Cash();
  ASSERT_TRUE(TapEntry("hood"));
  EXPECT_FALSE(play.ScreenVisible("ConfirmScreenPurchase"));
  EXPECT_EQ(play.Text("Descr"), "The warehouse is full. Sell some parts or expand it.");
  EXPECT_EQ(GameData::warehouse().Cash(), cash);
  ASSERT_TRUE(play.Tap("Ok"));

  // A rule set that offers nothing: the list says so instead of showing stale entries.
  CatalogueScreen* catalogue = play.GetShop().catalogue;
  catalogue->Setup({});
  catalogue->Show();
  play.Frame();
  EXPECT_TRUE(play.Showing("The catalogue has no parts of this group for this car."));
  EXPECT_FALSE(play.Showing("Hood"));
}

TEST(CatalogueContentTest, APartWithoutAPreviewIsOfferedWithAStandInAndTheFaultNamed) {
  PlayDriver play;
  play.GiveCar("minnowFactory", 0.3f);
  test::Levels(1);
  play.Enter();
  ASSERT_TRUE(test::OpenGroup(play, 0));
  // Parts of a model as faulty content might have them: one without a picture, one naming a
  // picture that is not there.
  CarPart bare = *test::PartOnScreen(play, "hood");
  bare.preview.clear();
  CarPart lost = *test::PartOnScreen(play, "grille");
  lost.preview = "Textures/Previews/minnow/nowhere";
  // A model the catalogue has not checked yet.
  test::LogCapture log;
  CatalogueScreen* catalogue = play.GetShop().catalogue;
  catalogue->Setup({CatalogueItemInfo{&bare, "minnowX"}, CatalogueItemInfo{&lost, "minnowX"}});
  catalogue->Show();
  play.Frame();
  auto said = [&log](const std::string& a, const std::string& b) {
    for (const engine::LogMessage& m : log.messages)
      if (m.type == engine::LogType::Error && m.text.find(a) != std::string::npos &&
          m.text.find(b) != std::string::npos)
        return true;
    return false;
  };
  EXPECT_TRUE(said("\"hood\"", "asset \"Cars/minnowX\""));
  EXPECT_TRUE(said("\"grille\"", "nowhere"));
  for (int i = 0; i < 2; ++i) {
    CatalogueView* view = catalogue->Views()[static_cast<size_t>(i)];
    EXPECT_TRUE(view->GetNode()->ActiveSelf());
    ASSERT_NE(view->preview->picture, nullptr) << "no stand-in";
  }
  // Still bought like any other part.
  ASSERT_TRUE(play.Tap("CatalogueItem0"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_EQ(test::StoredCount("minnowX", "hood"), 1);
}

}  // namespace
