#pragma once
// The warehouse browser's rules on the scene side: when opened it lists the stored parts of
// every car model that has some (a part its model no longer has is listed as the scrap item),
// browses the models one at a time, sells a part for its scrap price through
// GameData::RecyclePart and enlarges the warehouse through GameData::TryUpgradeWarehouse. It
// listens to the warehouse while open.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/core/IWarehouseListener.h"
#include "rules/core/WarehousePartInfo.h"
#include "rules/records/Subscription.h"

class IGameController;
class WarehouseRoom;
class WarehouseScreen;
class ConfirmScreenPurchase;
class NotEnoughMoneyScreen;

class WarehouseController : public engine::Component, public IWarehouseListener {
 public:
  // The store room, built on the first opening by `buildRoom` (BuildWarehouse sets it) so the
  // start-up does not hold a room the player may never open.
  WarehouseRoom* room = nullptr;
  std::function<void()> buildRoom;
  WarehouseScreen* warehouseScreen = nullptr;
  ConfirmScreenPurchase* confirmScreen = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;

  int carIndex = 0;
  std::vector<std::string> cars;
  std::map<std::string, std::vector<WarehousePartInfo>> parts;
  // The models among `cars` that the game no longer ships: their parts are all scrap.
  std::set<std::string> unshipped;

  // The game controller opens the workshop again when the room closes.
  void Init(IGameController* controller);
  void Show();
  void Show(bool visible);
  void PrevCar();
  void NextCar();
  void Upgrade();
  void Recycle(const WarehousePartInfo& info);
  void Close();
  bool Open() const { return open_; }

  std::string CarId() const;
  // The model's name; "Warehouse_oldModel" for a model no longer shipped.
  std::string CarTitle() const;
  const std::vector<WarehousePartInfo>& CurrentParts() const;
  bool PrevAvailable() const { return carIndex > 0; }
  bool NextAvailable() const { return carIndex < static_cast<int>(cars.size()) - 1; }

  void OnMoneyChanged(Money::Type, int32_t) override {}
  void OnPartsChanged() override;
  void OnToolsChanged() override {}
  void OnPartRepaired() override {}
  void OnCarChanged() override {}

 protected:
  void OnDestroy() override { subscription_.Reset(); }

 private:
  void Refresh();
  IGameController* controller_ = nullptr;
  Subscription subscription_;
  bool open_ = false;
};
