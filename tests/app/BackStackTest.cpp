// What back (Esc, the phone's back key) does on every screen of the main scene: each row opens
// screens the way a player does, then presses back once and checks what is shown afterwards.
#include <functional>
#include <string>

#include "MainSceneFixture.h"
#include "app/TitleScreen.h"
#include "engine/ui/BackHandler.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/FadeScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"

namespace {

class BackStack;

struct BackCase {
  const char* name;
  std::function<void(BackStack&)> open;
  const char* before;  // what is shown once opened
  const char* after;   // what is shown after one back
};

void PrintTo(const BackCase& c, std::ostream* os) {
  *os << c.name;
}

class BackStack : public test::MainSceneFixture, public ::testing::WithParamInterface<BackCase> {
 public:
  // The screens shown, bottom to top as they are drawn.
  std::string Shown() {
    std::string out;
    auto add = [&](bool shown, const char* name) {
      if (!shown) return;
      if (!out.empty()) out += " ";
      out += name;
    };
    auto* title = Find<TitleScreen>("TitleCanvas");
    add(room && room->Visible(), "room");
    add(title && !title->StartedView(), "title");
    add(title && title->StartedView() && Visible("Hud"), "hub");
    add(Visible("SettingsScreen"), "settings");
    add(Visible("InfoScreen"), "info");
    add(Visible("ConfirmScreen"), "confirm");
    add(Visible("ConfirmScreenPurchase"), "purchase");
    add(Visible("NotEnoughMoneyScreen"), "money");
    add(Visible("FadeInScreen"), "fade");
    return out;
  }
  void Start() { Tap("TitleCanvas", "Menu/StartButton"); }
  void OpenSettingsFromHud() { Tap("Hud", "Safe/Bar/SettingsButton"); }
  // A room as the rooms of the game register: a canvas below the HUD, closed by its own
  // button, with one line for back.
  void OpenRoom() {
    room = shell_widgets::MakeCanvas(Current(), "TestRoom", 10, true);
    engine::Canvas* canvas = room;
    engine::BackHandler::Add(canvas, [canvas] { canvas->Hide(); });
    Frames(1);
  }

  engine::Canvas* room = nullptr;
  int infoClosed = 0;
  int purchases = 0;

 protected:
  void SetUp() override { Build(); }
};

TEST_P(BackStack, BackClosesTheTopmostScreenOnly) {
  const BackCase& c = GetParam();
  c.open(*this);
  EXPECT_EQ(Shown(), c.before);
  Back();
  EXPECT_EQ(Shown(), c.after);
  EXPECT_EQ(device.quitRequests, 0) << "back alone never quits";
}

const BackCase kCases[] = {
    {"TitleAsksToQuit", [](BackStack&) {}, "title", "title confirm"},
    {"QuitQuestionClosesAsNo", [](BackStack& t) { t.Back(); }, "title confirm", "title"},
    {"LanguageFromTheTitleOpensSettings",
     [](BackStack& t) { t.Tap("TitleCanvas", "Menu/LanguageButton"); }, "title settings", "title"},
    {"HubReturnsToTheTitle", [](BackStack& t) { t.Start(); }, "hub", "title"},
    {"SettingsOverTheHub",
     [](BackStack& t) {
       t.Start();
       t.OpenSettingsFromHud();
     },
     "hub settings", "hub"},
    {"QuitQuestionOverSettings",
     [](BackStack& t) {
       t.Start();
       t.OpenSettingsFromHud();
       t.Find<SettingsScreen>("SettingsScreen")->LeaveButtonClicked();
     },
     "hub settings confirm", "hub settings"},
    {"InfoClosesAsOk",
     [](BackStack& t) {
       t.Start();
       t.Find<InfoScreen>("InfoScreen")->Show("t", "d", "ok", [&t] { ++t.infoClosed; });
     },
     "hub info", "hub"},
    {"PurchaseClosesAsNo",
     [](BackStack& t) {
       t.Start();
       t.Find<ConfirmScreenPurchase>("ConfirmScreenPurchase")
           ->Show("t", "d", Money{Money::Type::Cash, 10}, [&t] { ++t.purchases; });
     },
     "hub purchase", "hub"},
    {"NotEnoughMoneyCloses",
     [](BackStack& t) {
       t.Start();
       t.Find<NotEnoughMoneyScreen>("NotEnoughMoneyScreen")->Show();
     },
     "hub money", "hub"},
    {"InfoOverSettingsClosesTheInfoFirst",
     [](BackStack& t) {
       t.Start();
       t.OpenSettingsFromHud();
       t.Find<InfoScreen>("InfoScreen")->Show("t", "d", "ok", {});
     },
     "hub settings info", "hub settings"},
    {"RoomReturnsToTheHub",
     [](BackStack& t) {
       t.Start();
       t.OpenRoom();
     },
     "room hub", "hub"},
    {"DialogOverARoomClosesTheDialog",
     [](BackStack& t) {
       t.Start();
       t.OpenRoom();
       t.Find<NotEnoughMoneyScreen>("NotEnoughMoneyScreen")->Show();
     },
     "room hub money", "room hub"},
    {"AFadeSwallowsBack",
     [](BackStack& t) {
       t.Start();
       t.OpenSettingsFromHud();
       t.Find<FadeScreen>("FadeInScreen")->Show();
       t.Frames(60);
     },
     "hub settings fade", "hub settings fade"},
};

INSTANTIATE_TEST_SUITE_P(Screens, BackStack, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// What the rows do not show: the dialog's own outcome runs, as its button's would.
using BackOutcome = test::MainSceneFixture;

TEST_F(BackOutcome, BackOnADialogDoesWhatItsOwnButtonDoes) {
  int ok = 0, bought = 0;
  Find<InfoScreen>("InfoScreen")->Show("t", "d", "ok", [&ok] { ++ok; });
  Back();
  EXPECT_EQ(ok, 1) << "an information dialog closes as OK and tells its caller";
  Find<ConfirmScreenPurchase>("ConfirmScreenPurchase")
      ->Show("t", "d", Money{Money::Type::Cash, 10}, [&bought] { ++bought; });
  Back();
  EXPECT_EQ(bought, 0) << "a question closes as No";
  // On the title, back asks; yes quits.
  Back();
  ASSERT_TRUE(Visible("ConfirmScreen"));
  Tap("ConfirmScreen", "Panel/Yes");
  EXPECT_EQ(device.quitRequests, 1);
}

}  // namespace
