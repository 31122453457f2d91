#pragma once
// Bolt mode: the camera has closed in on one part, every bolt of it shows its marker, and the
// player taps the bolts one by one with the impact wrench. The last bolt completes the
// operation (taking the part off or putting it on); cancel abandons it, and every bolt must be
// tapped again next time. With the quick bolts setting on, a tap on any bolt does them all at
// once with one sound.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"

class Touhpad;
class CarBolt;
class CarPartObject;
class WorkshopController;

class BoltsScreen : public UiScreen {
 public:
  Touhpad* touhpad = nullptr;
  engine::Label* boltsModeLabel = nullptr;
  // "2 / 4": how many bolts are done (beyond the label of the mode).
  engine::Label* countLabel = nullptr;
  std::shared_ptr<const engine::AudioClip> impactWrenchMissSound;
  std::shared_ptr<const engine::AudioClip> impactWrenchHitSound;
  void LoadDefaultClips();

  void Init(WorkshopController* controller);
  void Show(CarPartObject* part, bool arg);
  void Hide();
  // The cancel button; also what "back" does while bolt mode shows.
  void CancelClicked();
  void Back() { CancelClicked(); }

  // A tap at a screen point (pixels, origin bottom-left).
  void BoltTap(const glm::vec2& point);

  CarPartObject* Part() const { return part_; }
  bool Attaching() const { return arg_; }
  int TappedCount() const { return static_cast<int>(bolts_.size()); }

 private:
  void TapBolt(CarBolt* bolt);
  void UpdateCount();

  WorkshopController* controller_ = nullptr;
  CarPartObject* part_ = nullptr;
  bool arg_ = false;
  std::vector<CarBolt*> bolts_;
};
