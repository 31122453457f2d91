// The paintshop played as a player plays it: from the workshop's button, edits through the
// screen's own buttons and sliders, the paint job confirmed and paid, the upgrade, and back to
// the workshop by the close button or the device's back.
#include "PaintshopFixture.h"
#include "engine/scene/Node.h"
#include "rooms/paintshop/PaintshopRoom.h"
#include "rooms/paintshop/SprayEffect.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/ToggleView.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/progression/Progress.h"
#include "rules/services/Tutorial.h"

namespace {

using test::kRed;

class PaintshopPlay : public test::PaintshopFixture {
 public:
  static int32_t TodaysStat(Progress::StatType type) {
    for (const ProgressStat& s : GameData::progress().GetStats())
      if (s.type == type) return s.value;
    return 0;
  }
};

TEST_F(PaintshopPlay, APaintJobIsPaidSavedSprayedAndShownInTheWorkshop) {
  Start(1, 5000);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(play.ScreenVisible("PaintshopScreen"));
  EXPECT_FALSE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_EQ(GameData::tutorial().CurrentScreen(), TutorialScreenType::Paintshop);
  // The room's car shows the workshop car's paint.
  Car* shown = Controller().GetCar();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->BodyMaterial()->color.r, kRed.r);

  // Metallic, a new hue from the middle of its track, and a window tint.
  ASSERT_TRUE(play.Tap("TypeNext"));
  ASSERT_TRUE(play.Tap("Hue"));
  const engine::Color body = Controller().newPaint.BodyColor();
  EXPECT_NE(body.b, kRed.b);
  // The preview is on the room's car at once; the record is untouched.
  EXPECT_EQ(shown->BodyMaterial()->color.b, body.b);
  EXPECT_EQ(SavedCar()["color"]["b"].get<float>(), car->color.b);
  ASSERT_TRUE(play.Tap("Mode1"));
  ASSERT_TRUE(play.Tap("Transparency"));
  const engine::Color windows = Controller().newPaint.WindowsColor();
  EXPECT_NEAR(windows.a, 0.5f, 0.02f);
  const int32_t price = Controller().Price();
  EXPECT_EQ(price,
            GameData::paintshop().GetBodyPaintPrice(1) + GameData::paintshop().WindowsPaintPrice());

  // Paid on confirmation.
  const int32_t expenses = TodaysStat(Progress::StatType::OtherExpenses);
  ASSERT_TRUE(play.Tap("ApplyButton"));
  EXPECT_EQ(play.Saved("Warehouse")["money"], 5000);
  ASSERT_TRUE(play.Tap("Yes"));
  play.Frame();
  const nlohmann::json saved = SavedCar();
  EXPECT_EQ(saved["colorType"], 1);
  EXPECT_NEAR(ColorOf(saved["color"]).b, body.b, 1e-5);
  EXPECT_NEAR(ColorOf(saved["windowsColor"]).a, windows.a, 1e-5);
  EXPECT_EQ(play.Saved("Warehouse")["money"], 5000 - price);
  EXPECT_EQ(TodaysStat(Progress::StatType::OtherExpenses), expenses - price);
  // Nothing differs any more; the spray of each mode in its new colour and the sound.
  EXPECT_EQ(Controller().Price(), 0);
  EXPECT_FALSE(Screen().applyButton->CanPress());
  EXPECT_TRUE(play.Playing("Sounds/paint_spray"));
  for (size_t i = 0; i < Controller().room->paintEffects.size(); ++i) {
    const SprayEffect* effect = Controller().room->paintEffects[i];
    EXPECT_TRUE(effect->Playing()) << i;
    EXPECT_NEAR(effect->StartColor().r, Controller().newPaint.colors[i].r, 1e-5) << i;
  }
  play.Seconds(2.0f);
  for (const SprayEffect* effect : Controller().room->paintEffects)
    EXPECT_FALSE(effect->Playing());

  // Back in the workshop the car wears it.
  ASSERT_TRUE(play.Tap("PaintshopClose"));
  EXPECT_FALSE(play.ScreenVisible("PaintshopScreen"));
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_FALSE(Controller().Open());
  ASSERT_TRUE(play.Workshop().GetCar());
  EXPECT_NEAR(play.Workshop().GetCar()->BodyMaterial()->color.b, body.b, 1e-5);
}

