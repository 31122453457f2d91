#pragma once
// The heart of the game: the car in the workshop. The controller builds the 3D car from the
// warehouse's current car, chooses the rule set that governs it (a story mission, a client job
// or the workshop's own rules for the player's own car), places the orbit camera for the three
// views (the whole car, one part group, one part's bolts), carries out every part operation
// (take off, put on, repair, scrap, apply a tool) with its checks, dialogs and sounds, books
// money, time and statistics through GameData, and celebrates a completed car with a spin of
// the camera. The room shell (WorkshopControllerRoom.cpp) opens and leaves the room, upgrades
// it, and lets the car leave through its car card.
//
// Every saved change is one GameData operation. The screens report to the controller; the
// controller never changes a balance itself.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "rooms/services/ViewMode.h"
#include "rooms/workshop/IWorkshopLogic.h"
#include "rooms/workshop/WorkshopPeers.h"
#include "rules/cars/CarPartInfoWorkshop.h"
#include "rules/core/IWarehouseListener.h"
#include "rules/core/ToolInfo.h"
#include "rules/records/Subscription.h"

namespace engine {
class Node;
}  // namespace engine
class IGameController;
class Car;
class CarConfig;
class CarPartObject;
class WorkshopCamera;
class WorkshopClouds;
class WorkshopRoom;
class WorkshopScreen;
class RepairScreen;
class BoltsScreen;
class InfoScreen;
class ConfirmScreenPurchase;
class NotEnoughMoneyScreen;
class CarRepairScreen;
class FadeScreen;

