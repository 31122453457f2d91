// The interface's size rule on the screens a player meets first (the title, the HUD, every page
// of the settings and the shared dialogs), at phone, tablet and desktop sizes and densities:
// every button is at least 48 dp each way, every text at least 12 dp and inside its box,
// everything stays on the screen, the HUD's pills do not overlap and the settings keep clear of
// the HUD. TextFitTest.cpp holds every text of every language to the same text rule.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "ScreenRules.h"
#include "app/TitleScreen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/business/MapController.h"
#include "rooms/business/MapOfferScreen.h"
#include "rooms/business/MapOfferView.h"
#include "rooms/business/MapScreen.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/ui/CarUnlockedScreen.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/SettingsScreen.h"
#include "rules/cars/CarTemplates.h"
#include "rules/progression/History.h"
#include "rules/progression/Progress.h"

namespace {

struct ScreenCase {
  const char* name;
  glm::vec2 size;
  float pixelsPerDp;  // 0: the density is not known
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

class TouchSize : public test::MainSceneFixture, public ::testing::WithParamInterface<ScreenCase> {
 public:
  TouchSize() : test::MainSceneFixture(GetParam().size) {}

 protected:
  void SetUp() override {
    ui.SetPixelsPerDp(GetParam().pixelsPerDp);
    Build();
  }

  // Checks every visible element of the visible canvases against the rule; `where` names the
  // screen in failures.
  void CheckRule(const std::string& where) {
    Frames(1);
    ui.Layout();
    const float touch = ui.MinTouchPixels() - 0.5f;
    const glm::vec2 screen = ui.ScreenSize();
    int buttons = 0;
    for (engine::Canvas* canvas : ui.SortedCanvases()) {
      if (canvas->GetNode()->Name() == "WorkshopTouch") continue;  // the room's touch area
      std::vector<engine::Node*> nodes;
      test::VisibleNodes(canvas->GetNode(), nodes);
      for (engine::Node* node : nodes) {
        const engine::Rect* rect = node->GetComponent<engine::Rect>();
        if (rect == nullptr) continue;
        const engine::Box2& box = rect->ScreenBox();
        const std::string name = where + ": " + test::NodePath(node);
        if (auto* button = node->GetComponent<engine::Button>();
            button && button->IsActiveAndEnabled()) {
          ++buttons;
          EXPECT_GE(box.Width(), touch) << name << " is " << box.Width() << " px wide";
          EXPECT_GE(box.Height(), touch) << name << " is " << box.Height() << " px high";
        }
        if (auto* label = node->GetComponent<engine::Label>()) {
          const std::string problem = test::TextProblem(ui, *label);
          EXPECT_EQ(problem, "") << name << " \"" << label->text << "\"";
        }
        if (node->Name() == "Dim" || node->Name() == "Background" || node->Name() == "Band" ||
            (node->Name() == "Picture" && canvas->GetNode()->Name() == "MapScreen"))
          continue;  // full-screen layers, the title's band and the town map (which covers the
                     // screen, cropped) run past the edges on purpose
        if (UnderScrollList(node)) continue;  // a list's rows scroll past its view, clipped
        EXPECT_GE(box.min.x, -0.5f) << name;
        EXPECT_GE(box.min.y, -0.5f) << name;
        EXPECT_LE(box.max.x, screen.x + 0.5f) << name;
        EXPECT_LE(box.max.y, screen.y + 0.5f) << name;
      }
    }
    EXPECT_GT(buttons, 0) << where << ": no button was checked";
  }

