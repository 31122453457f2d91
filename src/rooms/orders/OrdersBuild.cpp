// The orders' build: the two controllers wired to the workshop and the shell, the badges on
// the workshop's buttons, the job's countdown bar on the workshop's screens and the bonus
// button. The dialogs are built in OrdersDialogsBuild.cpp, the guide in TutorialBuild.cpp.
#include "rooms/orders/OrdersBuild.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "rooms/orders/JobController.h"
#include "rooms/orders/JobInfoScreen.h"
#include "rooms/orders/JobProgressView.h"
#include "rooms/orders/MissionController.h"
#include "rooms/orders/MoneyBonusButton.h"
#include "rooms/orders/NotificationDayEnd.h"
#include "rooms/orders/NotificationMission.h"
#include "rooms/orders/NotificationRepair.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rooms/workshop/BoltsScreen.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopScreen.h"

using namespace shell_widgets;

namespace {

// A round badge at the top-left corner of a button, with one bold sign: inside the button's
// height (so a button close above it keeps it clear) and standing out a little on the left,
// where the workshop's buttons face the room.
engine::Node* Badge(engine::Node* button, const std::string& name, const std::string& sign,
                    const engine::Color& color) {
  const engine::Theme& theme = Theme();
  engine::Node* badge = Place(button, name, {0, 1}, {10, -6}, {56, 56}, {0.5f, 1});
  Panel(badge, color, 30);
  engine::Label* label = Text(Fill(badge, "Sign", 4), sign, theme.fontNormal, theme.textDark);
  label->bold = true;
  label->wrap = false;
  badge->SetActive(false);
  return badge;
}

// The job's countdown: a track with a fill, on a group whose opacity shows or hides it.
JobProgressView* ProgressBar(engine::Node* canvas, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 pivot, std::vector<TutorialScreenType> screens) {
  const engine::Theme& theme = Theme();
  engine::Node* bar = Place(canvas, "JobProgress", anchor, position, {560, 56}, pivot);
  Panel(bar, theme.panel, 28);
  auto* view = bar->AddComponent<JobProgressView>();
  view->canvasGroup = bar->AddComponent<engine::Group>();
  view->canvasGroup->blocksInput = false;
  view->canvasGroup->alpha = 0;
  engine::Node* clock = Place(bar, "Icon", {0, 0.5f}, {10, 0}, {40, 40}, {0, 0.5f});
  clock->AddComponent<engine::Image>()->picture = ui_icons::Ring();
  engine::Node* track = Inside(bar, "Track", 62, 14, 16, 14);
  Panel(track, theme.sliderTrack, 14);
  engine::Image* fill = Panel(Fill(track, "Fill"), theme.sliderFill, 14);
  fill->fill = engine::Image::Fill::Horizontal;
  view->progress = fill;
  view->screenTypes = std::move(screens);
  return view;
}

void BuildBadges(WorkshopScreen* screen, Orders& orders) {
  const engine::Theme& theme = Theme();
  if (screen->taskButton) {
    engine::Node* node = screen->taskButton->GetNode();
    auto* badges = node->AddComponent<NotificationMission>();
    badges->notification = Badge(node, "Notification", "!", theme.accent);
    badges->question = Badge(node, "Question", "?", theme.gain);
    orders.notificationMission = badges;
  }
  if (engine::Node* repair = screen->canvas->GetNode()->FindDescendant("RepairButton")) {
    auto* badge = repair->AddComponent<NotificationRepair>();
    badge->badge = Badge(repair, "NewCar", "!", theme.text);
    orders.notificationRepair = badge;
  }
  if (screen->waitButton) {
    engine::Node* node = screen->waitButton->GetNode();
    auto* badge = node->AddComponent<NotificationDayEnd>();
    badge->badge = Badge(node, "DayOver", "!", theme.danger);
    orders.notificationDayEnd = badge;
  }
}

// The bonus money for a video: a green button with the video sign and the sum.
MoneyBonusButton* BuildMoneyBonus(WorkshopScreen* screen) {
  const engine::Theme& theme = Theme();
  engine::Node* root = screen->canvas->GetNode();
  // In the safe area with the repair button it stands over.
  engine::Node* safe = root->Find("Safe");
  engine::Node* holder = Fill(safe ? safe : root, "MoneyBonus");
  auto* bonus = holder->AddComponent<MoneyBonusButton>();
  bonus->targetScreen = TutorialScreenType::Workshop;
  // Over the repair button (150 high at the margin), in the middle, where the columns of
  // buttons leave room on every screen.
  engine::Node* node = Place(holder, "MoneyBonusButton", {0.5f, 0},
                             {0, theme.margin + 150 + theme.spacing}, {330, 110}, {0.5f, 0});
  MakeButton(node, "", theme.success, [bonus] { bonus->ButtonClicked(); });
  node->GetComponent<engine::Image>()->cornerRadius = 55;
  engine::Node* icon = Place(node, "Video", {0, 0.5f}, {18, 0}, {72, 72}, {0, 0.5f});
  icon->AddComponent<engine::Image>()->picture = ui_icons::Video();
  bonus->bonusMoneyView =
      MakePrice(Inside(node, "Amount", 104, 16, 12, 16), theme.fontLarge, false);
  bonus->bonusMoneyView->sign = true;
  bonus->bonusMoneyView->amount->color = theme.textDark;
  bonus->bonusMoneyView->amount->minFontSize = theme.minFontSize;
  bonus->button = node;
  node->SetActive(false);
  return bonus;
}

}  // namespace

