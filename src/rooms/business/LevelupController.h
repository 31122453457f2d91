#pragma once
// What follows a finished car (own car, job or mission): when the player has reached the next
// level, the reward is paid (GameData::Levelup), a fanfare plays and the level dialog shows;
// then, level-up or not, every car variant whose conditions now hold is unlocked (saved at once,
// GameData::UnlockReadyCarTemplates) and presented one by one in the car-unlocked dialog with a
// picture of a clean car of it; then the callback runs.
//
// Entry point: CheckLevelup(callback), e.g. from the workshop when the player closes the
// completion dialog of a finished car: levelupController->CheckLevelup({}).
#include <deque>
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "rules/cars/CarTemplate.h"

class LevelupScreen;
class CarUnlockedScreen;
class CarRenderer;

class LevelupController : public engine::Component {
 public:
  LevelupScreen* screen = nullptr;
  CarUnlockedScreen* carUnlockedScreen = nullptr;
  CarRenderer* carRenderer = nullptr;
  // The renderer's picture in the car-unlocked dialog (hidden when no car could be drawn).
  engine::Image* carView = nullptr;
  std::shared_ptr<const engine::AudioClip> levelupSound;

  // Loads the shipped fanfare ("Sounds/levelup") from the shared audio.
  void LoadDefaultClips();

  void CheckLevelup(std::function<void()> callback);
  // Unlocks the variants that are ready and starts presenting them.
  void CheckCars();
  // The next variant's dialog, or the callback once none is left.
  void ShowCarUnlockedScreen();
  // Music down, the fanfare, music up again.
  void PlayAnimation();

  // Variants still to present.
  size_t Queued() const { return unlockedTemplates_.size(); }
  bool FanfarePlaying() const;

 private:
  std::function<void()> callback_;
  std::deque<CarTemplatePtr> unlockedTemplates_;
  engine::SequenceId fanfare_ = 0;
};
