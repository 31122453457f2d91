// The shared dialogs: a dimmed background, a rounded panel with a title band, the text, and
// large buttons along the bottom.
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Group.h"
#include "rooms/ui/CarRepairScreen.h"
#include "rooms/ui/CarUnlockedScreen.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/FadeScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/SaveNotice.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;

namespace {

// Default dialog size, in canvas units; the dialogs below that pass their own size mostly derive
// it from this one, so changing it resizes them too.
constexpr glm::vec2 kPanel{1100, 640};
// The height also fixes how much room the text and the rows keep free at the bottom of a panel, so
// a taller button moves them up with it.
constexpr glm::vec2 kButton{380, 116};
constexpr float kTitleBand = 132;

// Plain pointers to the parts of a dialog that its builder still has to hand to a screen
// component; the nodes themselves belong to the scene.
struct DialogFrame {
  engine::Canvas* canvas;
  engine::Node* panel;
  engine::Label* title;
  engine::Label* descr;
};

// Builds what the dialogs have in common and leaves title and text empty. The component, the
// buttons and the back handler are up to the caller.
DialogFrame MakeFrame(engine::Scene& scene, const std::string& name, int order,
                      glm::vec2 size = kPanel) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, name, order);
  Dim(canvas->GetNode());
  engine::Node* panel = DialogPanel(canvas->GetNode(), size, theme.panel);
  engine::Node* band = TitleBand(panel, kTitleBand);
  engine::Label* title = Text(Fill(band, "Title", theme.padding), "", theme.fontTitle, theme.text);
  title->bold = true;
  title->wrap = false;
  engine::Node* descrNode = panel->CreateChild("Descr");
  auto* rect = descrNode->AddComponent<engine::Rect>();
  rect->Stretch(2 * theme.padding);
  // The text area ends one padding below the title band. Its lower edge is set to 116 + 2
  // paddings, while the button's top is at 116 + 1.5 paddings, so half a padding stays between
  // them.
  rect->offsetMax.y = -(kTitleBand + theme.padding);
  rect->offsetMin.y = kButton.y + 2 * theme.padding;
  engine::Label* descr = Text(descrNode, "", theme.fontLarge, theme.text);
  descr->vAlign = engine::VAlign::Top;
  return {canvas, panel, title, descr};
}

// x is measured from the middle of the panel to the middle of the button, because anchor and pivot
// are both at the bottom centre.
engine::Node* ButtonSlot(engine::Node* panel, const std::string& name, float x) {
  const engine::Theme& theme = Theme();
  return Place(panel, name, {0.5f, 0}, {x, theme.padding * 1.5f}, kButton, {0.5f, 0});
}

// The row above the buttons that carries prices or results.
engine::Node* Row(engine::Node* panel, const std::string& name, float fromBottom, float width) {
  return Place(panel, name, {0.5f, 0}, {0, fromBottom}, {width, 80}, {0.5f, 0});
}

// T needs the canvas, titleLabel, descrLabel and okLabel fields and OkButtonClicked(). MakeButton
// fills okLabel through the pointer; its caption starts empty.
template <class T>
T* MakeInfo(engine::Scene& scene, const std::string& name, int order, glm::vec2 size = kPanel) {
  DialogFrame frame = MakeFrame(scene, name, order, size);
  auto* info = frame.canvas->GetNode()->AddComponent<T>();
  info->canvas = frame.canvas;
  info->titleLabel = frame.title;
  info->descrLabel = frame.descr;
  MakeButton(
      ButtonSlot(frame.panel, "Ok", 0), "", Theme().buttonNormal,
      [info] { info->OkButtonClicked(); }, &info->okLabel);
  // Back takes the same path as the OK button, so whatever a screen does on OK also happens when
  // it is dismissed this way.
  engine::BackHandler::Add(frame.canvas, [info] { info->OkButtonClicked(); });
  return info;
}

