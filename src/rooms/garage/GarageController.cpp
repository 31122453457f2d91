// The garage controller's lots and cars: opening and closing the room, laying the parked
// records out on the lots, building their cars, and browsing from lot to lot.
#include "rooms/garage/GarageController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "rooms/garage/GarageLot.h"
#include "rooms/garage/GarageRoom.h"
#include "rooms/garage/GarageScreen.h"
#include "rooms/services/IGameController.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarEuler.h"
#include "rules/cars/CarConfig.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"

// With a room that is built on first opening there are no lots to take yet; Show takes them again
// once the room exists.
void GarageController::Init(IGameController* controller) {
  controller_ = controller;
  TakeLots();
  if (garageScreen) garageScreen->Init(this);
  ShowRoom(false);
}

// Rebuilds the list from the room's children, skipping those without a GarageLot. Child order
// decides the numbering, which starts at 0 and must agree with the indexes of cars, covers_ and
// records_.
void GarageController::TakeLots() {
  lots.clear();
  engine::Node* parent = room ? room->lotsNode : nullptr;
  for (size_t i = 0; parent && i < parent->ChildCount(); ++i)
    if (auto* lot = parent->Child(i)->GetComponent<GarageLot>()) lots.push_back(lot);
  for (size_t i = 0; i < lots.size(); ++i)
    lots[i]->Setup(static_cast<int32_t>(i));
  if (cam) cam->Setup(carMode.layerMask, carMode.clip);
}

void GarageController::Start() {
  // The Active check keeps a second Start from subscribing twice.
  if (GameData::Initialized() && !subscription_.Active())
    subscription_ = GameData::garage().Listen(this);
}

void GarageController::OnDestroy() {
  subscription_.Reset();
}

void GarageController::ShowRoom(bool on) {
  if (room) room->GetNode()->SetActive(on);
  if (cam) cam->Show(on);
}

bool GarageController::Shown() const {
  return room && room->GetNode()->ActiveSelf();
}

// Until the game data is ready, the lots found in the scene stand in for the player's count.
int32_t GarageController::Lots() const {
  return GameData::Initialized() ? GameData::garage().Lots() : static_cast<int32_t>(lots.size());
}

Car* GarageController::GetCar() const {
  return index >= 0 && static_cast<size_t>(index) < cars.size() ? cars[static_cast<size_t>(index)]
                                                                : nullptr;
}

CarDataPtr GarageController::LotRecord(int32_t i) const {
  return i >= 0 && static_cast<size_t>(i) < records_.size() ? records_[static_cast<size_t>(i)]
                                                            : nullptr;
}

// A lot whose car is not built, or cannot be, still gives an info made from its record; on an
// empty lot that record is null.
CarInfo GarageController::GetCarInfo() const {
  if (Car* car = GetCar()) return car->GetCarInfo();
  return CarInfo(LotRecord(index), 0);
}

// Looks for the same record object, not for one with an equal id, so two cars of one model are
// told apart.
bool GarageController::Parked(const CarDataPtr& record) {
  if (!record || !GameData::Initialized()) return false;
  const std::vector<CarDataPtr> parked = GameData::garage().GetCars();
  return std::find(parked.begin(), parked.end(), record) != parked.end();
}

// ---- opening --------------------------------------------------------------------------------

void GarageController::Show() {
  if (!GameData::Initialized()) return;
  if (room == nullptr && buildRoom) {
    buildRoom();
    TakeLots();
  }
  // Lots beyond this total are hidden and missing ones are added: with 5 in the scene, a total of
  // 3 hides two and a total of 8 adds three.
  const int32_t total = Lots();
  // 1. The lots there are; 2. the ones a bigger garage adds.
  for (size_t i = 0; i < lots.size(); ++i)
    lots[i]->Show(static_cast<int32_t>(i) < total);
  while (static_cast<int32_t>(lots.size()) < total && garageLotTemplate)
    AddLot();
  if (room) {
    room->ChangeRoom(GameData::garage().Level());
    // Runs after the missing lots are added, so the new ones get the level's looks too.
    for (GarageLot* lot : lots)
      room->Decorate(*lot);
  }
  // 3. The end wall behind the last lot.
  if (garageEnd) garageEnd->SetLocalPosition(carOffset * static_cast<float>(total));
  // 4.–5. The parked cars from the first lot on.
  LayOut();
  // 6.–8.
  index = 0;
  ShowRoom(true);
  // The first car is built before the camera is set up, because GetCameraSettings aims at the
  // car's centre and would otherwise fall back to the bare lot.
  EnsureCar(0);
  if (cam) cam->Setup(GetCameraSettings(), true);
  CarChanged();
  if (garageScreen) garageScreen->Show();
}

