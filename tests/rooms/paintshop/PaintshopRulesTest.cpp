// The paintshop's rules on the open room: the price is the sum of the parts of the job that
// differ from the car's paint, reset brings one mode back, the level limits the modes and
// colour types, and a damaged stored paint opens as the nearest valid paint without being
// rewritten.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PaintshopFixture.h"
#include "engine/scene/Node.h"
#include "rooms/ui/ToggleView.h"
#include "rules/cars/MaterialManager.h"

namespace {

using test::kRed;

const engine::Color kBlue{0.1f, 0.2f, 0.9f, 1};
const engine::Color kTint{0.05f, 0.05f, 0.05f, 0.3f};
const engine::Color kGold{0.9f, 0.7f, 0.2f, 1};

class PaintshopRules : public test::PaintshopFixture {
 public:
  void Edit(int mode, const engine::Color& color) {
    Controller().ChangeMode(mode);
    Controller().Paint(color);
  }
  int32_t Body(int32_t type) const { return GameData::paintshop().GetBodyPaintPrice(type); }
  int32_t Windows() const { return GameData::paintshop().WindowsPaintPrice(); }
  int32_t Wheels() const { return GameData::paintshop().WheelsPaintPrice(); }
};

TEST_F(PaintshopRules, ThePriceIsTheSumOfThePartsThatDiffer) {
  Start(2);
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    std::function<void(PaintshopRules&)> edit;
    // Expected parts from the shop's prices.
    std::function<std::array<int32_t, 3>(PaintshopRules&)> parts;
  };
  const Case cases[] = {
      {"nothing changed", [](PaintshopRules&) {},
       [](PaintshopRules&) {
         return std::array<int32_t, 3>{0, 0, 0};
       }},
      {"a new body colour", [](PaintshopRules& t) { t.Edit(0, kBlue); },
       [](PaintshopRules& t) {
         return std::array<int32_t, 3>{t.Body(0), 0, 0};
       }},
      {"only the colour type, same colour", [](PaintshopRules& t) { t.Controller().Paint(2); },
       [](PaintshopRules& t) {
         return std::array<int32_t, 3>{t.Body(2), 0, 0};
       }},
      {"a new type and a new colour cost the type's price once",
       [](PaintshopRules& t) {
         t.Controller().Paint(1);
         t.Edit(0, kBlue);
       },
       [](PaintshopRules& t) {
         return std::array<int32_t, 3>{t.Body(1), 0, 0};
       }},
      {"the body colour changed and set back exactly",
       [](PaintshopRules& t) {
         t.Edit(0, kBlue);
         t.Edit(0, kRed);
       },
       [](PaintshopRules&) {
         return std::array<int32_t, 3>{0, 0, 0};
       }},
      {"a change below the tolerance is none",
       [](PaintshopRules& t) {
         t.Edit(0, {kRed.r + 5e-6f, kRed.g, kRed.b, kRed.a});
       },
       [](PaintshopRules&) {
         return std::array<int32_t, 3>{0, 0, 0};
       }},
      {"only the wheels", [](PaintshopRules& t) { t.Edit(2, kGold); },
       [](PaintshopRules& t) {
         return std::array<int32_t, 3>{0, 0, t.Wheels()};
       }},
      {"windows and wheels",
       [](PaintshopRules& t) {
         t.Edit(1, kTint);
         t.Edit(2, kGold);
       },
       [](PaintshopRules& t) {
         return std::array<int32_t, 3>{0, t.Windows(), t.Wheels()};
       }},
      {"everything",
       [](PaintshopRules& t) {
         t.Controller().Paint(3);
         t.Edit(0, kBlue);
         t.Edit(1, kTint);
         t.Edit(2, kGold);
       },
       [](PaintshopRules& t) {
         return std::array<int32_t, 3>{t.Body(3), t.Windows(), t.Wheels()};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Controller().SetPaint();
    c.edit(*this);
    const std::array<int32_t, 3> expected = c.parts(*this);
    EXPECT_EQ(Controller().prices, expected);
    EXPECT_EQ(Controller().Price(), expected[0] + expected[1] + expected[2]);
    EXPECT_EQ(Controller().CanApply(), Controller().Price() > 0);
    // What the screen shows once the total has counted to it: the total, the apply button,
    // each tab's part.
    play.Seconds(0.6f);
    EXPECT_EQ(play.Text("Total"), std::to_string(Controller().Price()));
    EXPECT_EQ(Screen().applyButton->CanPress(), Controller().CanApply());
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(Screen().modePrices[i]->GetNode()->Parent()->ActiveSelf(), expected[i] > 0) << i;
  }
}

TEST_F(PaintshopRules, ResetBringsBackTheModeItIsIn) {
  Start(2);
  ASSERT_TRUE(Open());
  struct Case {
    int mode;
    // What is still changed after the reset: body, windows, wheels.
    std::array<bool, 3> left;
  };
  const Case cases[] = {
      {0, {false, true, true}}, {1, {true, false, true}}, {2, {true, true, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    Controller().SetPaint();
    Controller().Paint(2);
    Edit(0, kBlue);
    Edit(1, kTint);
    Edit(2, kGold);
    Screen().ChangeMode(c.mode);
    Screen().ResetButtonClicked();
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(Controller().prices[i] > 0, c.left[i]) << i;
    if (c.mode == 0) {
      // The body's reset takes the colour type back too, and the picker shows it.
      EXPECT_EQ(Controller().ColorType(), Controller().paint.bodyColorType);
      EXPECT_EQ(Screen().colorTypeView->ColorType(), Controller().paint.bodyColorType);
    }
    // The sliders show the car's own colour of the mode again.
    const engine::Hsv hsv =
        engine::RgbToHsv(Controller().paint.colors[static_cast<size_t>(c.mode)]);
    EXPECT_NEAR(Screen().hueSlider->Value(), hsv.h, 1e-4f);
    EXPECT_NEAR(Screen().briSlider->Value(), hsv.v, 1e-4f);
  }
}

TEST_F(PaintshopRules, TheLevelLimitsTheModesAndTheColourTypes) {
  struct Case {
    int level;
    int modes;
    int types;
    bool upgrade;
  };
  const Case cases[] = {{0, 1, 1, true}, {1, 2, 2, true}, {2, 3, 4, false}};
  const Paintshop& shop = GameData::paintshop();
  // The shipped table as the cases read it.
  ASSERT_EQ(shop.config->levels.size(), 3u);
  ASSERT_EQ(MaterialManager::Instance().ColorTypesCount(), 4);
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    if (c.level > 0) {
      GameData::warehouse().SetCash(1'000'000);
      ASSERT_TRUE(GameData::TryUpgradePaintshop(GameData::paintshop().UpgradePrice()));
    } else {
      Start(0);
    }
    ASSERT_TRUE(Open());
    play.Frame();
    for (int m = 0; m < 3; ++m) {
      const bool available = m < c.modes;
      EXPECT_EQ(Screen().toggles[static_cast<size_t>(m)]->button->CanPress(), available) << m;
      EXPECT_EQ(Screen().modeLocks[static_cast<size_t>(m)]->ActiveSelf(), !available) << m;
    }
    // A tab the level does not offer cannot be reached, by a tap or otherwise.
    play.Tap("Mode2");
    Screen().ChangeMode(2);
    EXPECT_EQ(Controller().modeIndex, c.modes == 3 ? 2 : 0);
    Screen().ChangeMode(0);
    // One type: both arrows off; the arrows walk the level's types and no further.
    ColorTypeView& types = *Screen().colorTypeView;
    EXPECT_EQ(types.ColorTypesCount(), c.types);
    EXPECT_FALSE(types.prevButton->CanPress());
    EXPECT_EQ(types.nextButton->CanPress(), c.types > 1);
    for (int i = 0; i < 6; ++i)
      types.NextButtonClicked();
    EXPECT_EQ(Controller().ColorType(), c.types - 1);
    EXPECT_FALSE(types.nextButton->CanPress());
    EXPECT_EQ(Screen().upgradeButton->GetNode()->ActiveSelf(), c.upgrade);
    Controller().Close();
  }
}

TEST_F(PaintshopRules, ADamagedStoredPaintOpensAsTheNearestValidPaintAndStaysStored) {
  struct Case {
    const char* name;
    std::function<void(CarData&)> damage;
    std::function<void(const CarPaint&)> check;
  };
  const Case cases[] = {
      {"a channel above 1 and a negative alpha",
       [](CarData& c) {
         c.color = {1.7f, 0.2f, 0.1f, -0.5f};
         c.windowsColor.a = -3;
       },
       [](const CarPaint& p) {
         EXPECT_EQ(p.BodyColor().r, 1.0f);
         EXPECT_EQ(p.BodyColor().a, 0.0f);
         EXPECT_EQ(p.WindowsColor().a, 0.0f);
       }},
      {"not a number",
       [](CarData& c) {
         c.wheelsColor = {NAN, 0.5f, INFINITY, 1};
       },
       [](const CarPaint& p) {
         EXPECT_EQ(p.WheelsColor().r, 0.0f);
         EXPECT_EQ(p.WheelsColor().b, 0.0f);
         EXPECT_EQ(p.WheelsColor().g, 0.5f);
       }},
      {"a colour type past the finishes", [](CarData& c) { c.colorType = 9; },
       [](const CarPaint& p) { EXPECT_EQ(p.bodyColorType, 3); }},
      {"a negative colour type", [](CarData& c) { c.colorType = -2; },
       [](const CarPaint& p) { EXPECT_EQ(p.bodyColorType, 0); }},
  };
  Start(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewCar();
    c.damage(*car);
    // Saved as damaged, as a faulty save would hold it.
    GameData::warehouse().SetCarTemplate(car->templateId);
    const std::string stored = play.Committed("Warehouse");
    test::LogCapture log;
    ASSERT_TRUE(Open());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "out of range"));
    c.check(Controller().paint);
    // Shown and priced as it is: nothing differs yet, every slider within its track.
    EXPECT_EQ(Controller().Price(), 0);
    for (engine::Slider* s :
         {Screen().hueSlider, Screen().satSlider, Screen().briSlider, Screen().traSlider}) {
      EXPECT_GE(s->Value(), 0.0f);
      EXPECT_LE(s->Value(), 1.0f);
    }
    play.Frames(3);
    // Nothing is rewritten until the player pays for a paint job.
    Screen().BackClicked();
    EXPECT_EQ(play.Committed("Warehouse"), stored);
  }
}

TEST_F(PaintshopRules, SliderValuesOutsideTheirRangeMakeAValidColour) {
  Start(2);
  ASSERT_TRUE(Open());
  // A hue beyond 1 and a negative alpha, as a faulty slider or a caller could hand them.
  Screen().ChangeMode(1);
  Screen().hsv = {1.4f, 0.5f, 0.5f, 1};
  Screen().ChangeTra(-0.5f);
  const engine::Color& c = Controller().newPaint.WindowsColor();
  for (float v : {c.r, c.g, c.b, c.a}) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  EXPECT_EQ(c.a, 0.0f);
}

}  // namespace
