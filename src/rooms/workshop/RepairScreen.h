#pragma once
// The workshop's view of one part group (body, chassis or engine). The player taps a part on
// the car to take it off (the controller decides, and may start bolt mode); drags the cards of
// the group's parts in the warehouse onto the car (put it on), the repair area (repair for
// money and time) or the recycle area (sell for scrap); drags owned tools onto the car;
// switches the group with three tabs, the status colouring on and off (each part in its
// condition's colour, with a badge of its percentage and shape-coded icon), starts the engine
// in the engine group, opens the catalogue and goes back to the whole car. After the day's end
// nothing can be worked on until the next day (except on the first day).
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "rooms/ui/UiScreen.h"
#include "rules/cars/CarPartInfoWorkshop.h"
#include "rules/core/ToolInfo.h"

namespace engine {
class Node;
}  // namespace engine
class Touhpad;
class InfoScreen;
class ConfirmScreen;
class ConfirmScreenPurchase;
class ToggleView;
class RepairScreenParts;
class RepairScreenTools;
class WorkshopAssemblyView;
class WorkshopController;
class CarPartObject;
class Car;
class PartBadges;

class RepairScreen : public UiScreen {
 public:
  Touhpad* touhpad = nullptr;
  engine::Rect* carArea = nullptr;
  engine::Rect* repairArea = nullptr;
  engine::Rect* recycleArea = nullptr;
  // Shown over the car while a card is held: where to drop it.
  engine::Node* carAreaHint = nullptr;
  RepairScreenParts* parts = nullptr;
  RepairScreenTools* tools = nullptr;
  InfoScreen* infoScreen = nullptr;
  ConfirmScreen* confirmScreen = nullptr;
  ConfirmScreenPurchase* confirmScreenPurchase = nullptr;
  WorkshopAssemblyView* assembly = nullptr;
  std::vector<ToggleView*> toggles;
  engine::Button* ignitionButton = nullptr;
  // The status switch's on mark.
  engine::Node* statusOn = nullptr;
  PartBadges* badges = nullptr;

  void Init(WorkshopController* controller);
  void Setup();
  void Show();
  void Hide();
  // What "back" does while the screen shows: the whole car again.
  void Back() { CarClicked(); }

  // --- buttons ---
  void ButtonClicked(int32_t index);
  void CarClicked();
  void CatalogueClicked();
  void StatusClicked(bool arg);
  void StatusToggle() { StatusClicked(!status_); }
  void Ignition(bool arg);
  void PartsModeClicked();
  void KitsModeClicked();
  // --- from the cards ---
  void DragPart(const CarPartInfoWorkshop& partInfo);
  void DropPart(const CarPartInfoWorkshop& partInfo, glm::vec2 point);
  void DropTool(const ToolInfo& tool, glm::vec2 point);
  // --- from the controller ---
  void PartsUpdated();
  void ToolsUpdated();
  // --- the touch area ---
  void PartTap(const glm::vec2& point);

  std::vector<CarPartInfoWorkshop> Parts();
  std::vector<ToolInfo> Tools();
  WorkshopController* Controller() const { return controller_; }
  bool StatusOn() const { return status_; }
  bool DropAreasShown() const;

  static bool InBounds(const engine::Rect* area, const glm::vec2& point);
  static CarPartObject* FindCarPartRecursively(engine::Node* node);

 private:
  void UpdateButtons();
  void UpdateParts();
  void UpdateKits();
  void UpdateAssembly();
  void ShowDropAreas(bool arg);
  bool DayEnded();
  Car* GetCar() const;

  WorkshopController* controller_ = nullptr;
  bool status_ = false;
  // The status colouring was on before a card was picked up (it shows while a card is held).
  bool statusBeforeDrag_ = false;
  bool holding_ = false;
};