TEST_F(PaintshopPlay, WithoutTheMoneyNothingIsPaintedAndLeavingDropsTheEdit) {
  Start(0, 100);
  ASSERT_TRUE(Open());
  const std::string before = play.Committed("Warehouse");
  ASSERT_TRUE(play.Tap("Hue"));
  ASSERT_GT(Controller().Price(), 100);
  ASSERT_TRUE(play.Tap("ApplyButton"));
  ASSERT_TRUE(play.Tap("Yes"));
  play.Frame();
  EXPECT_TRUE(play.ScreenVisible(play.GetShell().notEnoughMoneyScreen->canvas->GetNode()->Name()));
  EXPECT_EQ(play.Committed("Warehouse"), before);
  EXPECT_FALSE(play.Playing("Sounds/paint_spray"));
  // Declining the confirmation pays nothing either.
  play.GetShell().notEnoughMoneyScreen->CloseButtonClicked();
  ASSERT_TRUE(play.Tap("ApplyButton"));
  ASSERT_TRUE(play.Tap("No"));
  EXPECT_EQ(play.Committed("Warehouse"), before);
  // The device's back leaves the room: the edit is dropped, the workshop car is as stored.
  play.Ui().Back();
  play.Frames(2);
  EXPECT_FALSE(Controller().Open());
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_EQ(play.Committed("Warehouse"), before);
  EXPECT_EQ(play.Workshop().GetCar()->BodyMaterial()->color.b, kRed.b);
}

TEST_F(PaintshopPlay, TheUpgradeOpensTheNextModeAtOnce) {
  Start(0, 6000);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Screen().toggles[1]->button->CanPress());
  const int32_t price = GameData::paintshop().UpgradePrice().amount;
  ASSERT_TRUE(play.Tap("PaintshopUpgrade"));
  ASSERT_TRUE(play.Tap("Yes"));
  play.Frame();
  EXPECT_EQ(play.Saved("Paintshop")["level"], 1);
  EXPECT_EQ(play.Saved("Warehouse")["money"], 6000 - price);
  EXPECT_TRUE(play.Playing("Sounds/money"));
  // The windows and a second finish, without leaving; the booth is the next one.
  EXPECT_TRUE(Screen().toggles[1]->button->CanPress());
  EXPECT_FALSE(Screen().modeLocks[1]->ActiveSelf());
  EXPECT_EQ(Screen().colorTypeView->ColorTypesCount(), 2);
  EXPECT_EQ(Controller().room->Level(), 1);
  ASSERT_TRUE(play.Tap("Mode1"));
  EXPECT_EQ(Controller().modeIndex, 1);
  // The second upgrade is more than is left.
  ASSERT_TRUE(play.Tap("PaintshopUpgrade"));
  ASSERT_TRUE(play.Tap("Yes"));
  play.Frame();
  EXPECT_EQ(play.Saved("Paintshop")["level"], 1);
  EXPECT_TRUE(play.ScreenVisible(play.GetShell().notEnoughMoneyScreen->canvas->GetNode()->Name()));
}

TEST_F(PaintshopPlay, WithoutACarTheRoomDoesNotOpenAndTheWorkshopStays) {
  for (int i = 0; i < GameData::paintshop().UnlockLevel(); ++i)
    GameData::Levelup(Money::Cash(0), Money::Premium(0));
  play.Enter();
  // The workshop offers no paint job without a car...
  ASSERT_NE(play.Find("PaintshopButton"), nullptr);
  play.Tap("PaintshopButton");
  EXPECT_FALSE(Controller().Open());
  // ...and a way in regardless leads back to the workshop with the reason.
  test::LogCapture log;
  play.Game().ShowPaintshop();
  play.Frame();
  EXPECT_FALSE(Controller().Open());
  EXPECT_FALSE(Controller().room->GetNode()->ActiveSelf());
  EXPECT_TRUE(play.ScreenVisible("WorkshopScreen"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no car"));
  EXPECT_TRUE(play.GetShell().infoScreen->Visible());
}

}  // namespace
