#pragma once
// The paintshop's rules on the scene side: it shows the workshop's car in the paintshop room,
// keeps the car's paint as stored (`paint`) and the edit in progress (`newPaint`), prices only
// the parts of the job that differ, previews the edit on the room's own car, and applies it
// through GameData::TryPaintCar. The stored record changes only there; leaving drops the edit.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "rooms/services/ViewMode.h"
#include "rules/records/CarPaint.h"

class Car;
class IGameController;
class PaintshopRoom;
class PaintshopScreen;
class ConfirmScreenPurchase;
class InfoScreen;
class NotEnoughMoneyScreen;

class PaintshopController : public engine::Component {
 public:
  // The room, built on the first opening by `buildRoom` (BuildPaintshop sets it) so the
  // start-up does not hold a room the player may never open.
  PaintshopRoom* room = nullptr;
  std::function<void()> buildRoom;
  PaintshopScreen* paintshopScreen = nullptr;
  ConfirmScreenPurchase* confirmScreen = nullptr;
  InfoScreen* infoScreen = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;
  ViewMode carMode;
  glm::vec3 carRotation{0, 30, 0};
  std::shared_ptr<const engine::AudioClip> paintSound;

  CarPaint paint;
  CarPaint newPaint;
  std::array<int32_t, 3> prices{};
  int modeIndex = 0;

  // The game controller opens the workshop again when the room closes.
  void Init(IGameController* controller);
  // Opens the room with the workshop's car; false (with an information dialog) when the
  // workshop holds no car to paint.
  bool Show();
  void Show(bool visible);
  void SetPaint();
  void Change();
  // The current mode's colour of the edit (each channel clamped to [0, 1]).
  void Paint(const engine::Color& color);
  // The edit's body colour type (clamped to the types there are).
  void Paint(int32_t type);
  void ChangeMode(int index);
  void PaintReset();
  void Apply(std::function<void()> callback);
  void Upgrade();
  void Close();

  const engine::Color& Color() const { return newPaint.colors[static_cast<size_t>(modeIndex)]; }
  int32_t ColorType() const { return newPaint.bodyColorType; }
  int32_t Price() const;
  bool CanApply() const { return Price() > 0; }
  int32_t Level() const;
  Car* GetCar() const { return car_; }
  bool Open() const { return open_; }

  // Two colours differ when the squared length of their difference (r, g, b, a) is 1e-10 or
  // more.
  static bool Differ(const engine::Color& a, const engine::Color& b);
  // A stored paint made safe to edit: channels clamped to [0, 1] and the colour type to the
  // types there are, each fix logged.
  static CarPaint Sanitized(const CarPaint& paint);

 private:
  // Logs why the room cannot open and goes back to the workshop with an explanation.
  bool Refuse(const std::string& why);
  void DestroyCar();
  IGameController* controller_ = nullptr;
  Car* car_ = nullptr;
  bool open_ = false;
};
