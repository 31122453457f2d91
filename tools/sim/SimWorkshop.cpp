/*
 * Operates a WorkshopController in a headless scene by making the calls a player's taps would
 * cause. The constructor loads the scene, which runs Build; after that Detach, Attach, Repair and
 * Recycle switch to the part's group, let play time pass through Spend, call the controller and,
 * apart from Recycle, judge success from the state it leaves behind. Spend drives both the frames
 * and the game clock. Two SimOrder objects, one for missions and one for jobs, tell the workshop
 * when an order's car is done and pay for it.
 */
#include "sim/SimWorkshop.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "rooms/ui/CarRepairScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/workshop/BoltsScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"

namespace {

// Frames of play are this long: the workshop's sequences (the spin) run on them.
constexpr float kFrame = 0.25f;

// A story mission or a client job as the workshop's rule set: the order's parts make the car
// complete, and completion pays the order.
class SimOrder : public IOrderController {
 public:
  SimOrder(bool mission, SimWorkshop::RequiredParts required)
      : mission_(mission), required_(std::move(required)) {}

  void Init(WorkshopController* workshop) override { workshop_ = workshop; }
  void Info() override {}
  void New() override {}
  std::vector<CatalogueItemInfo> GetCatalogueItems() override { return {}; }
  std::vector<CarPartObject*> GetAssemblyParts(const CarTemplate& t, CarPart::Type type) override {
    return workshop_->GetCar() ? workshop_->GetCar()->GetAssemblyParts(t, type)
                               : std::vector<CarPartObject*>{};
  }
  CarAssemblyInfo GetAssemblyInfo(CarPart::Type type) override {
    // Both flags start true and required parts of this type can only clear them, so a group with
    // none counts as done. One attached part with damage left gives assembled true and repaired
    // false. Without a car the default info is returned.
    CarAssemblyInfo info{true, true};
    Car* car = workshop_->GetCar();
    if (!car) return CarAssemblyInfo{};
    for (const std::string& id : required_()) {
      CarPartObject* part = car->GetPart(id);
      if (!part || part->type != type) continue;
      info.assembled = info.assembled && part->Attached();
      // Attached is tested first, so the record is read only for a part that is on the car.
      info.repaired = info.repaired && part->Attached() && part->Data()->damage <= 0;
    }
    return info;
  }
  std::vector<std::string> GetAvailableTemplates() override { return {}; }
  void RepairComplete(std::function<void()> callback) override {
    if (mission_) {
      GameData::MissionFinish(GameData::missions().Mission());
    } else {
      // Holds the car record before JobFinish is called, because its repair time goes into the
      // result.
      const CarDataPtr car = GameData::warehouse().Car();
      const float rate = std::clamp(GameData::JobProgress(), 0.0f, 1.0f);
      GameData::JobFinish(
          JobInfoResult{GameData::jobs().Current(), car ? car->repairTime : 0, rate});
    }
    // The workshop's callback comes after the payment, so it finds the order already settled.
    if (callback) callback();
  }
  bool ModeAvaialble(int32_t) override { return true; }
  bool CanMovePart(const std::string&) override { return true; }
  bool CanRecyclePart(const std::string&) override { return true; }

 private:
  bool mission_;
  SimWorkshop::RequiredParts required_;
  WorkshopController* workshop_ = nullptr;
};

}  // namespace

SimWorkshop::SimWorkshop(engine::Platform platform, RequiredParts requiredParts)
    : platform_(platform), requiredParts_(std::move(requiredParts)) {
  // The rule sets must exist before the scene loads, because Build hands their raw pointers to the
  // controller.
  mission_ = std::make_unique<SimOrder>(true, requiredParts_);
  job_ = std::make_unique<SimOrder>(false, requiredParts_);
  ui_.SetScreen({1920.0f, 1080.0f});
  loop_ = std::make_unique<engine::FrameLoop>(&ui_, &platform_);
  loop_->Scenes().Register(0, "Workshop", [this](engine::Scene& scene) { Build(scene); });
  loop_->Scenes().LoadNow(0);
  Frame(kFrame);
}

SimWorkshop::~SimWorkshop() {
  // Members are destroyed in reverse order, which would delete the two rule sets before the loop
  // and its scene. Dropping the loop first means the controller does not outlive the objects it
  // points to.
  loop_.reset();
}

void SimWorkshop::Build(engine::Scene& scene) {
  ShellOptions options;
  options.loadClips = false;
  shell_ = BuildShell(scene, options);
  WorkshopBuildOptions workshop;
  workshop.loadClips = false;
  workshop_ = BuildWorkshop(scene, shell_, workshop);
  // The controller borrows both rule sets while this class keeps ownership. They are set before
  // Init and Show so that both calls find them in place.
  workshop_->missionController = mission_.get();
  workshop_->jobController = job_.get();
  workshop_->Init(this);
  workshop_->Show();
}

void SimWorkshop::ShowWorkshop() {
  if (workshop_) workshop_->Show();
}

void SimWorkshop::Frame(float dt) {
  loop_->Frame(dt);
}

void SimWorkshop::Spend(float seconds) {
  // Seconds that do not fill a minute are carried over to the next call. Three bolts at 1.5
  // seconds make 4.5: 18 frames run, 4 minutes go onto the clock and 0.5 stays pending.
  pendingSeconds_ += seconds;
  // The workshop's sequences run through the time as well.
  for (float t = 0; t < seconds; t += kFrame)
    Frame(kFrame);
  const auto minutes = static_cast<int32_t>(std::floor(pendingSeconds_));
  if (minutes <= 0) return;
  pendingSeconds_ -= static_cast<float>(minutes);
  handsOnMinutes_ += minutes;
  GameData::PassTime(minutes);
}

