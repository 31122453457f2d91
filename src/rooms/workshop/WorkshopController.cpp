// The workshop controller: start, the car and its rule set, the views and the own rule set.
// The part operations are in WorkshopControllerParts.cpp, the room shell in
// WorkshopControllerRoom.cpp.
#include "rooms/workshop/WorkshopController.h"

#include <algorithm>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/services/WorkshopClouds.h"
#include "rooms/ui/CarRepairScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/workshop/BoltsScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarBolt.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/text/LocalizationValues.h"

namespace {

// The part groups that must all be ready before CheckCar treats the car as complete.
constexpr CarPart::Type kTypes[] = {CarPart::Type::Body, CarPart::Type::Chassis,
                                    CarPart::Type::Engine};

glm::quat EulerDegrees(const glm::vec3& e) {
  return glm::quat(glm::radians(e));
}

}  // namespace

void WorkshopController::LoadDefaultClips() {
  engine::Audio& audio = engine::Audio::Shared();
  partAttachSound = audio.Clip("Sounds/part_attach");
  partDetachSound = audio.Clip("Sounds/part_detach");
  partRepairSound = audio.Clip("Sounds/part_repair");
  cataloguePageSound = audio.Clip("Sounds/catalogue_page");
  completeRepairSound = audio.Clip("Sounds/complete_repair");
  carEngineSound = audio.Clip("Sounds/car_engine");
}

void WorkshopController::PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) const {
  if (clip) SoundBox::PlaySound(clip);
}

// ---- start --------------------------------------------------------------------------------

void WorkshopController::Init(IGameController* controller) {
  controller_ = controller;
  if (missionController) missionController->Init(this);
  if (jobController) jobController->Init(this);
  if (workshopScreen) workshopScreen->Init(this);
  if (repairScreen) repairScreen->Init(this);
  if (tuningScreen) tuningScreen->Init(this);
  if (boltsScreen) boltsScreen->Init(this);
  if (catalogueScreen) catalogueScreen->Init(this);
  if (carConditionScreen) carConditionScreen->Init(this);
  if (storeScreen) storeScreen->Init(this);
  // Clouds and a camera assigned beforehand win over the room's. This has to precede the CarMode
  // call below, which uses both.
  if (room && clouds.empty()) clouds = room->clouds;
  if (room && !cam) cam = room->cam;
  ChangeRoom();
  // Until the room opens, it stands behind the title: the player's car, or a showroom car of
  // the starting variant that is only displayed.
  if (room && GameData::Initialized()) {
    Warehouse& warehouse = GameData::warehouse();
    CarDataPtr shown = warehouse.HasCar() ? warehouse.Car() : nullptr;
    if (!shown) {
      const std::string& id = GameData::experience().config->defalutCarTemplate;
      if (CarTemplatePtr showroom = CarTemplates::GetItem(id)) shown = showroom->CreateCarData();
    }
    if (shown) {
      BuildCar(shown);
      // BuildCar has just set car_. Clearing it keeps the displayed car out of play:
      // ShowCarRepair, CheckCar and the own rule set all test car_ and do nothing with it until
      // OnCarChanged builds the car again.
      showroom_ = true;
      car_ = nullptr;
    }
    CarMode();
  }
}

void WorkshopController::Show() {
  // Car, rule set and view are rebuilt before the room shows. OnCarChanged shows the workshop
  // screen only if Shown() already holds, hence the separate call after Show(true).
  OnCarChanged();
  Show(true);
  if (workshopScreen) workshopScreen->Show();
}

void WorkshopController::LeaveToTitle() {
  // Leaving is refused during the completion spin, because CompletionSpinEnded still has to report
  // the repair.
  if (view_ == View::Spin) return;
  // This test needs the old view_, so it must stay ahead of CarMode, which overwrites it.
  if (view_ == View::Bolts && boltsScreen) boltsScreen->CancelClicked();
  if (repairScreen) repairScreen->Hide();
  if (workshopScreen) workshopScreen->Hide();
  CarMode();
}

void WorkshopController::OnDestroy() {
  subscription_.Reset();
}

// ---- the car and its rule set -------------------------------------------------------------

void WorkshopController::DestroyCar() {
  // car_ and boltsPart_ refer to the car the room is told to drop, so they are cleared along with
  // it.
  if (room) room->ShowCar(nullptr);
  car_ = nullptr;
  showroom_ = false;
  boltsPart_ = nullptr;
}