class WorkshopController : public engine::Component,
                           public IWorkshopLogic,
                           public IWarehouseListener,
                           public ICarInfoLogic,
                           public ICarSaleLogic {
 public:
  WorkshopController() = default;

  // --- designer references ---
  WorkshopRoom* room = nullptr;  // the decorations by level, the car's place, the clouds
  WorkshopCamera* cam = nullptr;
  std::vector<WorkshopClouds*> clouds;
  IOrderController* missionController = nullptr;
  IOrderController* jobController = nullptr;
  ILevelupController* levelupController = nullptr;
  IProgressController* progressController = nullptr;
  WorkshopScreen* workshopScreen = nullptr;
  RepairScreen* repairScreen = nullptr;
  BoltsScreen* boltsScreen = nullptr;
  ITuningScreen* tuningScreen = nullptr;
  ICatalogueScreen* catalogueScreen = nullptr;
  ICarConditionScreen* carConditionScreen = nullptr;
  IStoreScreen* storeScreen = nullptr;
  InfoScreen* infoScreen = nullptr;
  ICarInfoScreen* carInfoScreen = nullptr;
  ICarSaleScreen* carSaleScreen = nullptr;
  CarRepairScreen* carRepairScreen = nullptr;
  ConfirmScreenPurchase* confirmScreen = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;
  FadeScreen* fadeInScreen = nullptr;
  FadeScreen* fadeOutScreen = nullptr;
  ViewMode carMode;
  glm::vec3 carRotation{0.0f, 180.0f, 0.0f};
  std::vector<ViewMode> modes;
  // Where the car shows on the screen in the part views (WorkshopCamera::framing).
  glm::vec2 partsFraming{0.0f, 0.0f};
  std::shared_ptr<const engine::AudioClip> partAttachSound;
  std::shared_ptr<const engine::AudioClip> partDetachSound;
  std::shared_ptr<const engine::AudioClip> partRepairSound;
  std::shared_ptr<const engine::AudioClip> cataloguePageSound;
  std::shared_ptr<const engine::AudioClip> completeRepairSound;
  std::shared_ptr<const engine::AudioClip> carEngineSound;
  // Loads the shipped clips ("Sounds/part_attach", ...) from the shared audio.
  void LoadDefaultClips();

  // --- start and the game shell ---
  void Init(IGameController* controller);
  // Opens the workshop room.
  void Show();
  // Back to the title: the screens close (a running bolt mode is cancelled), the whole car shows.
  void LeaveToTitle();
  IGameController* Controller() const { return controller_; }

  // --- state ---
  Car* GetCar() const { return car_; }
  bool HasCar() const { return car_ != nullptr; }
  int32_t ViewModeIndex() const { return viewModeIndex_; }
  void SetViewModeIndex(int32_t index) { viewModeIndex_ = index; }
  IWorkshopLogic* Logic() const { return logic_; }
  CarAssemblyInfo AssemblyInfo();
  CarInfo GetCarInfo() const;
  // The view in front.
  enum class View { Car, Parts, Bolts, Catalogue, Spin };
  View CurrentView() const { return view_; }
  bool Shown() const { return subscription_.Active(); }

  // --- from the repair screen ---
  std::vector<CarPartInfoWorkshop> GetParts();
  std::vector<ToolInfo> GetTools();
  bool ViewModeAvaialble(int32_t index);
  void PartsViewModeChanged(int32_t index);
  void DetachPart(CarPartObject* part);
  void AttachPart(const CarPartDataPtr& carPartData);
  void RepairPart(const CarPartInfoWorkshop& partInfo);
  void RecyclePart(const CarPartInfoWorkshop& partInfo);
  void ApplyTool(const ToolInfo& toolInfo);
  void ShowCatalogue();
  void RepairFinish();
  // --- from bolt mode ---
  void BoltsComplete(CarPartObject* part, bool arg);
  void BoltsCancelled(CarPartObject* part, bool arg);
  // --- from the catalogue and diagnosis ---
  void CatalogueViewModeChanged(int32_t index);
  void CloseCatalogue();
  std::vector<CarPartObject*> GetAssemblyParts(const CarTemplate& carTemplate);
  // --- from the workshop screen ---
  void ShowCarRepair();
  void ViewModeChange(int32_t index);

  // --- room shell ---
  void Show(bool arg);
  void ChangeRoom();
  void ChangeRoom(int32_t index);
  void Upgrade();
  void ShowMap();
  void ShowWarehouse();
  void ShowCarPaint();
  void ShowCarTuning();
  void ShowCarCondition();
  void ShowStore();
  void ShowCarInfo();
  void ShowTask();
  void WaitTime();
  // The room change sequence of an upgrade is running (2 s to black, then 2 s back).
  bool Fading() const;

  // --- the own rule set (IWorkshopLogic) ---
  std::vector<CatalogueItemInfo> GetCatalogueItems() override;
  std::vector<CarPartObject*> GetAssemblyParts(const CarTemplate& carTemplate,
                                               CarPart::Type type) override;
  CarAssemblyInfo GetAssemblyInfo(CarPart::Type type) override;
  std::vector<std::string> GetAvailableTemplates() override;
  void RepairComplete(std::function<void()> callback) override;
  bool ModeAvaialble(int32_t index) override;
  bool CanMovePart(const std::string& partId) override;
  bool CanRecyclePart(const std::string& partId) override;

  // --- IWarehouseListener ---
  void OnMoneyChanged(Money::Type type, int32_t amount) override;
  void OnPartsChanged() override;
  void OnToolsChanged() override;
  void OnPartRepaired() override;
  void OnCarChanged() override;

  // --- the car card (ICarInfoLogic) and the sale (ICarSaleLogic) ---
  void MoveCar() override;
  void SellCar() override;
  void Sale() override;
  void SaleVideo() override;
  void SalePremium() override;

  // Where a part sits now, in the world: the middle of its bolts, or its node without bolts.
  static glm::vec3 PartPoint(const CarPartObject& part);

  // The information dialog "Label_error" / text / "Label_ok".
  void ShowError(const std::string& text);
  // "Locked_title" with a text: a feature the player has not reached, or one not in the game yet.
  void ShowLocked(const std::string& text);
  // The explanation of a feature that is not in the game yet.
  void ShowNotAvailable();

 protected:
  void OnDestroy() override;

 private:
  void CarMode();
  void PartsMode();
  void BoltsMode(CarPartObject* part, bool arg);
  void CheckPart(CarPartObject* part, bool arg);
  void CheckCar();
  void TurnClouds(bool arg);
  void CompletionSpinEnded();
  // Builds the car of a record into the room (none without a model for it).
  void BuildCar(const CarDataPtr& data);
  // Takes off the record what does not fit the model (see the .cpp), through GameData.
  void MendRecord(const CarDataPtr& data, const CarConfig& config);
  void DestroyCar();
  void PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) const;

  IGameController* controller_ = nullptr;
  IWorkshopLogic* logic_ = this;
  Car* car_ = nullptr;
  // The room shows a car that is only displayed (behind the title), not the workshop's.
  bool showroom_ = false;
  int32_t viewModeIndex_ = 0;
  View view_ = View::Car;
  Subscription subscription_;
  engine::SequenceId roomSequence_ = 0;
  // The part a bolt mode is running for, so leaving can cancel it.
  CarPartObject* boltsPart_ = nullptr;
  bool boltsArg_ = false;
};