// Like MakeInfo, but with two buttons; T also needs yesLabel, noLabel, OkClicked() and Hide().
template <class T>
T* MakeConfirm(engine::Scene& scene, const std::string& name, int order) {
  DialogFrame frame = MakeFrame(scene, name, order);
  auto* confirm = frame.canvas->GetNode()->AddComponent<T>();
  confirm->canvas = frame.canvas;
  confirm->titleLabel = frame.title;
  confirm->descrLabel = frame.descr;
  // Half a button plus two spacings puts the inner edges two spacings either side of the centre, a
  // gap of four. Both buttons take 760 + 4 spacings of the panel's 1100 width.
  const float x = kButton.x / 2 + Theme().spacing * 2;
  MakeButton(
      ButtonSlot(frame.panel, "Yes", -x), "", Theme().buttonNormal,
      [confirm] { confirm->OkClicked(); }, &confirm->yesLabel);
  MakeButton(
      ButtonSlot(frame.panel, "No", x), "", Theme().secondary, [confirm] { confirm->Hide(); },
      &confirm->noLabel);
  // Has to follow MakeButton, which is what sets noLabel.
  confirm->noLabel->color = Theme().text;
  // Back counts as No: it hides the dialog without calling OkClicked().
  engine::BackHandler::Add(frame.canvas, [confirm] { confirm->Hide(); });
  return confirm;
}

// Builds a full-screen black overlay whose group goes from one alpha to the other in 0.4 seconds.
// The image accepts input so that touches land on it and not on the screens below.
FadeScreen* MakeFade(engine::Scene& scene, const std::string& name, float from, float to) {
  engine::Canvas* canvas = MakeCanvas(scene, name, Shell::kFade);
  engine::Image* black = Panel(Fill(canvas->GetNode(), "Black"), {0, 0, 0, 1}, 0);
  black->acceptsInput = true;
  auto* fade = canvas->GetNode()->AddComponent<FadeScreen>();
  fade->canvas = canvas;
  fade->anim = canvas->GetNode()->AddComponent<FadeAnimation>();
  fade->anim->group = canvas->GetNode()->AddComponent<engine::Group>();
  fade->anim->from = from;
  fade->anim->to = to;
  fade->anim->duration = 0.4f;
  // While a fade covers the screen (a faded-in overlay left enabled covers nothing), back
  // closes nothing below it.
  engine::BackHandler::Add(canvas, {}, [fade] { return fade->anim->group->alpha > 0.01f; });
  return fade;
}

}  // namespace

InfoScreen* BuildInfoScreen(engine::Scene& scene, const std::string& name, int order) {
  return MakeInfo<InfoScreen>(scene, name, order);
}