// A record whose parts do not fit the model is mended before the car is built: records of ids
// the model lacks are dropped, a second record of one id and a part whose every carrying part
// is missing go to the warehouse. Each is logged.
void WorkshopController::MendRecord(const CarDataPtr& data, const CarConfig& config) {
  // The record is only read while the lists are gathered: `kept` holds what stays on the car,
  // `drop` and `store` what leaves it. The change itself is the single MendCar call at the end.
  std::map<std::string, const CarPart*> model;
  for (const CarPart* p : config.carModel.Parts())
    model.emplace(p->id, p);
  std::vector<CarPartDataPtr> drop;
  std::vector<CarPartDataPtr> store;
  std::map<std::string, CarPartDataPtr> kept;
  for (const CarPartDataPtr& d : data->parts) {
    if (!d || model.find(d->id) == model.end()) {
      if (d)
        engine::Log::Warning("workshop: car \"" + data->id + "\" has no part \"" + d->id +
                             "\"; dropped from its record");
      // Null entries are dropped as well, without a log line because they have no id to print.
      drop.push_back(d);
    } else if (!kept.emplace(d->id, d).second) {
      engine::Log::Warning("workshop: car \"" + data->id + "\" holds \"" + d->id +
                           "\" twice; the second goes to the warehouse");
      store.push_back(d);
    }
  }
  // Parts hanging on nothing, repeated until none is left (a child of a stored part hangs too).
  for (bool changed = true; changed;) {
    // One pass can miss a child, since records are visited by id. Say "a" hangs on "b" and "b" on
    // a missing "c": the first pass keeps "a" because "b" is still there, then removes "b". The
    // second removes "a", and the third changes nothing and ends the loop.
    changed = false;
    for (auto it = kept.begin(); it != kept.end();) {
      const CarPart* part = model[it->first];
      // Carrying parts are found by searching the `childs` lists of parts of the same type. A part
      // that no list names is a root and stays. Where several parts can carry it, one of them
      // being mounted is enough.
      bool hasParent = false;
      bool parentOn = false;
      for (const auto& [id, other] : model) {
        if (other->type != part->type) continue;
        if (std::find(other->childs.begin(), other->childs.end(), part->id) == other->childs.end())
          continue;
        hasParent = true;
        parentOn = parentOn || kept.count(id) > 0;
      }
      if (hasParent && !parentOn) {
        engine::Log::Warning("workshop: \"" + it->first + "\" of car \"" + data->id +
                             "\" is mounted on a missing part; it goes to the warehouse");
        store.push_back(it->second);
        // The log line and the push to `store` use the entry, so they come before the erase. The
        // erase returns the next entry, which is why only the other branch advances.
        it = kept.erase(it);
        changed = true;
      } else {
        ++it;
      }
    }
  }
  // A record that already fits leads to no MendCar call at all.
  if (!store.empty() || !drop.empty()) GameData::MendCar(store, drop);
}

void WorkshopController::BuildCar(const CarDataPtr& data) {
  // The early returns leave car_ as it was. OnCarChanged can test car_ afterwards only because
  // DestroyCar has already set it to null.
  if (!room || !data) return;
  const engine::Platform* platform = Services().platform;
  CarConfigPtr config =
      platform && platform->assets ? CarConfig::Find(*platform->assets, data->id) : nullptr;
  if (!config) {
    engine::Log::Warning("workshop: no model for car \"" + data->id + "\"; the room stays empty");
    return;
  }
  // An unknown variant is only logged and the car is still built. An empty templateId counts as no
  // variant and is not reported.
  if (!data->templateId.empty() && !CarTemplates::GetItem(data->templateId))
    engine::Log::Warning("workshop: car \"" + data->id + "\" has an unknown variant \"" +
                         data->templateId + "\"");
  car_ = room->ShowCar(data);
  if (car_) car_->GetNode()->SetRotation(EulerDegrees(carRotation));
}

