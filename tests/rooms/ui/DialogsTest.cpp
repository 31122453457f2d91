// The shared dialogs driven as a player does: shown by a caller, closed through their buttons.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "rooms/ui/ConfirmScreen.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/UiFixture.h"
#include "rules/text/LocalizationValues.h"

namespace {

// Each test wires a dialog by hand on a hidden canvas, runs a frame, calls Show and then calls the
// dialog's own handlers directly, with no taps. The Make helpers fill in the public pointers that
// a built screen would have, and the tests read the results back through those labels, views and
// visibility. The scene and the audio mixer come from the fixture, so sounds are checked by
// counting what the mixer is playing. The price view is tested alone as well as inside the
// purchase and level-up screens.
class DialogsTest : public test::UiFixture {
 protected:
  InfoScreen* MakeInfo() {
    engine::Canvas* canvas = HiddenCanvas("Info");
    auto* info = canvas->GetNode()->AddComponent<InfoScreen>();
    info->canvas = canvas;
    info->titleLabel = AddLabel(canvas->GetNode(), "Title");
    info->descrLabel = AddLabel(canvas->GetNode(), "Descr");
    info->okLabel = AddLabel(canvas->GetNode(), "Ok");
    return info;
  }
  // T needs the canvas, title, description, yes and no members, which both confirm screens have.
  // Anything further, such as the purchase screen's price view, is left for the test to set.
  template <class T>
  T* MakeConfirm() {
    engine::Canvas* canvas = HiddenCanvas("Confirm");
    auto* confirm = canvas->GetNode()->AddComponent<T>();
    confirm->canvas = canvas;
    confirm->titleLabel = AddLabel(canvas->GetNode(), "Title");
    confirm->descrLabel = AddLabel(canvas->GetNode(), "Descr");
    confirm->yesLabel = AddLabel(canvas->GetNode(), "Yes");
    confirm->noLabel = AddLabel(canvas->GetNode(), "No");
    return confirm;
  }
  // Each currency gets its own picture and material object. The pictures are empty because the
  // tests compare pointers only, to see which currency Setup chose.
  PriceView* MakePrice(engine::Node* parent, const std::string& name) {
    engine::Node* node = parent->CreateChild(name);
    auto* price = node->AddComponent<PriceView>();
    price->view = node->CreateChild("Icon")->AddComponent<engine::Image>();
    price->amount = AddLabel(node, "Amount");
    price->cash.icon = std::make_shared<engine::Picture>();
    price->premium.icon = std::make_shared<engine::Picture>();
    price->cash.mat = engine::Material::Create("cash");
    price->premium.mat = engine::Material::Create("premium");
    return price;
  }
};

TEST_F(DialogsTest, InfoScreenShowsTextsAndClosesBeforeItsCallback) {
  AddSoundBox();
  InfoScreen* info = MakeInfo();
  Frame();
  // Starts true, so the check for false below passes only if the callback ran and found the dialog
  // already hidden.
  bool visibleInCallback = true;
  int calls = 0;
  info->Show("Title", "Text", "OK", [&] {
    visibleInCallback = info->Visible();
    ++calls;
  });
  EXPECT_TRUE(info->Visible());
  EXPECT_EQ(info->titleLabel->text, "Title");
  EXPECT_EQ(info->descrLabel->text, "Text");
  EXPECT_EQ(info->okLabel->text, "OK");
  EXPECT_EQ(audio.Mixer().PlayingCount(), 1) << "opening plays the screen-show sound";

  info->OkButtonClicked();
  EXPECT_FALSE(info->Visible());
  EXPECT_FALSE(visibleInCallback);
  EXPECT_EQ(calls, 1);
  // Still the one sound from opening; a sound started by OK would make it 2.
  EXPECT_EQ(audio.Mixer().PlayingCount(), 1) << "OK plays no sound from code";

  // An empty callback: OK only closes.
  info->Show("A", "B", "C", {});
  info->OkButtonClicked();
  EXPECT_FALSE(info->Visible());
  EXPECT_EQ(calls, 1);
}

TEST_F(DialogsTest, CallbackThatReopensTheDialogLeavesItOpenWithTheNewTexts) {
  InfoScreen* info = MakeInfo();
  ConfirmScreen* confirm = MakeConfirm<ConfirmScreen>();
  Frame();
  std::vector<std::string> calls;
  // The first callback replaces itself while it runs; what it captured must stay usable.
  const std::string tag = "first callback";
  // Only tag is captured by value, so it lives inside the closure. It is read after the inner Show
  // has replaced the stored callback, and would be gone by then if the dialog ran its stored copy
  // in place.
  info->Show("1", "", "", [&, tag] {
    info->Show("2", "", "", [&] { calls.push_back("second"); });
    calls.push_back(tag);
  });
  info->OkButtonClicked();
  // Holds only because the dialog hides before it calls back; hiding afterwards would close the
  // one just reopened.
  EXPECT_TRUE(info->Visible());
  EXPECT_EQ(info->titleLabel->text, "2");
  info->OkButtonClicked();
  EXPECT_FALSE(info->Visible());
  EXPECT_EQ(calls, (std::vector<std::string>{"first callback", "second"}));

  int again = 0;
  // The inner lambda's reference is to the test's own counter, not to the outer closure, so it
  // stays valid once that closure is replaced. The first OK only opens Q2; the second one counts.
  confirm->Show("Q1", "", "Yes", "No",
                [&] { confirm->Show("Q2", "", "Yes", "No", [&] { ++again; }); });
  confirm->OkClicked();
  EXPECT_TRUE(confirm->Visible());
  EXPECT_EQ(confirm->titleLabel->text, "Q2");
  confirm->OkClicked();
  EXPECT_FALSE(confirm->Visible());
  EXPECT_EQ(again, 1);
}

TEST_F(DialogsTest, ConfirmNoClosesAndCallsNothingAndAReplacedCallerIsNeverCalled) {
  ConfirmScreen* confirm = MakeConfirm<ConfirmScreen>();
  Frame();
  int first = 0, second = 0;
  confirm->Show("Sell?", "Really?", "Yes", "No", [&] { ++first; });
  EXPECT_EQ(confirm->yesLabel->text, "Yes");
  EXPECT_EQ(confirm->noLabel->text, "No");
  // Hide closes without running the stored callback, unlike OkClicked.
  confirm->Hide();
  EXPECT_FALSE(confirm->Visible());
  EXPECT_EQ(first, 0);

  // Shown again while visible: the earlier caller's callback is dropped.
  confirm->Show("A", "", "Yes", "No", [&] { ++first; });
  confirm->Show("B", "", "Yes", "No", [&] { ++second; });
  confirm->OkClicked();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The callback stays stored: each press of yes calls it once.
  confirm->Show("B", "", "Yes", "No", {});
  confirm->OkClicked();
  // Still 1, because the last Show put an empty callback in place of the counting one.
  EXPECT_EQ(second, 1);
}

TEST_F(DialogsTest, PurchaseConfirmationShowsThePriceAndTheYesNoTexts) {
  auto* purchase = MakeConfirm<ConfirmScreenPurchase>();
  // Must be set before Show, which writes the price through it.
  purchase->priceView = MakePrice(purchase->GetNode(), "Price");
  Frame();
  bool bought = false;
  purchase->Show("Buy the hood?", "It fits your car.", Money::Premium(25), [&] { bought = true; });
  EXPECT_TRUE(purchase->Visible());
  // This Show takes no button texts; they come from the localized values. The literal "Yes" below
  // also ties the test to English.
  EXPECT_EQ(purchase->yesLabel->text, LocalizationValues::LabelYes());
  EXPECT_EQ(purchase->noLabel->text, LocalizationValues::LabelNo());
  EXPECT_EQ(purchase->yesLabel->text, "Yes");
  EXPECT_EQ(purchase->priceView->amount->text, "25");
  EXPECT_EQ(purchase->priceView->view->picture, purchase->priceView->premium.icon);
  purchase->OkClicked();
  EXPECT_TRUE(bought);
  EXPECT_FALSE(purchase->Visible());
}

TEST_F(DialogsTest, NotEnoughMoneyPlaysShowAndButtonSounds) {
  SoundBox* box = AddSoundBox();
  engine::Canvas* canvas = HiddenCanvas("NoMoney");
  auto* screen = canvas->GetNode()->AddComponent<NotEnoughMoneyScreen>();
  screen->canvas = canvas;
  Frame();
  box->buttonSound = nullptr;  // only the show sound can play now
  screen->Show();
  EXPECT_TRUE(screen->Visible());
  EXPECT_EQ(audio.Mixer().PlayingCount(), 1);
  box->buttonSound = test::TestClip("button");
  box->screenShowSound = nullptr;  // and now only the button sound
  screen->CloseButtonClicked();
  EXPECT_FALSE(screen->Visible());
  // The show sound is still counted, and with its clip now cleared the second one can only be the
  // button's.
  EXPECT_EQ(audio.Mixer().PlayingCount(), 2);
}

TEST_F(DialogsTest, PriceViewSignsAndCurrencies) {
  PriceView* price = MakePrice(scene->CreateNode("Root"), "Price");
  struct Case {
    bool sign;
    int32_t amount;
    const char* shown;
  };
  // The sign flag adds a plus to positive amounts only: 150 becomes "+150", zero stays bare, and
  // -20 reads the same either way.
  for (const Case& c : {Case{true, 150, "+150"}, Case{true, -20, "-20"}, Case{true, 0, "0"},
                        Case{false, 150, "150"}, Case{false, -20, "-20"}, Case{false, 0, "0"}}) {
    price->sign = c.sign;
    price->Setup(Money::Cash(c.amount));
    EXPECT_EQ(price->amount->text, c.shown) << "sign " << c.sign << " amount " << c.amount;
  }

  // Without colorize the materials stay as they were; with it both take the currency's.
  price->Setup(Money::Premium(3));
  // The icon follows the currency even without colorize; only the materials depend on that flag.
  EXPECT_EQ(price->view->picture, price->premium.icon);
  EXPECT_EQ(price->amount->material, nullptr);
  price->colorize = true;
  price->Setup(Money::Premium(3));
  EXPECT_EQ(price->amount->material, price->premium.mat);
  EXPECT_EQ(price->view->material, price->premium.mat);
  price->Setup(Money::Cash(3));
  EXPECT_EQ(price->view->picture, price->cash.icon);
  // Going back to cash must replace the premium material, not merely fill an empty one.
  EXPECT_EQ(price->amount->material, price->cash.mat);
}

TEST_F(DialogsTest, LevelupShowsThePremiumRewardOnlyWhenThereIsOne) {
  engine::Canvas* canvas = HiddenCanvas("Levelup");
  auto* levelup = canvas->GetNode()->AddComponent<LevelupScreen>();
  levelup->canvas = canvas;
  levelup->titleLabel = AddLabel(canvas->GetNode(), "Title");
  levelup->descrLabel = AddLabel(canvas->GetNode(), "Descr");
  levelup->okLabel = AddLabel(canvas->GetNode(), "Ok");
  levelup->cashView = MakePrice(canvas->GetNode(), "Cash");
  levelup->premiumView = MakePrice(canvas->GetNode(), "Premium");
  Frame();

  levelup->Show(4, Money::Cash(500), Money::Premium(0), {});
  EXPECT_EQ(levelup->titleLabel->text, "Level up!");
  // The full stop keeps "level 4." from matching a number such as 40.
  EXPECT_NE(levelup->descrLabel->text.find("level 4."), std::string::npos)
      << levelup->descrLabel->text;
  EXPECT_EQ(levelup->okLabel->text, "Great!");
  EXPECT_EQ(levelup->cashView->amount->text, "500");
  EXPECT_FALSE(levelup->premiumView->GetNode()->ActiveSelf());

  // Shown again on the same screen, so Show has to switch the premium view back on after the zero
  // reward hid it.
  levelup->Show(5, Money::Cash(700), Money::Premium(1), {});
  EXPECT_TRUE(levelup->premiumView->GetNode()->ActiveSelf());
  EXPECT_EQ(levelup->premiumView->amount->text, "1");
}

}  // namespace
