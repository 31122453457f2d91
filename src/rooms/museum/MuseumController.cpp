/*
 * Runs the museum: it groups the registry's variants by model, keeps two indices for the variant
 * on show, and puts that variant's car on the stand. Each paging or unlocking step changes an
 * index or the game data and then calls ChangeCar(), which gets the car from Prepare() and
 * refreshes the screen. Prepare() and Update() share the cache of built cars, keyed by variant id.
 * Init() must run before Show(), since it fills the lists that the indices point into.
 */
#include "rooms/museum/MuseumController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "rooms/garage/GarageLotNumber.h"
#include "rooms/museum/MuseumScreen.h"
#include "rooms/services/IGameController.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/workshop/Car.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/text/LocalizationValues.h"

void MuseumController::Init(IGameController* controller) {
  controller_ = controller;
  cars.clear();
  templates.clear();
  // Models in the order their first variant comes in the registry.
  for (const CarTemplatePtr& t : CarTemplates::GetItems()) {
    if (!t) continue;
    // Only a model's first variant creates an entry, so `added` marks a new model. Items a1, b1,
    // a2 give the models a, b and the list a1, a2 for a.
    auto [it, added] = templates.try_emplace(t->carId);
    if (added) cars.push_back(t->carId);
    it->second.push_back(t);
  }
  if (screen) screen->Init(this);
  // Before the first opening there is no room or camera yet, and this does nothing.
  Show(false);
}

void MuseumController::Show() {
  // Must come first: ChangeCar() needs the container and the year, and GetCameraSettings() the
  // container's position. The room is switched on only after the car is in place.
  if (room == nullptr && buildRoom) buildRoom();
  carIndex = 0;
  carModIndex = 0;
  ChangeCar();
  if (cam) cam->Setup(GetCameraSettings(), true);
  Show(true);
  if (screen) screen->Show();
}

void MuseumController::Show(bool on) {
  if (room) room->SetActive(on);
  if (cam) cam->Show(on);
}

bool MuseumController::Shown() const {
  return room && room->ActiveSelf();
}

void MuseumController::Close() {
  Show(false);
  if (controller_) controller_->ShowMap();
}

// Falls back to the museum's own node while the gallery is not built.
PlayerCameraSettings MuseumController::GetCameraSettings() const {
  PlayerCameraSettings settings;
  settings.point = (container ? container->Position() : GetNode()->Position()) + carOffset;
  settings.distance = carMode.distance;
  settings.yRange = carMode.yRange;
  return settings;
}

// ---- the variant shown ----------------------------------------------------------------------

CarTemplatePtr MuseumController::Template() const {
  // An index outside the lists gives no variant rather than an error; with an empty registry,
  // index 0 already fails here.
  if (carIndex < 0 || static_cast<size_t>(carIndex) >= cars.size()) return nullptr;
  auto it = templates.find(cars[static_cast<size_t>(carIndex)]);
  if (it == templates.end() || carModIndex < 0 ||
      static_cast<size_t>(carModIndex) >= it->second.size())
    return nullptr;
  return it->second[static_cast<size_t>(carModIndex)];
}

// Zero for no model also makes NextCarModAvailable() false, as 0 < -1 does not hold.
int32_t MuseumController::ModCount() const {
  if (carIndex < 0 || static_cast<size_t>(carIndex) >= cars.size()) return 0;
  auto it = templates.find(cars[static_cast<size_t>(carIndex)]);
  return it == templates.end() ? 0 : static_cast<int32_t>(it->second.size());
}

// Takes the model's first variant in registry order as the factory one, so that order matters
// here.
bool MuseumController::FactoryUnlocked() const {
  if (!GameData::Initialized() || carIndex < 0 || static_cast<size_t>(carIndex) >= cars.size())
    return false;
  auto it = templates.find(cars[static_cast<size_t>(carIndex)]);
  return it != templates.end() && !it->second.empty() &&
         GameData::experience().TemplateUnlocked(it->second.front()->id);
}

// Decides the look of the car, not ownership: a factory variant is never locked here even if the
// player does not own it, and nothing is locked until the game data is ready.
bool MuseumController::Locked(const CarTemplate& t) {
  return !t.factory && GameData::Initialized() && !GameData::experience().TemplateUnlocked(t.id);
}

bool MuseumController::TemplateLocked() const {
  const CarTemplatePtr t = Template();
  return t && Locked(*t);
}

void MuseumController::Forget(const std::string& templateId) {
  auto it = kept_.find(templateId);
  if (it == kept_.end()) return;
  if (it->second.car) {
    // The car may be the one on the stand, so the pointer is cleared before its node is destroyed.
    if (car_ == it->second.car) car_ = nullptr;
    it->second.car->GetNode()->SetActive(false);
    GetScene()->Destroy(it->second.car->GetNode());
  }
  kept_.erase(it);
}