Orders BuildOrders(engine::Scene& scene, const Shell& shell, WorkshopController* workshop,
                   CarRenderer* carRenderer) {
  Orders orders;
  BuildOrderDialogs(scene, shell, carRenderer, orders);
  engine::Node* root = scene.CreateNode("Orders");

  auto* missions = root->CreateChild("MissionController")->AddComponent<MissionController>();
  missions->infoScreen = shell.infoScreen;
  missions->missionInfoScreen = orders.missionInfoScreen;
  missions->carRenderer = carRenderer;
  orders.missionController = missions;

  auto* jobs = root->CreateChild("JobController")->AddComponent<JobController>();
  jobs->infoScreen = shell.infoScreen;
  jobs->jobScreen = orders.jobInfoScreen;
  jobs->jobResultScreen = orders.jobResultScreen;
  orders.jobController = jobs;

  if (workshop) {
    workshop->missionController = missions;
    workshop->jobController = jobs;
    if (WorkshopScreen* screen = workshop->workshopScreen; screen && screen->canvas) {
      BuildBadges(screen, orders);
      orders.moneyBonusButton = BuildMoneyBonus(screen);
      // Over the repair button (150 high at the margin) and the bonus button (110) in the
      // whole car.
      const engine::Theme& theme = Theme();
      engine::Node* safe = screen->canvas->GetNode()->Find("Safe");
      orders.jobProgressViews.push_back(
          ProgressBar(safe ? safe : screen->canvas->GetNode(), {0.5f, 0},
                      {0, theme.margin + 150 + 110 + 2 * theme.spacing}, {0.5f, 0},
                      {TutorialScreenType::Workshop}));
    }
    // Under the group tabs (92 high, 160 from the top) in the part views, under the banner
    // (120 high, 170 from the top) in bolt mode.
    if (RepairScreen* repair = workshop->repairScreen; repair && repair->canvas)
      orders.jobProgressViews.push_back(ProgressBar(repair->canvas->GetNode(), {0.5f, 1},
                                                    {0, -(160 + 92 + 16)}, {0.5f, 1},
                                                    {TutorialScreenType::WorkshopParts}));
    if (BoltsScreen* bolts = workshop->boltsScreen; bolts && bolts->canvas)
      orders.jobProgressViews.push_back(ProgressBar(bolts->canvas->GetNode(), {0.5f, 1},
                                                    {0, -(170 + 120 + 16)}, {0.5f, 1},
                                                    {TutorialScreenType::WorkshopBolts}));
  }
  BuildTutorial(scene, shell, workshop, orders);
  return orders;
}