// Has to run before BuildShellSettings, which copies shell.confirmScreen into the settings
// controller; in the other order the controller would keep a null pointer.
void BuildShellDialogs(engine::Scene& scene, Shell& shell) {
  const engine::Theme& theme = Theme();
  shell.infoScreen = MakeInfo<InfoScreen>(scene, "InfoScreen", Shell::kDialogs + 10);
  shell.confirmScreen = MakeConfirm<ConfirmScreen>(scene, "ConfirmScreen", Shell::kDialogs + 20);

  shell.confirmScreenPurchase =
      MakeConfirm<ConfirmScreenPurchase>(scene, "ConfirmScreenPurchase", Shell::kDialogs + 20);
  // The lookups by name here and below rely on the node names given when the frame is built;
  // "Descr" comes from MakeFrame, and the result is used without a null check.
  engine::Node* purchasePanel = shell.confirmScreenPurchase->canvas->GetNode()->Find("Panel");
  shell.confirmScreenPurchase->priceView = MakePrice(
      Row(purchasePanel, "Price", kButton.y + 3 * theme.padding, 300), theme.fontTitle, false);
  // The price row starts at 116 + 3 paddings, only one padding above the text's old lower edge, so
  // the text is lifted by 100 to make room for the 80-high row.
  if (auto* descr = purchasePanel->Find("Descr")->GetComponent<engine::Rect>())
    descr->offsetMin.y += 100;

  {
    // Built by hand rather than with MakeInfo: the title, text and caption are fixed and set right
    // here, and the button calls CloseButtonClicked().
    DialogFrame frame =
        MakeFrame(scene, "NotEnoughMoneyScreen", Shell::kDialogs + 30, {kPanel.x, kPanel.y - 60});
    auto* screen = frame.canvas->GetNode()->AddComponent<NotEnoughMoneyScreen>();
    screen->canvas = frame.canvas;
    frame.title->SetText(Localization::GetText("NotEnoughMoney_title"));
    frame.descr->SetText(Localization::GetText("NotEnoughMoney_descr"));
    MakeButton(ButtonSlot(frame.panel, "Close", 0), LocalizationValues::LabelOk(),
               theme.buttonNormal, [screen] { screen->CloseButtonClicked(); });
    engine::BackHandler::Add(frame.canvas, [screen] { screen->CloseButtonClicked(); });
    shell.notEnoughMoneyScreen = screen;
  }

  shell.carRepairScreen = MakeInfo<CarRepairScreen>(scene, "CarRepairScreen", Shell::kDialogs,
                                                    {kPanel.x, kPanel.y + 40});
  {
    engine::Node* panel = shell.carRepairScreen->canvas->GetNode()->Find("Panel");
    // The row is 980 wide: experience takes 0 to 300, time 330 to 650 and costs 720 to 980, so the
    // three don't touch.
    engine::Node* row = Row(panel, "Results", kButton.y + 3 * theme.padding, kPanel.x - 120);
    engine::Node* exp = Place(row, "Exp", {0, 0.5f}, {0, 0}, {300, 80}, {0, 0.5f});
    shell.carRepairScreen->expLabel = Text(exp, "", theme.fontLarge, theme.accent);
    shell.carRepairScreen->expLabel->bold = true;
    engine::Node* time = Place(row, "Time", {0.5f, 0.5f}, {0, 0}, {320, 80});
    shell.carRepairScreen->timeLabel = Text(time, "", theme.fontLarge, theme.text);
    shell.carRepairScreen->costs = MakePrice(
        Place(row, "Costs", {1, 0.5f}, {0, 0}, {260, 80}, {1, 0.5f}), theme.fontLarge, false);
    if (auto* descr = panel->Find("Descr")->GetComponent<engine::Rect>()) descr->offsetMin.y += 100;
  }
  shell.carUnlockedScreen =
      MakeInfo<CarUnlockedScreen>(scene, "CarUnlockedScreen", Shell::kDialogs, {1200, 900});
  {
    // A picture of the car over a short text; whoever draws the car sets the picture.
    engine::Node* panel = shell.carUnlockedScreen->canvas->GetNode()->Find("Panel");
    // Height of the strip of text between the button and the picture. With a 900-high panel the
    // picture gets 900 - 132 - 116 - 130, less 3 paddings, which is 522 - 3 paddings.
    constexpr float kDescr = 130;
    engine::Node* picture = panel->CreateChild("Picture");
    auto* rect = picture->AddComponent<engine::Rect>();
    rect->Stretch(2 * theme.padding);
    rect->offsetMax.y = -(kTitleBand + theme.padding);
    rect->offsetMin.y = kButton.y + 2 * theme.padding + kDescr;
    auto* image = picture->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->cornerRadius = theme.cornerRadius;
    // Starts inactive, so nothing is drawn before there is a picture; the node has to be activated
    // as well as given one.
    picture->SetActive(false);
    if (auto* descr = panel->Find("Descr")->GetComponent<engine::Rect>()) {
      // With the top anchor moved to the panel's bottom, offsetMax.y counts up from there. The
      // text then spans 116 + 2 paddings to 246 + 2 paddings, right up to the picture's lower
      // edge.
      descr->anchorMax.y = 0;
      descr->offsetMax.y = kButton.y + 2 * theme.padding + kDescr;
    }
  }
  shell.levelupScreen = MakeInfo<LevelupScreen>(scene, "LevelupScreen", Shell::kDialogs);
  {
    engine::Node* panel = shell.levelupScreen->canvas->GetNode()->Find("Panel");
    // Cash (300) at the left end and premium (260) at the right leave 60 free in the middle of the
    // 620.
    engine::Node* row = Row(panel, "Rewards", kButton.y + 3 * theme.padding, 620);
    shell.levelupScreen->cashView = MakePrice(
        Place(row, "Cash", {0, 0.5f}, {0, 0}, {300, 80}, {0, 0.5f}), theme.fontTitle, false);
    shell.levelupScreen->premiumView = MakePrice(
        Place(row, "Premium", {1, 0.5f}, {0, 0}, {260, 80}, {1, 0.5f}), theme.fontTitle, false);
    if (auto* descr = panel->Find("Descr")->GetComponent<engine::Rect>()) descr->offsetMin.y += 100;
  }

  // Order 140 puts it above the other dialogs, which run from 100 to 130, and still below the
  // fades at 200. Its own InfoScreen keeps the message from overwriting one in shell.infoScreen.
  shell.saveFailedScreen = MakeInfo<InfoScreen>(scene, "SaveFailedScreen", Shell::kDialogs + 40);
  shell.saveNotice = shell.saveFailedScreen->canvas->GetNode()->AddComponent<SaveNotice>();
  shell.saveNotice->screen = shell.saveFailedScreen;

  // In: the black comes up over the room; out: it clears away.
  shell.fadeInScreen = MakeFade(scene, "FadeInScreen", 0, 1);
  shell.fadeOutScreen = MakeFade(scene, "FadeOutScreen", 1, 0);
}
