#pragma once
// The story missions in the workshop: the offer of the next mission at the task button (one
// offered on the tutorial day cannot be declined), the mission's info while it runs with the
// way to give it up, the picture of its car, and the workshop's rule set while it runs: only
// the mission's part types may be worked on (and taken off), the catalogue offers only the
// parts of its variant and the parts it requires, and on the tutorial day only the damaged
// parts may be moved and they may not be scrapped. Completing the car pays the fee and the
// experience; cancelling puts the cash and the stored parts of the model back (GameData).
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/workshop/WorkshopPeers.h"
#include "rules/business/Mission.h"

class InfoScreen;
class MissionInfoScreen;
class CarRenderer;
struct MissionInfo;

class MissionController : public engine::Component, public IOrderController {
 public:
  InfoScreen* infoScreen = nullptr;
  MissionInfoScreen* missionInfoScreen = nullptr;
  CarRenderer* carRenderer = nullptr;

  // The current mission (none when every mission is done).
  MissionPtr CurrentMission() const;

  void Init(WorkshopController* workshop) override;
  void Info() override { MissionInfo(); }
  void New() override { NewMission(); }
  void NewMission();
  void MissionInfo();
  void UpdateCarView();
  void Accept();
  void Reject();

  std::vector<CatalogueItemInfo> GetCatalogueItems() override;
  std::vector<CarPartObject*> GetAssemblyParts(const CarTemplate& carTemplate,
                                               CarPart::Type type) override;
  CarAssemblyInfo GetAssemblyInfo(CarPart::Type type) override;
  std::vector<std::string> GetAvailableTemplates() override;
  void RepairComplete(std::function<void()> callback) override;
  bool ModeAvaialble(int32_t index) override;
  bool CanMovePart(const std::string& partId) override;
  bool CanRecyclePart(const std::string& partId) override;

 private:
  void ShowError(const std::string& text) const;
  void ShowInfo(const ::MissionInfo& info, bool backPressesYes);
  // The renderer draws the car from its first camera point, for the dialog's picture.
  void ShowCar(const CarDataPtr& car);

  WorkshopController* workshop_ = nullptr;
};
