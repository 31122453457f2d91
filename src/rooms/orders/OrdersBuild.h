#pragma once
// Builds the orders and the tutorial guide into a scene that has the shell and the workshop:
// the mission and job controllers (set as the workshop's order rule sets, so call this before
// the workshop's Init) with their dialogs, the tutorial guide with its message, hint and
// pointer screens and its page in the settings, the task button's and the repair button's
// badges, the day's-end badge, the job's countdown bar and the bonus-money button.
#include <vector>

#include "rooms/ui/Shell.h"

namespace engine {
class Scene;
}
class WorkshopController;
class CarRenderer;
class MissionController;
class MissionInfoScreen;
class JobController;
class JobInfoScreen;
class JobResultScreen;
class JobProgressView;
class TutorialController;
class TutorialScreen;
class TutorialPointerScreen;
class TutorialHintsView;
class InfoScreen;
class NotificationMission;
class NotificationRepair;
class NotificationDayEnd;
class MoneyBonusButton;

struct Orders {
  // Drawing order: the order dialogs with the other business dialogs; the guide over the
  // rooms, the HUD, the settings and the day's summary but under every dialog, so a dialog
  // that opens (the level-up after an order) is read first and the guide goes on after it.
  static constexpr int kDialogs = Shell::kDialogs + 5;
  static constexpr int kTutorialInfo = 96;
  static constexpr int kTutorialHint = 97;
  static constexpr int kTutorialPointer = 98;

  MissionController* missionController = nullptr;
  MissionInfoScreen* missionInfoScreen = nullptr;
  JobController* jobController = nullptr;
  JobInfoScreen* jobInfoScreen = nullptr;
  JobResultScreen* jobResultScreen = nullptr;
  std::vector<JobProgressView*> jobProgressViews;
  TutorialController* tutorialController = nullptr;
  TutorialScreen* tutorialScreen = nullptr;
  TutorialPointerScreen* tutorialPointerScreen = nullptr;
  InfoScreen* tutorialInfoScreen = nullptr;
  TutorialHintsView* hintsView = nullptr;
  NotificationMission* notificationMission = nullptr;
  NotificationRepair* notificationRepair = nullptr;
  NotificationDayEnd* notificationDayEnd = nullptr;
  MoneyBonusButton* moneyBonusButton = nullptr;
};

// `carRenderer` draws the order's car in its dialog (none: no picture).
Orders BuildOrders(engine::Scene& scene, const Shell& shell, WorkshopController* workshop,
                   CarRenderer* carRenderer);

// Parts of the build (OrdersDialogsBuild.cpp, TutorialBuild.cpp).
void BuildOrderDialogs(engine::Scene& scene, const Shell& shell, CarRenderer* carRenderer,
                       Orders& orders);
void BuildTutorial(engine::Scene& scene, const Shell& shell, WorkshopController* workshop,
                   Orders& orders);