// The order matters. Screens that show the old car's parts are hidden before that car goes. The
// rule set is chosen before the new car is built, since the modes, catalogue and templates are
// asked of logic_. CarMode comes after the build so that it can aim at the new car's centre.
void WorkshopController::OnCarChanged() {
  // 1. The old car goes, with every view that showed it.
  if (view_ == View::Bolts && boltsScreen) boltsScreen->Hide();
  if (repairScreen && view_ != View::Car) repairScreen->Hide();
  if (view_ == View::Spin && cam) cam->StopAllSequences();
  DestroyCar();
  // 2. The rule set.
  logic_ = this;
  // An active mission goes before an active job. Either is passed over when its controller is not
  // set, which leaves the own rule set in charge.
  if (GameData::missions().Active() && missionController)
    logic_ = missionController;
  else if (GameData::jobs().Active() && jobController)
    logic_ = jobController;
  // 3. The car.
  Warehouse& warehouse = GameData::warehouse();
  if (warehouse.HasCar()) {
    const engine::Platform* platform = Services().platform;
    CarConfigPtr config = platform && platform->assets
                              ? CarConfig::Find(*platform->assets, warehouse.Car()->id)
                              : nullptr;
    // Mending comes first because BuildCar works from the same warehouse record. Without a config
    // there is no model to compare with.
    if (config) MendRecord(warehouse.Car(), *config);
    BuildCar(warehouse.Car());
    if (car_) {
      // The index left from the previous car may not be open under the new rules, so the lowest
      // open mode is taken. If none of the three is open, the old index stays.
      for (int32_t i = 0; i < 3; ++i)
        if (logic_->ModeAvaialble(i)) {
          viewModeIndex_ = i;
          break;
        }
      if (catalogueScreen) catalogueScreen->Setup(logic_->GetCatalogueItems());
      if (carConditionScreen) carConditionScreen->Setup(logic_->GetAvailableTemplates());
    }
  }
  // 4.–5.
  CarMode();
  if (workshopScreen) {
    if (Shown()) workshopScreen->Show();
    // Lifts the input block that CheckCar sets, in case the car changed in the middle of the
    // completion spin.
    workshopScreen->SetInput(true);
    workshopScreen->UpdateViews();
  }
}

CarAssemblyInfo WorkshopController::AssemblyInfo() {
  // viewModeIndex_ is used both as a CarPart::Type value and as an index into `modes`, so those
  // two orders have to agree.
  return logic_->GetAssemblyInfo(static_cast<CarPart::Type>(viewModeIndex_));
}

CarInfo WorkshopController::GetCarInfo() const {
  return car_ ? car_->GetCarInfo() : CarInfo(GameData::warehouse().Car(), 0);
}

// ---- views --------------------------------------------------------------------------------

void WorkshopController::TurnClouds(bool arg) {
  for (WorkshopClouds* c : clouds)
    if (c) c->Show(arg);
}

// Sets the view state, camera and clouds only. Callers show or hide the screens themselves,
// whereas PartsMode and BoltsMode also switch screens.
void WorkshopController::CarMode() {
  view_ = View::Car;
  // The view state is already set here, so the checks on view_ hold even without a camera.
  if (!cam) return;
  cam->framing = {0.0f, 0.0f};
  // Each later choice overrides the one before: this node's position, then a point 0.7 above the
  // car place, then the centre of the built car.
  glm::vec3 point = GetNode()->Position();
  if (room && room->carPlace) point = room->carPlace->Position() + glm::vec3(0, 0.7f, 0);
  if (car_) point = car_->Center();
  cam->Setup(PlayerCameraSettings{point, carMode.distance, carMode.yRange}, false);
  cam->Setup(carMode.layerMask, carMode.clip);
  TurnClouds(true);
}

void WorkshopController::PartsMode() {
  // With no working car or no modes the whole-car view is used instead, and the repair screen is
  // not shown.
  if (!car_ || modes.empty()) {
    CarMode();
    return;
  }
  view_ = View::Parts;
  // Clamps to an existing mode: -1 becomes 0, and with three modes 5 becomes 2.
  const size_t index = std::min(static_cast<size_t>(std::max(viewModeIndex_, 0)), modes.size() - 1);
  const ViewMode& m = modes[index];
  if (cam) {
    // The card panel covers the left of the screen: the car shows in the rest.
    cam->framing = partsFraming;
    float distance = m.distance;
    // A distance the car gives for this group wins over the mode's own.
    if (index < car_->workshopPoints.size()) distance = car_->workshopPoints[index].distance;
    cam->Setup(
        PlayerCameraSettings{car_->GetCameraPoint(static_cast<int>(index)), distance, m.yRange},
        false);
    cam->Setup(m.layerMask, m.clip);
  }
  TurnClouds(false);
  if (repairScreen) repairScreen->Show();
}

