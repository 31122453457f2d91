#pragma once
// The workshop as the simulated player uses it: the game's own workshop (WorkshopController with
// its screens, built into a headless scene as the game builds it) and the calls the screens
// make when a player taps a part, unbolts it, drops a card on the repair or recycle area, puts a
// part back and bolts it on. Hands-on work costs play time, and play time runs the clock as the
// day flow does (one game minute per second of play). While a story mission or a client job
// runs, the workshop is governed by a rule set that asks for the order's parts and pays the
// order when the car is complete.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/frame/FrameLoop.h"
#include "engine/ui/UiSystem.h"
#include "rooms/services/IGameController.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/WorkshopPeers.h"
#include "rules/cars/CarPartInfoWorkshop.h"
#include "rules/records/CarData.h"

class WorkshopController;
class CarPartObject;

class SimWorkshop : public IGameController {
 public:
  // Seconds of play a player spends on each step.
  static constexpr float kFindPartSeconds = 2.0f;
  static constexpr float kBoltSeconds = 1.5f;
  static constexpr float kDragCardSeconds = 2.0f;

  // The part ids the car in the workshop must carry undamaged (the order's or the variant's).
  using RequiredParts = std::function<std::vector<std::string>()>;

  SimWorkshop(engine::Platform platform, RequiredParts requiredParts);
  ~SimWorkshop() override;
  SimWorkshop(const SimWorkshop&) = delete;
  SimWorkshop& operator=(const SimWorkshop&) = delete;

  WorkshopController& Workshop() { return *workshop_; }
  // The workshop's 3D part of that id on the current car, or null.
  CarPartObject* Part(const std::string& id);

  // Takes the part off, first every part mounted on it (they are returned, outermost last, to
  // be put back); false when the workshop refused.
  bool Detach(const std::string& id, std::vector<CarPartDataPtr>* alsoTaken = nullptr);
  // Puts the stored record on the car, bolting it on; false when refused.
  bool Attach(const CarPartDataPtr& data);
  // The repair screen's repair (after its dialog's yes); false without the money.
  bool Repair(const CarPartDataPtr& data);
  void Recycle(const CarPartDataPtr& data);
  // The card of a stored record as the repair screen builds it.
  std::vector<CarPartInfoWorkshop> Cards(const CarPartDataPtr& data);
  // When the last attach completed the car: the spin, the result dialog, its OK.
  void FinishCompletion();
  // The sale dialog's plain sale.
  void Sell();

  // Play time passes; whole minutes go onto the clock.
  void Spend(float seconds);
  // Minutes booked from hands-on work since the last call.
  int32_t TakeHandsOnMinutes();

  // IGameController: the simulated player stays in the workshop.
  bool HasRoom(GameRoom room) const override { return room == GameRoom::Workshop; }
  void ShowMap() override {}
  void ShowWorkshop() override;
  void ShowGarage() override {}
  void ShowPaintshop() override {}
  void ShowMuseum() override {}
  void ShowWarehouse() override {}

 private:
  void Build(engine::Scene& scene);
  void ToGroup(CarPart::Type type);
  // A dialog the workshop opened (a refusal) is read and closed.
  bool DialogShown();
  void Frame(float dt);

  engine::Platform platform_;
  RequiredParts requiredParts_;
  engine::UiSystem ui_;
  std::unique_ptr<engine::FrameLoop> loop_;
  Shell shell_;
  WorkshopController* workshop_ = nullptr;
  std::unique_ptr<IOrderController> mission_;
  std::unique_ptr<IOrderController> job_;
  float pendingSeconds_ = 0;
  int32_t handsOnMinutes_ = 0;
};
