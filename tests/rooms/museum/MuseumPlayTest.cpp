// The museum played through its buttons: every model and variant on the stand, the locked
// look, what each panel says, the free unlock once a variant's conditions hold, the paid one
// while its model's factory variant is owned, and the cars built once however often shown.
#include <algorithm>

#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/garage/GaragePlayFixture.h"
#include "rooms/museum/MuseumScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarAnimationOpen.h"
#include "rules/core/Warehouse.h"
#include "rules/progression/Experience.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"

namespace {

class MuseumPlay : public test::GaragePlay {
 protected:
  // A player at a level, with the minnows restored so far; the factory minnow is owned.
  void Start(int level, int minnows) {
    const std::string repaired =
        minnows > 0 ? R"([{"carId":"minnow","count":)" + std::to_string(minnows) + "}]" : "[]";
    const std::string record =
        R"({"level":)" + std::to_string(level) +
        R"(,"exp":0,"unlockedCarTemplates":["minnowFactory"],"repairedCars":)" + repaired + "}";
    Play().Store().Set("Experience", record);
    Play().Store().Flush();
    Play().Restart();
    Play().Enter();
    OpenMuseum();
  }
  MuseumScreen& Screen() {
    return *Play().Scene().FindNode("MuseumScreen")->GetComponent<MuseumScreen>();
  }
  // Which of the four panels show.
  std::string Panels() {
    std::string out;
    MuseumScreen& s = Screen();
    if (s.normalView->ActiveSelf()) out += "normal ";
    if (s.unlockView->ActiveSelf()) out += "unlock ";
    if (s.lockedView->ActiveSelf()) out += "locked ";
    if (s.unlockNowView->ActiveSelf()) out += "now ";
    return out;
  }
  bool Unlocked(const std::string& id) { return GameData::experience().TemplateUnlocked(id); }
  std::vector<std::string> SavedUnlocks() {
    return Play().Saved("Experience")["unlockedCarTemplates"].get<std::vector<std::string>>();
  }
};

TEST_F(MuseumPlay, AVariantWhoseConditionsHoldUnlocksForFree) {
  Start(4, 2);
  auto& play = Play();
  EXPECT_EQ(GameData::tutorial().CurrentScreen(), TutorialScreenType::Museum);
  EXPECT_EQ(Museum().cars, (std::vector<std::string>{"minnow", "larkspur", "bramble"}));
  EXPECT_EQ(Panels(), "normal ");
  EXPECT_EQ(Screen().normalTitle->text, Localization::GetText("minnow"));
  EXPECT_FALSE(play.Showing("PrevButton")) << "no model before the first";

  ASSERT_TRUE(play.Tap("NextModButton"));
  ASSERT_EQ(Museum().Template()->id, "minnowSport");
  EXPECT_EQ(Panels(), "unlock ");
  ASSERT_TRUE(Museum().TemplateLocked());
  Car* locked = Museum().GetCar();
  ASSERT_NE(locked, nullptr);
  const int32_t cash = GameData::warehouse().Cash();
  ASSERT_TRUE(play.Tap("UnlockButton"));
  EXPECT_TRUE(Unlocked("minnowSport"));
  EXPECT_EQ(GameData::warehouse().Cash(), cash);
  EXPECT_EQ(Panels(), "normal ") << "the normal panel at once";
  EXPECT_EQ(Screen().normalTitle->text, Localization::GetText("minnowSport"));
  EXPECT_FALSE(Museum().TemplateLocked());
  EXPECT_NE(Museum().GetCar(), locked) << "built again without the locked look";
  const std::vector<std::string> saved = SavedUnlocks();
  EXPECT_NE(std::find(saved.begin(), saved.end(), "minnowSport"), saved.end());
}

TEST_F(MuseumPlay, AVariantIsBoughtForItsPriceWhileItsFactoryVariantIsOwned) {
  Start(0, 0);
  auto& play = Play();
  ASSERT_TRUE(play.Tap("NextModButton"));
  ASSERT_TRUE(play.Tap("NextModButton"));
  ASSERT_EQ(Museum().Template()->id, "minnowRally");
  EXPECT_EQ(Panels(), "locked now ");
  EXPECT_EQ(Screen().lockedTitle->text, Museum().Template()->GetLockedTitle(0, 0));
  const Money price = Museum().Template()->unlockPrice;
  ASSERT_GT(price.amount, 0);

  GameData::warehouse().SetMoney(price.type, price.amount - 1);
  ASSERT_TRUE(play.Tap("UnlockNow"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_TRUE(play.ScreenVisible("NotEnoughMoneyScreen"));
  EXPECT_FALSE(Unlocked("minnowRally"));
  EXPECT_EQ(GameData::warehouse().GetMoney(price.type), price.amount - 1);
  play.GetShell().notEnoughMoneyScreen->CloseButtonClicked();

  GameData::warehouse().SetMoney(price.type, price.amount + 7);
  ASSERT_TRUE(play.Tap("UnlockNow"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_TRUE(Unlocked("minnowRally"));
  EXPECT_EQ(GameData::warehouse().GetMoney(price.type), 7);
  EXPECT_TRUE(play.Playing("Sounds/money"));
  EXPECT_EQ(Panels(), "normal ");
  const std::vector<std::string> saved = SavedUnlocks();
  EXPECT_NE(std::find(saved.begin(), saved.end(), "minnowRally"), saved.end());
}

TEST_F(MuseumPlay, PanelsFollowTheConditionsAndTheFactoryVariant) {
  Start(4, 0);
  auto& play = Play();
  // At level index 4 the minnow's sport variant waits for two restored minnows.
  ASSERT_TRUE(play.Tap("NextModButton"));
  EXPECT_EQ(Panels(), "locked now ");
  EXPECT_EQ(Screen().lockedTitle->text,
            engine::FormatText(Localization::GetText("CarUnlockCondition_count"),
                               {Localization::GetText("minnow"), 0, 2}));
  // The bramble's factory variant is not owned: drawn plainly, with the level it opens at;
  // none of its variants is for sale.
  ASSERT_TRUE(play.Tap("NextButton"));
  ASSERT_TRUE(play.Tap("NextButton"));
  ASSERT_EQ(Museum().Template()->id, "brambleFactory");
  EXPECT_FALSE(Museum().TemplateLocked()) << "a factory variant never shows locked";
  EXPECT_EQ(Panels(), "locked ");
  EXPECT_EQ(Screen().lockedTitle->text,
            engine::FormatText(Localization::GetText("CarUnlockCondition_level"), {7}));
  EXPECT_FALSE(play.Showing("NextButton")) << "no model after the last";
  ASSERT_TRUE(play.Tap("NextModButton"));
  EXPECT_TRUE(Museum().TemplateLocked());
  EXPECT_EQ(Panels(), "locked ");
}

TEST_F(MuseumPlay, EveryVariantsCarIsBuiltOnceAndALockedOneKeepsItsDoorsShut) {
  Start(0, 0);
  auto& play = Play();
  Car* first = Museum().GetCar();
  ASSERT_NE(first, nullptr);
  // An owned car's hood opens to a tap.
  ASSERT_TRUE(play.TapObject("hood"));
  ASSERT_FALSE(first->hoods.empty());
  EXPECT_TRUE(first->hoods[0]->State());

  int shown = 1;
  for (size_t model = 0; model < Museum().cars.size(); ++model) {
    if (model > 0) {
      ASSERT_TRUE(play.Tap("NextButton"));
      ++shown;
    }
    for (size_t v = 1; v < Museum().templates[Museum().cars[model]].size(); ++v) {
      ASSERT_TRUE(play.Tap("NextModButton"));
      ++shown;
    }
  }
  EXPECT_EQ(shown, 9);
  EXPECT_EQ(Museum().KeptCars(), 9u);
  // A locked car (the last bramble): a tap on its hood changes nothing.
  ASSERT_TRUE(Museum().TemplateLocked());
  Car* lockedCar = Museum().GetCar();
  if (play.TapObject("hood")) {
    ASSERT_FALSE(lockedCar->hoods.empty());
    EXPECT_FALSE(lockedCar->hoods[0]->State());
  }
  // Back to the first: the same car, nothing built again.
  play.Ui().Back();
  play.Frame();
  EXPECT_FALSE(Museum().Shown());
  EXPECT_EQ(play.Game().shown.back(), "Map");
  OpenMuseum();
  EXPECT_EQ(Museum().GetCar(), first);
  EXPECT_EQ(Museum().KeptCars(), 9u);
}

}  // namespace