glm::vec3 WorkshopController::PartPoint(const CarPartObject& part) {
  // The part's point taken now rather than at the car's creation: the car is built under its
  // place in the room, already turned.
  const std::vector<CarBolt*>& bolts = part.Bolts();
  // A part without bolts is aimed at by its node. Otherwise the mean of the bolts is used: bolts
  // at x = 1 and x = 3 give x = 2.
  if (bolts.empty()) return part.GetNode()->Position();
  glm::vec3 sum(0.0f);
  for (const CarBolt* b : bolts)
    sum += b->GetNode()->Position();
  return sum / static_cast<float>(bolts.size());
}

void WorkshopController::BoltsMode(CarPartObject* part, bool arg) {
  view_ = View::Bolts;
  boltsPart_ = part;
  boltsArg_ = arg;
  if (cam && car_) {
    // `part` must not be null when there is a camera and a car, as its position and distance are
    // read here.
    const glm::vec3 point = PartPoint(*part);
    // The camera's present range is kept when there are no modes. Otherwise the range of the mode
    // in view applies, with the index clamped as in PartsMode.
    glm::vec2 yRange = cam->YRange();
    if (!modes.empty())
      yRange = modes[std::min(static_cast<size_t>(std::max(viewModeIndex_, 0)), modes.size() - 1)]
                   .yRange;
    cam->framing = {0.0f, 0.0f};
    // Layer mask and clip range are not set here, so those chosen by PartsMode stay in force.
    cam->Setup(PlayerCameraSettings{point, part->distance, yRange}, false);
  }
  TurnClouds(false);
  if (repairScreen) repairScreen->Hide();
  if (boltsScreen) boltsScreen->Show(part, arg);
}

void WorkshopController::ShowCarRepair() {
  if (!car_ || view_ == View::Spin) return;
  if (workshopScreen) workshopScreen->Hide();
  // Setup has to run before PartsMode, which shows the repair screen.
  if (repairScreen) repairScreen->Setup();
  PartsMode();
}

void WorkshopController::PartsViewModeChanged(int32_t index) {
  SoundBox::PlayButtonSound();
  viewModeIndex_ = index;
  PartsMode();
}

void WorkshopController::ViewModeChange(int32_t index) {
  SoundBox::PlayButtonSound();
  // Only stores the index. The camera follows at the next PartsMode call, unlike in
  // PartsViewModeChanged.
  viewModeIndex_ = index;
}

void WorkshopController::RepairFinish() {
  // CheckCar may have started the spin already, and CarMode would then reset view_ and the camera
  // halfway through it.
  if (view_ == View::Spin) return;
  CarMode();
  if (workshopScreen) workshopScreen->Show();
}

void WorkshopController::ShowCatalogue() {
  if (!catalogueScreen) {
    ShowNotAvailable();
    return;
  }
  view_ = View::Catalogue;
  catalogueScreen->Show();
  PlayClip(cataloguePageSound);
}

void WorkshopController::CatalogueViewModeChanged(int32_t index) {
  PlayClip(cataloguePageSound);
  SoundBox::PlayButtonSound();
  viewModeIndex_ = index;
}

void WorkshopController::CloseCatalogue() {
  // A group picked in the catalogue takes effect here, since CatalogueViewModeChanged only stores
  // its index.
  PartsMode();
}

// This overload asks the active rule set about the group in view. The one that takes a type is the
// own rule set's answer, used when logic_ is this controller.
std::vector<CarPartObject*> WorkshopController::GetAssemblyParts(const CarTemplate& carTemplate) {
  return logic_->GetAssemblyParts(carTemplate, static_cast<CarPart::Type>(viewModeIndex_));
}

// ---- the own rule set ---------------------------------------------------------------------

std::vector<CatalogueItemInfo> WorkshopController::GetCatalogueItems() {
  std::vector<CatalogueItemInfo> items;
  if (!car_) return items;
  // Variants can share parts, so `ids` may hold repeats. Walking the car's parts rather than `ids`
  // still lists each part once, in the car's order.
  std::vector<std::string> ids;
  for (const CarTemplatePtr& t : CarTemplates::GetItemsByCar(car_->Id()))
    if (t && GameData::experience().TemplateUnlocked(t->id))
      ids.insert(ids.end(), t->parts.begin(), t->parts.end());
  for (CarPartObject* p : car_->GetParts())
    if (std::find(ids.begin(), ids.end(), p->id) != ids.end())
      items.push_back(CatalogueItemInfo{p, car_->Id()});
  return items;
}

std::vector<CarPartObject*> WorkshopController::GetAssemblyParts(const CarTemplate& carTemplate,
                                                                 CarPart::Type type) {
  return car_ ? car_->GetAssemblyParts(carTemplate, type) : std::vector<CarPartObject*>{};
}