  static bool UnderScrollList(const engine::Node* node) {
    for (const engine::Node* n = node->Parent(); n; n = n->Parent())
      if (n->GetComponent<engine::ScrollList>()) return true;
    return false;
  }
  engine::Box2 Box(const std::string& top, const std::string& path) {
    return Current().FindNode(top)->Find(path)->GetComponent<engine::Rect>()->ScreenBox();
  }
  static bool Overlap(const engine::Box2& a, const engine::Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
};

TEST_P(TouchSize, EveryScreenKeepsTheMinimumSizes) {
  CheckRule("title");
  Tap("TitleCanvas", "Menu/StartButton");
  CheckRule("hud");

  // The HUD's pills side by side, none over another.
  const char* pills[] = {"Level", "Day", "Clock", "Cash", "Premium", "SettingsButton"};
  for (size_t i = 0; i < std::size(pills); ++i)
    for (size_t j = i + 1; j < std::size(pills); ++j)
      EXPECT_FALSE(Overlap(Box("Hud", std::string("Safe/Bar/") + pills[i]),
                           Box("Hud", std::string("Safe/Bar/") + pills[j])))
          << pills[i] << " and " << pills[j];

  Tap("Hud", "Safe/Bar/SettingsButton");
  auto* settings = Find<SettingsScreen>("SettingsScreen");
  ASSERT_TRUE(settings->Visible());
  for (int page = 0; page < static_cast<int>(settings->menuItems.size()); ++page) {
    settings->ChangeMenuItem(page);
    CheckRule("settings page " + std::to_string(page));
  }
  const engine::Box2 panel = Box("SettingsScreen", "Panel");
  for (const char* pill : pills)
    EXPECT_FALSE(Overlap(panel, Box("Hud", std::string("Safe/Bar/") + pill)))
        << "the settings cover the HUD's " << pill;
  settings->Hide();

  Find<InfoScreen>("InfoScreen")->Show("Title", "A description of a few words.", "OK", {});
  CheckRule("info");
  Find<InfoScreen>("InfoScreen")->OkButtonClicked();
  Find<ConfirmScreenPurchase>("ConfirmScreenPurchase")
      ->Show("Title", "Buy it?", Money{Money::Type::Cash, 1500}, {});
  CheckRule("purchase");
  Find<ConfirmScreenPurchase>("ConfirmScreenPurchase")->Hide();
  Find<NotEnoughMoneyScreen>("NotEnoughMoneyScreen")->Show();
  CheckRule("not enough money");
  Find<NotEnoughMoneyScreen>("NotEnoughMoneyScreen")->CloseButtonClicked();

  // The day's summary with a line of every statistic, and the history of a full month.
  for (int type = 0; type < 7; ++type)
    GameData::progress().AddStat(static_cast<Progress::StatType>(type),
                                 (type % 2 ? -1 : 1) * 10000 * (type + 1));
  auto* day = Find<ProgressController>("ProgressController");
  day->Show();
  CheckRule("question before the day's end");
  Tap("ConfirmScreen", "Panel/Yes");
  CheckRule("day summary");
  for (int32_t d = 0; d < 30; ++d)
    GameData::history().Record(History::Entry{d, 250000 + 1000 * d, d % 3 ? 12000 : -8000});
  day->ShowHistory();
  CheckRule("history");

  // The market: the map with its offers, the offer dialog, the sale, the level-up dialogs.
  auto* map = Find<MapController>("MapController");
  map->config.offersMaxCountCurve = engine::Curve({{0, 20}, {1000, 20}});
  map->Show();
  CheckRule("map");
  for (MapOfferView* view : Find<MapScreen>("MapScreen")->views) {
    ASSERT_FALSE(view->Available());
    EXPECT_FALSE(Overlap(view->GetNode()->GetComponent<engine::Rect>()->ScreenBox(),
                         Box("MapScreen", "Safe/Bar/WorkshopButton")))
        << "a marker under the map's buttons";
    for (const char* pill : pills)
      EXPECT_FALSE(Overlap(view->GetNode()->GetComponent<engine::Rect>()->ScreenBox(),
                           Box("Hud", std::string("Safe/Bar/") + pill)))
          << "a marker under the HUD's " << pill;
  }
  map->ShowOffer(map->Offers().front());
  CheckRule("offer");
  Find<MapOfferScreen>("MapOfferScreen")->Hide();
  map->Hide();
  auto* sale = Find<CarSaleScreen>("CarSaleScreen");
  sale->Show(CarInfo(map->Offers().front()->carData, 12345), nullptr);
  CheckRule("sale");
  sale->Hide();
  Find<LevelupScreen>("LevelupScreen")->Show(4, Money::Cash(1000), Money::Premium(5), {});
  CheckRule("level up");
  Find<LevelupScreen>("LevelupScreen")->OkButtonClicked();
  Current().FindNode("CarUnlockedScreen")->Find("Panel/Picture")->SetActive(true);
  Find<CarUnlockedScreen>("CarUnlockedScreen")->Show(*CarTemplates::GetItem("minnowSport"), {});
  CheckRule("car unlocked");
}

// The phone (a 6.3-inch 2340 x 1080 at about 400 dpi), a small phone (1280 x 720 at 320 dpi),
// tablets (1024 x 768 at 132 dpi, under one pixel per dp; 2048 x 1536 at 264 dpi) and desktop
// windows whose density is not known or low.
const ScreenCase kScreens[] = {
    {"Phone2340x1080", {2340, 1080}, 2.5f},
    {"Desktop2340x1080", {2340, 1080}, 0},
    {"SmallPhone1280x720", {1280, 720}, 2.0f},
    {"Desktop1280x720", {1280, 720}, 0},
    {"Tablet1024x768", {1024, 768}, 132.0f / 160},
    {"Tablet2048x1536", {2048, 1536}, 264.0f / 160},
    {"Desktop800x600", {800, 600}, 0},
    {"Desktop800x600At96dpi", {800, 600}, 0.6f},
};

INSTANTIATE_TEST_SUITE_P(Screens, TouchSize, ::testing::ValuesIn(kScreens),
                         [](const auto& row) { return std::string(row.param.name); });

// The rule itself, where the layouts do not come into it.
TEST(InterfaceScale, GrowsWithDensityAndStopsShrinkingAtTheMinimumTarget) {
  engine::UiSystem ui;
  ui.SetScreen({2340, 1080});
  EXPECT_FLOAT_EQ(ui.Scale(), 1.0f) << "the reference fits: nothing to grow";
  ui.SetPixelsPerDp(2.5f);
  // At 2.5 px per dp: 48 dp buttons are 120 px, 12 dp text 30 px; the larger need decides.
  const float need = std::max(120.0f / ui.theme.minTouchSize, 30.0f / ui.theme.minFontSize);
  EXPECT_FLOAT_EQ(ui.Scale(), need);
  EXPECT_GE(ui.Scale() * ui.theme.minTouchSize, 120.0f - 1e-3f);
  ui.SetScreen({800, 600});
  ui.SetPixelsPerDp(0);
  EXPECT_FLOAT_EQ(ui.Scale(), std::max(48.0f / ui.theme.minTouchSize, 12.0f / ui.theme.minFontSize))
      << "an unknown density counts a pixel as a dp";
  ui.SetScreen({1280, 720});
  ui.SetPixelsPerDp(4.0f);
  EXPECT_FLOAT_EQ(ui.CanvasSize().x, ui.minimumCanvas.x)
      << "past the smallest canvas the layouts fit, the scale stops growing";
  ui.SetScreen({1080, 2340});
  EXPECT_TRUE(ui.Portrait());
  EXPECT_FLOAT_EQ(ui.CanvasSize().x, 1080.0f) << "portrait fits the reference on its side";
}

}  // namespace
