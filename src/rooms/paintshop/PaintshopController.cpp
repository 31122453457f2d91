/*
 * Runs a paint job from opening the room to paying for it. Opening places a new model of the
 * workshop's car and loads its paint as both the baseline `paint` and the edit `newPaint`. Each
 * edit changes `newPaint` and then goes through Change(), which prices the three parts against the
 * baseline and repaints the model. Apply() and Upgrade() pay only inside the confirm dialog's
 * callback. After a successful job SetPaint() makes both paints equal again, which brings the
 * price back to 0.
 */
#include "rooms/paintshop/PaintshopController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/paintshop/PaintshopRoom.h"
#include "rooms/paintshop/PaintshopScreen.h"
#include "rooms/paintshop/SprayEffect.h"
#include "rooms/services/IGameController.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/workshop/Car.h"
#include "rules/cars/MaterialManager.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Paintshop.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

namespace {

float Channel(float value, bool& fixed) {
  if (std::isfinite(value) && value >= 0.0f && value <= 1.0f) return value;
  fixed = true;
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

engine::Color Clamped(const engine::Color& c, bool& fixed) {
  return {Channel(c.r, fixed), Channel(c.g, fixed), Channel(c.b, fixed), Channel(c.a, fixed)};
}

}  // namespace

void PaintshopController::Init(IGameController* controller) {
  controller_ = controller;
  if (paintshopScreen) paintshopScreen->Init(this);
  Show(false);
}

bool PaintshopController::Show() {
  // The builder returns nothing and sets `room` on this controller, hence the second test of
  // `room` below.
  if (GameData::Initialized() && room == nullptr && buildRoom) buildRoom();
  if (!GameData::Initialized() || room == nullptr) return Refuse("the room is not built");
  Warehouse& warehouse = GameData::warehouse();
  if (!warehouse.HasCar()) return Refuse("the workshop holds no car to paint");
  for (SprayEffect* effect : room->paintEffects)
    effect->Stop();
  // The car of an earlier opening goes before another is created at the same place.
  DestroyCar();
  room->ChangeRoom(Level());
  car_ = Car::Create(warehouse.Car(), room->carPlace);
  if (car_ == nullptr)
    return Refuse("the workshop's car \"" + warehouse.Car()->id + "\" has no model to show");
  car_->GetNode()->SetLocalRotation(glm::quat(glm::radians(carRotation)));
  Show(true);
  if (room->cam) {
    // Needs the car to exist already, as its centre is what the camera is set up on.
    room->cam->Setup(PlayerCameraSettings{car_->Center(), carMode.distance, carMode.yRange}, true);
    room->cam->Setup(carMode.layerMask, carMode.clip);
  }
  open_ = true;
  // Loads the paint before the screen opens, so Color(), ColorType() and Price() already answer
  // for this car.
  SetPaint();
  if (paintshopScreen) paintshopScreen->Show();
  return true;
}

// Always returns false, so Show() can log, go back and report the failure in one return statement.
bool PaintshopController::Refuse(const std::string& why) {
  engine::Log::Warning("paintshop: " + why + "; back to the workshop");
  open_ = false;
  Show(false);
  // The workshop hid itself to come here: it opens again, with the reason over it.
  if (controller_) controller_->ShowWorkshop();
  if (infoScreen)
    infoScreen->Show(LocalizationValues::LabelError(), Localization::GetText("Paintshop_noCar"),
                     LocalizationValues::LabelOk(), nullptr);
  return false;
}

void PaintshopController::DestroyCar() {
  if (car_ == nullptr) return;
  GetScene()->DestroyNow(car_->GetNode());
  // SetPaint(), Change() and the next DestroyCar() take null to mean that there is no car, so the
  // pointer must not outlive the node.
  car_ = nullptr;
}

void PaintshopController::Show(bool visible) {
  // Does nothing until the room is built, which lets Init() call it at start-up.
  if (room) room->GetNode()->SetActive(visible);
}

CarPaint PaintshopController::Sanitized(const CarPaint& stored) {
  CarPaint safe = stored;
  bool fixed = false;
  for (engine::Color& c : safe.colors)
    c = Clamped(c, fixed);
  // Counts at least one type, so the clamp's upper bound cannot fall below its lower one. With 3
  // types, a stored type 7 becomes 2.
  const int32_t types = std::max(1, MaterialManager::Instance().ColorTypesCount());
  if (safe.bodyColorType < 0 || safe.bodyColorType >= types) {
    fixed = true;
    safe.bodyColorType = std::clamp(safe.bodyColorType, 0, types - 1);
  }
  if (fixed)
    engine::Log::Warning(
        "paintshop: the car's stored paint is out of range (a channel outside [0, 1] or an "
        "unknown colour type); it is edited as the nearest valid paint");
  return safe;
}

void PaintshopController::SetPaint() {
  if (car_ == nullptr) return;
  const CarPaint stored(car_->ColorType(), car_->Color(), car_->WindowsColor(),
                        car_->WheelsColor());
  // A damaged stored value is shown and priced as the nearest valid paint; the record itself
  // stays as it is until the player applies a paint job.
  paint = Sanitized(stored);
  newPaint = paint;
  Change();
}

bool PaintshopController::Differ(const engine::Color& a, const engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // Written as a negated "less than" so that a NaN counts as a difference. One channel off by
  // 0.001 gives 1e-6 and differs; off by 0.000001 gives 1e-12 and does not.
  return !(dr * dr + dg * dg + db * db + da * da < 1e-10f);
}

void PaintshopController::Change() {
  if (!GameData::Initialized()) return;
  const Paintshop& shop = GameData::paintshop();
  // A new body type is charged even when the colour stays the same; with the old type only a
  // changed colour is. Either way the price is that of the edit's type, and type and colour
  // changed together are charged once.
  if (newPaint.bodyColorType == paint.bodyColorType)
    prices[0] = Differ(newPaint.BodyColor(), paint.BodyColor())
                    ? shop.GetBodyPaintPrice(newPaint.bodyColorType)
                    : 0;
  else
    prices[0] = shop.GetBodyPaintPrice(newPaint.bodyColorType);
  prices[1] = Differ(newPaint.WindowsColor(), paint.WindowsColor()) ? shop.WindowsPaintPrice() : 0;
  prices[2] = Differ(newPaint.WheelsColor(), paint.WheelsColor()) ? shop.WheelsPaintPrice() : 0;
  if (paintshopScreen) paintshopScreen->UpdatePrice(Price());
  if (car_) car_->Paint(newPaint);
}

int32_t PaintshopController::Price() const {
  // Added up in 64 bits, since three 32-bit prices can overflow: two of 2,000,000,000 give
  // 2,147,483,647 after the clamp. A negative sum becomes 0, which CanApply() refuses.
  const int64_t sum = int64_t{prices[0]} + prices[1] + prices[2];
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

int32_t PaintshopController::Level() const {
  return GameData::Initialized() ? GameData::paintshop().Level() : 0;
}

void PaintshopController::Paint(const engine::Color& color) {
  bool fixed = false;
  newPaint.Change(modeIndex, Clamped(color, fixed));
  if (fixed) engine::Log::Warning("paintshop: a colour outside [0, 1] was clamped");
  Change();
}

void PaintshopController::Paint(int32_t type) {
  const int32_t types = std::max(1, MaterialManager::Instance().ColorTypesCount());
  if (type < 0 || type >= types) {
    engine::Log::Warning("paintshop: colour type " + std::to_string(type) + " does not exist");
    type = std::clamp(type, 0, types - 1);
  }
  newPaint.Change(type);
  Change();
}

void PaintshopController::ChangeMode(int index) {
  // Color() indexes the colours with this value unchecked, so it has to stay within 0 to 2; an
  // index of 3 becomes 2.
  modeIndex = std::clamp(index, 0, 2);
}

void PaintshopController::PaintReset() {
  newPaint.Reset(modeIndex, paint);
  Change();
}

void PaintshopController::Apply(std::function<void()> callback) {
  if (!CanApply() || confirmScreen == nullptr) return;
  // Copied into the callback below, so the amount charged is the one the dialog showed.
  const Money price = Money::Cash(Price());
  confirmScreen->Show(LocalizationValues::CarPaintTitle(), LocalizationValues::CarPaintDescr(),
                      price, [this, price, callback = std::move(callback)] {
                        // When the payment fails the edit stays in `newPaint` and the caller's
                        // callback is not run.
                        if (!GameData::TryPaintCar(newPaint, price)) {
                          if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
                          return;
                        }
                        SetPaint();
                        SoundBox::PlaySound(paintSound);
                        if (room) {
                          // Effects pair with colours by index, in the order of `prices`: body,
                          // windows, wheels. SetPaint() has just reloaded `newPaint` from the car,
                          // so the spray shows the applied colours.
                          for (size_t i = 0; i < room->paintEffects.size() && i < 3; ++i) {
                            room->paintEffects[i]->SetStartColor(newPaint.colors[i]);
                            room->paintEffects[i]->Play();
                          }
                        }
                        if (callback) callback();
                      });
}

void PaintshopController::Upgrade() {
  if (!GameData::Initialized() || confirmScreen == nullptr) return;
  Paintshop& shop = GameData::paintshop();
  if (!shop.CanUpgrade()) return;
  const Money price = shop.UpgradePrice();
  // The text is chosen by the level before the upgrade: at level 1 the key is
  // "PaintshopUpgradeDescr_1".
  const std::string descr =
      Localization::GetText(engine::FormatText("PaintshopUpgradeDescr_{0}", {shop.Level()}));
  confirmScreen->Show(Localization::GetText("PaintshopUpgrade_title"), descr, price, [this, price] {
    if (!GameData::TryUpgradePaintshop(price)) {
      if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
      return;
    }
    // GameData::TryUpgradePaintshop has reported the upgrade to the analytics.
    SoundBox::PlayMoneySound();
    // Level() is read again here, after the payment, so the room follows the level the upgrade led
    // to.
    if (room) room->ChangeRoom(Level());
    if (paintshopScreen) paintshopScreen->UpdateButtons();
  });
}

void PaintshopController::Close() {
  if (paintshopScreen) paintshopScreen->Hide();
  if (room)
    for (SprayEffect* effect : room->paintEffects)
      effect->Stop();
  // The edit is dropped with the room's car; the record holds what was applied.
  DestroyCar();
  open_ = false;
  Show(false);
  // Comes last, when the car is gone, the room is hidden and Open() already answers false.
  if (controller_) controller_->ShowWorkshop();
}
