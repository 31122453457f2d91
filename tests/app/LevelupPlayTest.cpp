// The level-up flow after a finished car: the reward paid and booked, the fanfare with the
// music down and up again, the level dialog, then each variant that has just become ready,
// unlocked at once and presented in registry order with a picture, then the caller's callback.
#include "MarketFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "rooms/services/MusicBox.h"
#include "rooms/ui/CarUnlockedScreen.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarRenderer.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"

namespace {

class LevelupPlay : public test::MarketFixture {
 public:
  LevelupPlay() {
    // Level index 2 with the next threshold passed, two minnows restored: the next level
    // makes the second minnow variant ready (it needs two restored minnows) and the first
    // larkspur variant (level index 3).
    experienceJson = R"({"level":2,"exp":1000,"unlockedCarTemplates":["minnowFactory"],)"
                     R"("repairedCars":[{"carId":"minnow","count":2}]})";
  }

 protected:
  int32_t Stat(Progress::StatType type) {
    for (const ProgressStat& s : GameData::progress().GetStats())
      if (s.type == type) return s.value;
    return 0;
  }
};

TEST_F(LevelupPlay, TheRewardTheFanfareAndTwoNewVariantsInOrder) {
  Warehouse& warehouse = GameData::warehouse();
  const int32_t cash = warehouse.Cash();
  const int32_t premium = warehouse.Premium();
  const Money cashReward = GameData::experience().LevelupCash();
  const Money premiumReward = GameData::experience().LevelupPremium();
  ASSERT_GT(cashReward.amount, 0);
  int callbacks = 0;
  Levelup()->CheckLevelup([&] { ++callbacks; });

  auto* level = Find<LevelupScreen>("LevelupScreen");
  ASSERT_TRUE(level->Visible());
  EXPECT_EQ(level->descrLabel->text, "You have reached level 4. Here is your reward:");
  EXPECT_EQ(level->cashView->amount->text, std::to_string(cashReward.amount));
  EXPECT_TRUE(level->premiumView->GetNode()->ActiveSelf());
  EXPECT_EQ(GameData::experience().Level(), 3);
  EXPECT_EQ(warehouse.Cash(), cash + cashReward.amount);
  EXPECT_EQ(warehouse.Premium(), premium + premiumReward.amount);
  EXPECT_EQ(Stat(Progress::StatType::OtherIncome), cashReward.amount);
  EXPECT_TRUE(Levelup()->FanfarePlaying());
  EXPECT_FALSE(GameData::experience().TemplateUnlocked("minnowSport"))
      << "variants are looked at once the level dialog closes";

  const auto& target = Levelup()->carRenderer->rendererCamera->target;
  const uint64_t drawn = target->Version();
  Tap("LevelupScreen", "Panel/Ok");
  auto* unlocked = Find<CarUnlockedScreen>("CarUnlockedScreen");
  ASSERT_TRUE(unlocked->Visible());
  // Both are unlocked and saved before the first is presented.
  EXPECT_TRUE(GameData::experience().TemplateUnlocked("minnowSport"));
  EXPECT_TRUE(GameData::experience().TemplateUnlocked("larkspurFactory"));
  EXPECT_EQ(unlocked->descrLabel->text,
            CarTemplates::GetItem("minnowSport")->Title() + " can now turn up on the map.");
  EXPECT_EQ(target->Version(), drawn + 1) << "a picture of the car";
  EXPECT_TRUE(Current().FindNode("CarUnlockedScreen")->Find("Panel/Picture")->ActiveSelf());
  Car* shown = Levelup()->carRenderer->GetCar();
  EXPECT_EQ(shown->Data()->templateId, "minnowSport");
  // Built off screen (under the renderer's inactive node) and still in its own paint.
  bool painted = false;
  for (auto* r : shown->root->GetComponentsInChildren<engine::MeshRenderer>(true))
    for (const auto& m : r->materials)
      painted = painted || m == shown->BodyMaterial();
  EXPECT_TRUE(painted);
  EXPECT_EQ(callbacks, 0);

  Tap("CarUnlockedScreen", "Panel/Ok");
  ASSERT_TRUE(unlocked->Visible());
  EXPECT_EQ(unlocked->descrLabel->text,
            CarTemplates::GetItem("larkspurFactory")->Title() + " can now turn up on the map.");
  EXPECT_EQ(Levelup()->carRenderer->GetCar()->Data()->templateId, "larkspurFactory");
  Tap("CarUnlockedScreen", "Panel/Ok");
  EXPECT_FALSE(unlocked->Visible());
  EXPECT_EQ(callbacks, 1);

  // The fanfare ends by itself; the music comes back.
  loop->RunUntil([&] { return !Levelup()->FanfarePlaying(); }, 600, 1.0f / 30);
  EXPECT_FALSE(Levelup()->FanfarePlaying());
}

TEST_F(LevelupPlay, WithoutALevelOnlyTheReadyVariantShowsAndOneLevelIsTakenPerRun) {
  // At level index 1 with experience for several levels: one level per run.
  store.Set("Experience",
            R"({"level":1,"exp":5000,"unlockedCarTemplates":["minnowFactory"],"repairedCars":[]})");
  loop->Scenes().LoadNow(static_cast<int>(Scene::Main));
  Frames(2);
  int callbacks = 0;
  Levelup()->CheckLevelup([&] { ++callbacks; });
  EXPECT_EQ(GameData::experience().Level(), 2);
  Tap("LevelupScreen", "Panel/Ok");
  // Level index 2 opens nothing without two restored minnows: straight to the callback.
  EXPECT_FALSE(Find<CarUnlockedScreen>("CarUnlockedScreen")->Visible());
  EXPECT_EQ(callbacks, 1);

  // Two minnows restored at the same level: no level dialog, only the variant.
  store.Set("Experience", R"({"level":2,"exp":0,"unlockedCarTemplates":["minnowFactory"],)"
                          R"("repairedCars":[{"carId":"minnow","count":2}]})");
  loop->Scenes().LoadNow(static_cast<int>(Scene::Main));
  Frames(2);
  callbacks = 0;
  Levelup()->CheckLevelup([&] { ++callbacks; });
  EXPECT_FALSE(Find<LevelupScreen>("LevelupScreen")->Visible());
  EXPECT_EQ(GameData::experience().Level(), 2);
  ASSERT_TRUE(Find<CarUnlockedScreen>("CarUnlockedScreen")->Visible());
  Back();
  EXPECT_EQ(callbacks, 1) << "back closes it as its button would";
  // Nothing is ready any more: a second check goes straight to its callback.
  Levelup()->CheckLevelup([&] { ++callbacks; });
  EXPECT_EQ(callbacks, 2);
}

}  // namespace
