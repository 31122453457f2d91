/*
 * Runs the steps that follow a finished car as a chain of callbacks. CheckLevelup takes at most
 * one level and shows its dialog, whose closing leads to CheckCars. That fills a queue with newly
 * unlocked variants, and ShowCarUnlockedScreen calls itself back after each dialog until the queue
 * is empty. The stored callback runs last. A screen that is not set is skipped, so the chain still
 * reaches its end.
 */
#include "rooms/business/LevelupController.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/CarUnlockedScreen.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarRenderer.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"

void LevelupController::LoadDefaultClips() {
  levelupSound = engine::Audio::Shared().Clip("Sounds/levelup");
}

void LevelupController::CheckLevelup(std::function<void()> callback) {
  callback_ = std::move(callback);
  if (!GameData::Initialized()) return;
  Experience& experience = GameData::experience();
  if (!experience.CanLevelup()) {
    CheckCars();
    return;
  }
  // One level per call: a larger gain is taken on the following runs.
  const int32_t level = experience.Level();
  // Level and rewards are read before GameData::Levelup, which changes what they are based on. The
  // dialog is given the old level plus 2, so an old value of 0 is passed as 2.
  const Money cash = experience.LevelupCash();
  const Money premium = experience.LevelupPremium();
  GameData::Levelup(cash, premium);
  PlayAnimation();
  if (screen)
    screen->Show(level + 2, cash, premium, [this] { CheckCars(); });
  else
    CheckCars();
}

void LevelupController::CheckCars() {
  // Drops what an interrupted earlier round left, so no variant is presented twice.
  unlockedTemplates_.clear();
  if (GameData::Initialized())
    for (const CarTemplatePtr& item : GameData::UnlockReadyCarTemplates())
      unlockedTemplates_.push_back(item);
  ShowCarUnlockedScreen();
}

void LevelupController::ShowCarUnlockedScreen() {
  if (unlockedTemplates_.empty() || carUnlockedScreen == nullptr) {
    unlockedTemplates_.clear();
    // From a copy: the callback may start a new check, which replaces the stored one.
    std::function<void()> callback = callback_;
    if (callback) callback();
    return;
  }
  const CarTemplatePtr next = unlockedTemplates_.front();
  // Removed before the dialog opens, because closing it enters this method again and must find the
  // next variant at the front.
  unlockedTemplates_.pop_front();
  // Stays false without a renderer, a car or an offer point; the picture is then hidden, as it
  // would otherwise show an older render.
  bool drawn = false;
  if (carRenderer) {
    Car* car = carRenderer->Show(next->CreateCarData());
    if (car && !car->offerPoints.empty() && car->offerPoints.front()) {
      car->OpenHood(false);
      carRenderer->Render(car->offerPoints.front()->Position(),
                          car->offerPoints.front()->Rotation());
      drawn = true;
    }
  }
  if (carView) carView->GetNode()->SetActive(drawn);
  carUnlockedScreen->Show(*next, [this] { ShowCarUnlockedScreen(); });
}

void LevelupController::PlayAnimation() {
  // Stops a fanfare still running, whose closing fade would bring the music up in the middle of
  // the new one.
  StopSequence(fanfare_);
  // Without a clip the wait is 0 and the music comes straight back up.
  const float length = levelupSound ? static_cast<float>(levelupSound->LengthSeconds()) : 0.0f;
  fanfare_ = StartSequence(engine::Sequence()
                               .Do([this] {
                                 MusicBox::Fade(false, 0.5f);
                                 SoundBox::PlaySound(levelupSound);
                               })
                               .Wait(length)
                               .Do([] { MusicBox::Fade(true, 0.5f); }));
}

bool LevelupController::FanfarePlaying() const {
  return SequenceRunning(fanfare_);
}