CarAssemblyInfo WorkshopController::GetAssemblyInfo(CarPart::Type type) {
  return car_ ? car_->GetAssemblyInfo(type) : CarAssemblyInfo{};
}

std::vector<std::string> WorkshopController::GetAvailableTemplates() {
  return car_ ? GameData::experience().GetUnlockedTemplates(car_->Id())
              : std::vector<std::string>{};
}

void WorkshopController::RepairComplete(std::function<void()> callback) {
  // Without a car nothing is reported and the callback is not run. With one, the callback is
  // handed to the repair screen, or run at once if there is no such screen.
  if (!car_) return;
  const CarInfo info = car_->GetCarInfo();
  GameData::RepairCar(info);
  if (carRepairScreen)
    carRepairScreen->Show(info, std::move(callback));
  else if (callback)
    callback();
}

bool WorkshopController::ModeAvaialble(int32_t index) {
  (void)index;
  // Every mode is open under the own rule set, so OnCarChanged settles on index 0 with it.
  return true;
}

bool WorkshopController::CanMovePart(const std::string& partId) {
  (void)partId;
  // Refusal also opens the error dialog, so this should be asked only when a part is really about
  // to move.
  if (GameData::warehouse().Full()) {
    ShowError(LocalizationValues::WarehouseFullDescr());
    return false;
  }
  return true;
}

bool WorkshopController::CanRecyclePart(const std::string& partId) {
  (void)partId;
  return true;
}

// ---- the warehouse ------------------------------------------------------------------------

void WorkshopController::OnMoneyChanged(Money::Type, int32_t) {}

void WorkshopController::OnPartsChanged() {
  if (repairScreen) repairScreen->PartsUpdated();
}

void WorkshopController::OnPartRepaired() {
  if (repairScreen) repairScreen->PartsUpdated();
}

void WorkshopController::OnToolsChanged() {
  if (repairScreen) repairScreen->ToolsUpdated();
}

// ---- dialogs ------------------------------------------------------------------------------

void WorkshopController::ShowError(const std::string& text) {
  if (infoScreen)
    infoScreen->Show(LocalizationValues::LabelError(), text, LocalizationValues::LabelOk(), {});
}

void WorkshopController::ShowLocked(const std::string& text) {
  if (infoScreen)
    infoScreen->Show(LocalizationValues::LockedTitle(), text, LocalizationValues::LabelOk(), {});
}

void WorkshopController::ShowNotAvailable() {
  ShowLocked(Localization::GetText("Locked_soon"));
}

void WorkshopController::CompletionSpinEnded() {
  MusicBox::Fade(true, 0.5f);
  // Leaving Spin and restoring input come before the report, so ShowCarRepair and the other
  // methods that refuse during a spin work again by the time its dialogs open.
  view_ = View::Car;
  if (workshopScreen) workshopScreen->SetInput(true);
  std::function<void()> next;
  // CheckLevelup runs now, but the function it returns is passed on as the callback of
  // RepairComplete. With no level-up controller that function is empty, which the own
  // RepairComplete allows for.
  if (levelupController) next = levelupController->CheckLevelup({});
  logic_->RepairComplete(std::move(next));
}

void WorkshopController::CheckCar() {
  // Keeps the completion from running twice: a repaired car is done, and a spinning one is about
  // to be reported.
  if (!car_ || car_->Repaired() || view_ == View::Spin) return;
  // The active rule set decides what counts as ready, and a single group that is not ready ends
  // the check.
  for (CarPart::Type type : kTypes)
    if (!logic_->GetAssemblyInfo(type).Ready()) return;
  // The car is complete.
  if (repairScreen) repairScreen->Hide();
  // CarMode sets view_ to Car, so Spin has to be set after it. From then on LeaveToTitle,
  // ShowCarRepair, RepairFinish and CheckCar itself return early until the spin ends.
  CarMode();
  view_ = View::Spin;
  if (workshopScreen) {
    workshopScreen->Show();
    workshopScreen->SetInput(false);
  }
  PlayClip(completeRepairSound);
  PlayClip(carEngineSound);
  MusicBox::Fade(false, 0.5f);
  // The repair is reported when the orbit ends. Without a camera it is reported at once, so
  // completion does not depend on the animation.
  if (cam)
    cam->Orbit({1, 0}, 180.0f, 2.5f, [this] { CompletionSpinEnded(); });
  else
    CompletionSpinEnded();
}
