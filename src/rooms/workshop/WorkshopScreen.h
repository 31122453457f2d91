#pragma once
// The workshop's screen in the whole-car view: the room's buttons (map, warehouse, upgrade,
// repair, paint shop, tuning, car card, orders, end of day, diagnosis, tool store), the room title,
// and a full-screen touch area for turning the camera and tapping the car or the radio. Which
// buttons react follows the workshop's state (a mission, a job, an own car, or no car); a button of
// a feature the player has not reached, or one not in the game yet, shows a lock and explains
// itself when tapped.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "rooms/ui/UiScreen.h"
#include "rules/progression/IExperienceListener.h"
#include "rules/records/Subscription.h"

namespace engine {
class Node;
}  // namespace engine
class ButtonColumn;
class Touhpad;
class ScreenLabel;
class InfoScreen;
class WorkshopController;

class WorkshopScreen : public UiScreen, public IExperienceListener {
 public:
  // The screen's input: while it does not react, no button and no touch of this screen does.
  engine::Group* raycaster = nullptr;
  Touhpad* touhpad = nullptr;
  ScreenLabel* screenLabel = nullptr;
  InfoScreen* infoScreen = nullptr;
  std::vector<engine::Button*> allButtons;
  std::vector<engine::Button*> missionButtons;
  std::vector<engine::Button*> jobButtons;
  std::vector<engine::Button*> warehouseButtons;
  std::vector<engine::Button*> noCarButtons;
  engine::Button* upgradeButton = nullptr;
  // The buttons by what they open, for their lock marks.
  engine::Button* mapButton = nullptr;
  engine::Button* warehouseButton = nullptr;
  engine::Button* paintshopButton = nullptr;
  engine::Button* tuningButton = nullptr;
  engine::Button* infoButton = nullptr;
  engine::Button* taskButton = nullptr;
  engine::Button* waitButton = nullptr;
  engine::Button* diagnosisButton = nullptr;
  engine::Button* storeButton = nullptr;
  // The side columns (their More groups close when the screen hides).
  std::vector<ButtonColumn*> columns;

  void Init(WorkshopController* controller);
  void Show();
  void Hide();
  void ShowTitle();
  void UpdateViews();
  void RoomChanged();
  // The completion spin turns the input off and on again.
  void SetInput(bool on);
  bool InputOn() const { return !raycaster || raycaster->interactable; }
  // What "back" does while the workshop shows (the title, until the back stack decides).
  void Back();

  void MapClicked();
  void WarehouseClicked();
  void UpgradeClicked();
  void RepairClicked();
  void PaintshopClicked();
  void TuningClicked();
  void InfoClicked();
  void MissionClicked();
  void WaitTimeClicked();
  void DiagnosisClicked();
  void StoreClicked();

  void SceneTap(const glm::vec2& point);

  // A new level may open a locked feature: the lock marks follow at once.
  void OnChanged(int32_t level, int32_t exp, float rate) override;

 protected:
  void OnDestroy() override;

 private:
  void UpdateLocks();
  static void SetLock(engine::Button* button, bool locked);

  WorkshopController* controller_ = nullptr;
  Subscription experience_;
  int32_t level_ = -1;
};