int32_t SimWorkshop::TakeHandsOnMinutes() {
  return std::exchange(handsOnMinutes_, 0);
}

CarPartObject* SimWorkshop::Part(const std::string& id) {
  Car* car = workshop_->GetCar();
  return car ? car->GetPart(id) : nullptr;
}

bool SimWorkshop::DialogShown() {
  // A visible info dialog is how a refusal is recognised. It is closed at once so that it does not
  // stay open over the next step.
  if (shell_.infoScreen && shell_.infoScreen->Visible()) {
    shell_.infoScreen->OkButtonClicked();
    return true;
  }
  return false;
}

void SimWorkshop::ToGroup(CarPart::Type type) {
  // The repair view has to be open before a group can be chosen. The part type's number serves as
  // the button index, and the button is left alone when its group is already showing.
  if (workshop_->CurrentView() == WorkshopController::View::Car) workshop_->ShowCarRepair();
  if (workshop_->ViewModeIndex() != static_cast<int32_t>(type))
    workshop_->repairScreen->ButtonClicked(static_cast<int32_t>(type));
}

bool SimWorkshop::Detach(const std::string& id, std::vector<CarPartDataPtr>* alsoTaken) {
  CarPartObject* part = Part(id);
  if (!part || !part->Attached()) return false;
  // What hangs on it comes off first.
  for (const std::string& childId : part->childs) {
    CarPartObject* child = Part(childId);
    if (child && child->Attached()) {
      const CarPartDataPtr childData = child->Data();
      // On a refusal the list still names the parts already off, which lets the caller put them
      // back.
      if (!Detach(childId, alsoTaken)) return false;
      // Added after the inner call, so a grandchild stands before its child; CareerPlayer's
      // PutBack relies on this order.
      if (alsoTaken) alsoTaken->push_back(childData);
    }
  }
  ToGroup(part->type);
  Spend(kFindPartSeconds);
  workshop_->DetachPart(part);
  if (DialogShown()) return false;
  // Without the bolt view there is nothing to unscrew, and the check below decides alone.
  if (workshop_->CurrentView() == WorkshopController::View::Bolts) {
    // Bolt by bolt, then the bolt screen hands over as it does after the last bolt.
    Spend(kBoltSeconds * static_cast<float>(part->BoltsCount()));
    workshop_->boltsScreen->Hide();
    workshop_->BoltsComplete(part, false);
  }
  return !part->Attached();
}

bool SimWorkshop::Attach(const CarPartDataPtr& data) {
  CarPartObject* part = data ? Part(data->id) : nullptr;
  if (!part) return false;
  ToGroup(part->type);
  Spend(kDragCardSeconds);
  workshop_->AttachPart(data);
  if (DialogShown()) return false;
  if (workshop_->CurrentView() == WorkshopController::View::Bolts) {
    Spend(kBoltSeconds * static_cast<float>(part->BoltsCount()));
    workshop_->boltsScreen->Hide();
    workshop_->BoltsComplete(part, true);
  }
  // The completion may pay an order and send its car away (the part object with it).
  const std::string id = data->id;
  FinishCompletion();
  CarPartObject* now = Part(id);
  // No part object means the car has left with its client, which counts as success. Otherwise the
  // part must carry this very record, not just one with the same id.
  return !now || (now->Attached() && now->Data() == data);
}

std::vector<CarPartInfoWorkshop> SimWorkshop::Cards(const CarPartDataPtr& data) {
  std::vector<CarPartInfoWorkshop> cards;
  CarPartObject* part = data ? Part(data->id) : nullptr;
  if (!part) return cards;
  ToGroup(part->type);
  // Matches by record, so two spares with the same id are not mixed up. An empty list means there
  // is no such card or no such part on the car.
  for (const CarPartInfoWorkshop& card : workshop_->GetParts())
    if (card.Data() == data) cards.push_back(card);
  return cards;
}

bool SimWorkshop::Repair(const CarPartDataPtr& data) {
  std::vector<CarPartInfoWorkshop> cards = Cards(data);
  if (cards.empty()) return false;
  const int32_t cash = GameData::warehouse().Cash();
  if (!GameData::warehouse().EnoughMoney(cards.front().RepairPrice())) return false;
  Spend(kDragCardSeconds);
  workshop_->RepairPart(cards.front());
  // Either sign of success is enough: the balance moved, or the record has no damage left.
  return GameData::warehouse().Cash() != cash || data->damage <= 0;
}

void SimWorkshop::Recycle(const CarPartDataPtr& data) {
  std::vector<CarPartInfoWorkshop> cards = Cards(data);
  if (cards.empty()) return;
  Spend(kDragCardSeconds);
  workshop_->RecyclePart(cards.front());
}

void SimWorkshop::FinishCompletion() {
  // Attach calls this every time, so it does nothing unless the last part started the spin.
  if (workshop_->CurrentView() != WorkshopController::View::Spin) return;
  Spend(3.0f);
  // The result dialog's button.
  if (shell_.carRepairScreen && shell_.carRepairScreen->Visible())
    shell_.carRepairScreen->OkButtonClicked();
  // If the dialog did not lead back to the car view, the repair is closed directly, so the next
  // step starts from a known view.
  if (workshop_->CurrentView() != WorkshopController::View::Car) workshop_->RepairFinish();
}

void SimWorkshop::Sell() {
  // The sale is made from the car view, so an open repair view is left first.
  if (workshop_->CurrentView() != WorkshopController::View::Car) workshop_->RepairFinish();
  Spend(kDragCardSeconds);
  workshop_->Sale();
}
