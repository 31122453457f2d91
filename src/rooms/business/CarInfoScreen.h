#pragma once
// The car card: what an owned car is (model, variant, mileage, colour, whether it is finished),
// the state of each part group, what it cost and what has been spent on it, and the ways it can
// leave: to the garage, to the workshop, sold. The owner passes the ways it allows; a way left
// empty has no button. Each button hides the card first, then runs its way.
//
// Entry point: Show(car, moveGarage, moveWorkshop, sellCar), e.g. from the workshop's info
// button: carInfoScreen->Show(car, [this] { MoveCar(); }, {}, [this] { SellCar(); }).
#include <array>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"
#include "rooms/workshop/WorkshopPeers.h"

class PriceView;

class CarInfoScreen : public UiScreen, public ICarInfoScreen {
 public:
  engine::Label* modelLabel = nullptr;
  engine::Label* mileageLabel = nullptr;
  engine::Label* repairedLabel = nullptr;
  engine::Label* templateLabel = nullptr;
  // One per part group, in CarPart::Type order.
  std::array<engine::Label*, 3> conditionLabels{};
  engine::Image* colorView = nullptr;
  PriceView* price = nullptr;
  PriceView* costs = nullptr;
  engine::Button* moveGarageButton = nullptr;
  engine::Button* moveWorkshopButton = nullptr;
  engine::Button* sellButton = nullptr;

  void Show(Car* car, std::function<void()> moveGarage, std::function<void()> moveWorkshop,
            std::function<void()> sellCar) override;
  void Hide();
  void MoveGarageClicked();
  void MoveWorkshopClicked();
  void SellClicked();

 private:
  // Hides the card, then runs `action` (taken out first: it may show this card again).
  void Run(std::function<void()>& action);

  std::function<void()> moveGarage_;
  std::function<void()> moveWorkshop_;
  std::function<void()> sellCar_;
};