Car* MuseumController::Prepare(const CarTemplatePtr& t) {
  if (!t || container == nullptr) return nullptr;
  const bool locked = Locked(*t);
  if (auto it = kept_.find(t->id); it != kept_.end()) {
    // The kept car is good only while its look still fits. After an unlock the stored flag is true
    // and the new one false, so the car is dropped and built again below.
    if (it->second.locked == locked) return it->second.car;
    Forget(t->id);
  }
  if (std::find(unbuildable_.begin(), unbuildable_.end(), t->id) != unbuildable_.end())
    return nullptr;
  const engine::Platform* platform = Services().platform;
  CarConfigPtr model =
      platform && platform->assets ? CarConfig::Find(*platform->assets, t->carId) : nullptr;
  Car* car = nullptr;
  if (model && model->Errors().empty() && !model->carModel.Parts().empty())
    car = Car::Create(model, t->CreateCarData(), container);
  if (car == nullptr) {
    engine::Log::Warning("Museum: the variant \"" + t->id + "\" has no model \"" + t->carId +
                         "\" to show; its stand stays empty");
    // Remembered so that neither the warning nor the failed lookup repeats each time the player
    // pages past or Update() runs.
    unbuildable_.push_back(t->id);
    return nullptr;
  }
  if (locked) car->ShowLocked();
  // A new car starts hidden because Update() also builds neighbours while another car is on the
  // stand; ChangeCar() shows the one it wants.
  car->Show(false);
  kept_[t->id] = Kept{car, locked};
  return car;
}

void MuseumController::ChangeCar() {
  // 1.–2. The car on the stand: the kept one, or a new one.
  if (car_) car_->Show(false);
  const CarTemplatePtr t = Template();
  car_ = Prepare(t);
  if (car_) car_->Show(true);
  // 3. The model's year.
  if (carInfoYear && t) {
    const engine::Platform* platform = Services().platform;
    CarConfigPtr model =
        platform && platform->assets ? CarConfig::Find(*platform->assets, t->carId) : nullptr;
    // A variant whose model is not found sets the year to 0 instead of leaving the last car's year
    // on the wall.
    carInfoYear->Setup("{0:0000}", model ? model->year : 0);
  }
  // 5.
  if (screen) screen->UpdateViews();
}

void MuseumController::Update() {
  if (!Shown()) return;
  // The variants one tap away are built ahead, one a frame.
  std::vector<CarTemplatePtr> near;
  auto add = [&](int32_t model, int32_t variant) {
    if (model < 0 || static_cast<size_t>(model) >= cars.size()) return;
    const auto& list = templates[cars[static_cast<size_t>(model)]];
    if (variant >= 0 && static_cast<size_t>(variant) < list.size())
      near.push_back(list[static_cast<size_t>(variant)]);
  };
  // Paging to another model always lands on its variant 0, so only that one is needed there. On
  // variant 1 of 3 of the first model the order is variant 2, variant 0, then the second model's
  // first; model -1 is dropped.
  add(carIndex, carModIndex + 1);
  add(carIndex, carModIndex - 1);
  add(carIndex + 1, 0);
  add(carIndex - 1, 0);
  for (const CarTemplatePtr& t : near) {
    auto it = kept_.find(t->id);
    // Variants that are ready or cannot be built must be skipped here: the return after Prepare()
    // would otherwise spend every frame on the first of them and never reach the rest.
    if (it != kept_.end() && it->second.locked == Locked(*t)) continue;
    if (std::find(unbuildable_.begin(), unbuildable_.end(), t->id) != unbuildable_.end()) continue;
    Prepare(t);
    return;
  }
}

// ---- browsing and unlocking -----------------------------------------------------------------

void MuseumController::PrevCar() {
  if (carIndex <= 0) return;
  --carIndex;
  // The variant index belongs to the old model's list. Kept at 4, it would find no variant in a
  // model that has two.
  carModIndex = 0;
  ChangeCar();
}

void MuseumController::NextCar() {
  if (!NextCarAvailable()) return;
  ++carIndex;
  carModIndex = 0;
  ChangeCar();
}

void MuseumController::PrevCarMod() {
  if (carModIndex <= 0) return;
  --carModIndex;
  ChangeCar();
}

void MuseumController::NextCarMod() {
  if (!NextCarModAvailable()) return;
  ++carModIndex;
  ChangeCar();
}

void MuseumController::UnlockCar() {
  const CarTemplatePtr t = Template();
  if (!t || !GameData::Initialized()) return;
  Experience& experience = GameData::experience();
  // Only what the free panel offers: the conditions hold and it is not owned yet.
  if (experience.TemplateUnlocked(t->id) || !t->LevelReady(experience.Level()) ||
      !t->CarsReady(experience.CarRepairedCount(t->carId)))
    return;
  GameData::UnlockCarTemplate(t->id);
  // The variant's locked look is now out of date, so this builds its car anew and updates the
  // panels.
  ChangeCar();
}

// The paid way ignores the level and completed-car conditions, but needs the factory variant owned
// and a price above zero. Nothing is charged until the player confirms.
void MuseumController::UnlockCarNow() {
  const CarTemplatePtr t = Template();
  if (!t || !GameData::Initialized() || confirmScreen == nullptr) return;
  if (GameData::experience().TemplateUnlocked(t->id) || !FactoryUnlocked() ||
      t->unlockPrice.amount <= 0)
    return;
  const std::string text =
      engine::FormatText(LocalizationValues::MuseumCarUnlockDescr(), {t->CarTitle()});
  // The callback keeps its own copy of `t`, so what is bought is the variant the dialog named,
  // whatever the indices say by then.
  confirmScreen->Show(LocalizationValues::MuseumCarUnlockTitle(), text, t->unlockPrice, [this, t] {
    if (!GameData::TryUnlockCarTemplate(t->id, t->unlockPrice)) {
      if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
      return;
    }
    SoundBox::PlayMoneySound();
    ChangeCar();
  });
}
