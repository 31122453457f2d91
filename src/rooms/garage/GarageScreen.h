#pragma once
// The garage's screen: the way back to the map, the selected lot's number and how many cars
// are parked of how many lots, the previous and next lot, the car card, the engine, photo mode
// and the upgrade, and a full-screen touch area that turns the camera and opens a door or the
// hood when one is tapped. The buttons that need a car are off on an empty lot, where a note
// says why.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"

namespace engine {
class Node;
}
class GarageController;
class PhotoMode;
class ScreenLabel;
class Touhpad;

class GarageScreen : public UiScreen {
 public:
  Touhpad* touhpad = nullptr;
  ScreenLabel* screenLabel = nullptr;
  engine::Label* slotsLabel = nullptr;
  engine::Label* lotLabel = nullptr;
  // Why the lot shows no car (an empty lot, a car whose model is missing).
  engine::Label* noteLabel = nullptr;
  engine::Button* prevButton = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Button* upgradeButton = nullptr;
  engine::Button* ignitionButton = nullptr;
  engine::Button* photoButton = nullptr;
  // The buttons that need a car: the car card, the engine.
  std::vector<engine::Button*> actionButtons;
  PhotoMode* photoMode = nullptr;

  void Init(GarageController* controller);
  void Show();
  void Hide();
  void UpdateViews();

  void BackClicked();
  void PrevClicked();
  void NextClicked();
  void InfoClicked();
  void UpgradeClicked();
  void Ignition(bool on);
  void PhotoClicked();
  void SceneTap(const glm::vec2& point);

 private:
  GarageController* controller_ = nullptr;
};