// Cars outlive the closing of the room, so every engine is stopped here rather than left running
// out of sight.
void GarageController::Close() {
  for (Car* car : cars)
    if (car) car->EngineRun(false);
  ShowRoom(false);
  if (controller_) controller_->ShowMap();
}

// Appends one lot at its number times carOffset: with an offset of 7 along x, lot 3 stands at 21.
// The template must be set; Show checks that before calling.
void GarageController::AddLot() {
  engine::Node* parent = room && room->lotsNode ? room->lotsNode : GetNode();
  const auto n = static_cast<int32_t>(lots.size());
  engine::Node* node = GetScene()->Copy(*garageLotTemplate->GetNode(), parent);
  node->SetName("Lot");
  node->SetLocalPosition(carOffset * static_cast<float>(n));
  node->SetLocalRotation(glm::quat(1, 0, 0, 0));
  node->SetActive(true);
  auto* lot = node->GetComponent<GarageLot>();
  lot->Setup(n);
  lots.push_back(lot);
}

// Gives each lot its record, then matches the cars already built to the new order. It must run
// after lots are added, since cars, covers_ and records_ are all sized to lots here and share its
// indexes.
void GarageController::LayOut() {
  const std::vector<CarDataPtr> stored = GameData::garage().GetCars();
  const size_t total = static_cast<size_t>(std::max(0, Lots()));
  // With 6 stored cars and 4 lots, records 0 to 3 are shown and the last two wait.
  const size_t shown = std::min({lots.size(), total, stored.size()});
  if (stored.size() > total)
    engine::Log::Warning("Garage: " + std::to_string(stored.size()) + " cars are parked in " +
                         std::to_string(total) + " lots; the last " +
                         std::to_string(stored.size() - total) + " wait for a free lot");

  const std::vector<Car*> old = cars;
  const std::vector<engine::Node*> oldCovers = covers_;
  cars.assign(lots.size(), nullptr);
  covers_.assign(lots.size(), nullptr);
  records_.assign(lots.size(), nullptr);
  for (size_t g = 0; g < shown; ++g)
    records_[g] = stored[g];
  // A car built for a record still parked moves to that record's lot; the others go.
  for (Car* car : old) {
    if (car == nullptr) continue;
    // If A, B and C are parked and A leaves, B's car moves to lot 0 and C's to lot 1, while A's
    // matches no record and is destroyed. A second car for a record already placed goes too.
    auto it = std::find(records_.begin(), records_.end(), car->Data());
    const auto g = static_cast<size_t>(it - records_.begin());
    if (it == records_.end() || cars[g] != nullptr) {
      car->GetNode()->SetActive(false);
      GetScene()->Destroy(car->GetNode());
      continue;
    }
    if (car->GetNode()->Parent() != lots[g]->GetNode())
      car->GetNode()->SetParent(lots[g]->GetNode(), false);
    cars[g] = car;
  }
  // Covers are not matched to records; EnsureCar makes new ones where they are still needed.
  for (engine::Node* cover : oldCovers)
    if (cover) GetScene()->Destroy(cover);
  // A record no longer on a lot is forgotten, so its model is tried again if it comes back.
  unbuildable_.erase(std::remove_if(unbuildable_.begin(), unbuildable_.end(),
                                    [this](const CarDataPtr& r) {
                                      return std::find(records_.begin(), records_.end(), r) ==
                                             records_.end();
                                    }),
                     unbuildable_.end());
}

// Returns the lot's car, building it when needed; null means a bad index, an empty lot or a car
// that cannot be built. A new car starts hidden, and the caller or CarChanged shows it.
Car* GarageController::EnsureCar(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= cars.size()) return nullptr;
  const auto slot = static_cast<size_t>(i);
  if (cars[slot]) return cars[slot];
  const CarDataPtr record = records_[slot];
  if (!record) return nullptr;
  const bool known =
      std::find(unbuildable_.begin(), unbuildable_.end(), record) != unbuildable_.end();
  // A record that failed before skips the lookup and the warning but still gets a cover below,
  // because LayOut removed the old one.
  if (!known) {
    const engine::Platform* platform = Services().platform;
    CarConfigPtr model =
        platform && platform->assets ? CarConfig::Find(*platform->assets, record->id) : nullptr;
    Car* car = nullptr;
    if (model && model->Errors().empty() && !model->carModel.Parts().empty())
      car = Car::Create(model, record, lots[slot]->GetNode());
    if (car) {
      car->GetNode()->SetLocalRotation(CarEuler(carRotation));
      car->Show(false);
      cars[slot] = car;
      return car;
    }
    // Shown under a cover and kept parked: the record is the player's.
    engine::Log::Warning("Garage: the car on lot " + std::to_string(i + 1) + " (\"" + record->id +
                         "\") has no model to show; it stays parked");
    unbuildable_.push_back(record);
  }
  if (!covers_[slot] && room && room->coverTemplate) {
    covers_[slot] = GetScene()->Copy(*room->coverTemplate, lots[slot]->GetNode());
    // A cover made ahead for a neighbouring lot stays hidden until that lot is selected.
    covers_[slot]->SetActive(i == index);
  }
  return nullptr;
}

// Clears the car and the cover but leaves the lot's record, so EnsureCar would build the car again
// while that record stands there.
void GarageController::DestroyCar(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= cars.size()) return;
  const auto slot = static_cast<size_t>(i);
  if (Car* car = cars[slot]) {
    car->GetNode()->SetActive(false);
    GetScene()->Destroy(car->GetNode());
  }
  if (engine::Node* cover = covers_[slot]) GetScene()->Destroy(cover);
  cars[slot] = nullptr;
  covers_[slot] = nullptr;
}

void GarageController::Update() {
  if (!Shown()) return;
  // The neighbours' cars are built ahead, one a frame, so the glide to them does not wait.
  for (int32_t i : {index + 1, index - 1})
    if (i >= 0 && static_cast<size_t>(i) < cars.size()) {
      const auto slot = static_cast<size_t>(i);
      // A cover counts as done, just like a car, so a failed model does not hold up the other
      // neighbour.
      if (cars[slot] || covers_[slot] || !records_[slot]) continue;
      EnsureCar(i);
      return;
    }
}

// ---- browsing -------------------------------------------------------------------------------

PlayerCameraSettings GarageController::GetCameraSettings() const {
  PlayerCameraSettings settings;
  settings.distance = carMode.distance;
  settings.yRange = carMode.yRange;
  if (Car* car = GetCar()) {
    settings.point = car->Center();
  } else if (index >= 0 && static_cast<size_t>(index) < lots.size()) {
    // An empty lot: looked at from the height a car's middle would be.
    settings.point =
        lots[static_cast<size_t>(index)]->GetNode()->Position() + glm::vec3(0, 0.45f, 0);
  } else {
    settings.point = GetNode()->Position();
  }
  return settings;
}

void GarageController::PrevCar() {
  if (index <= 0) return;
  --index;
  ChangeCar();
  if (garageScreen) garageScreen->UpdateViews();
}

void GarageController::NextCar() {
  // Counts lots, not cars, so empty lots can be browsed; there is no wrapping at either end.
  if (!NextAvailable()) return;
  ++index;
  ChangeCar();
  if (garageScreen) garageScreen->UpdateViews();
}

// Shows the newly selected car at once but leaves the previous one visible until the camera calls
// back. CarChanged then hides it, so neither vanishes during the glide. Without a camera the
// switch is immediate.
void GarageController::ChangeCar() {
  if (Car* car = EnsureCar(index)) car->Show(true);
  if (index >= 0 && static_cast<size_t>(index) < covers_.size() &&
      covers_[static_cast<size_t>(index)])
    covers_[static_cast<size_t>(index)]->SetActive(true);
  if (cam)
    cam->Setup(GetCameraSettings(), [this] { CarChanged(); });
  else
    CarChanged();
}

// Leaves just the selected lot's car or cover visible. Reading covers_ by the index of cars relies
// on LayOut having given both the same size.
void GarageController::CarChanged() {
  for (size_t i = 0; i < cars.size(); ++i) {
    const bool selected = static_cast<int32_t>(i) == index;
    if (cars[i]) cars[i]->Show(selected);
    if (covers_[i]) covers_[i]->SetActive(selected);
  }
}
