#pragma once
// The model of the player's rank. Saved under "Experience".
#include <memory>
#include <string>
#include <vector>

#include "rules/progression/ExperienceConfig.h"
#include "rules/progression/ExperienceData.h"
#include "rules/progression/IExperienceListener.h"
#include "rules/records/ListenerList.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Experience {
 public:
  static constexpr const char* KEY = "Experience";

  Experience(engine::KeyValueStore& store, engine::Assets& assets);
  Experience(const Experience&) = delete;
  Experience& operator=(const Experience&) = delete;

  std::shared_ptr<const ExperienceConfig> config;
  std::shared_ptr<ExperienceData> data;

  void Subscribe(IExperienceListener* listener) { listeners_.Subscribe(listener); }
  void Unsubscribe(IExperienceListener* listener) { listeners_.Unsubscribe(listener); }
  // Subscribes; the handle unsubscribes when it goes.
  [[nodiscard]] Subscription Listen(IExperienceListener* listener) {
    return listeners_.Listen(listener);
  }

  int32_t Level() const { return data->level; }
  int32_t Exp() const { return data->exp; }
  int32_t UnlockedTemplatesCount() const;
  bool IsMaxLevel() const { return config->IsMaxLevel(data->level); }
  bool CanLevelup() const { return config->CanLevelUp(data->level, data->exp); }
  float LevelRate() const { return config->GetLevelRate(data->level, data->exp); }
  // The rewards of the next level-up.
  Money LevelupCash() const { return config->GetLevelupCashReward(data->level); }
  Money LevelupPremium() const { return config->GetLevelupPremiumReward(data->level); }

  // Unlocks the starting variant of a new game.
  void Init();
  // A positive amount is added (up to MaxExp), the listeners told, the record saved; anything
  // else is ignored.
  void AddExp(int32_t amount);
  // One level up. Callers test CanLevelup first; past the top it only warns.
  void Levelup();

  std::vector<std::string> GetUnlockedTemplates() const { return data->unlockedCarTemplates; }
  // The unlocked variant ids that contain the car id.
  std::vector<std::string> GetUnlockedTemplates(const std::string& carId) const;
  bool TemplateUnlocked(const std::string& carTemplateId) const;
  // Appends and saves an id not yet unlocked; nothing otherwise.
  void TemplateUnlock(const std::string& carTemplateId);
  int32_t CarRepairedCount(const std::string& carId) const;
  // Counts one more completed car of that model and saves.
  void RepairCar(const std::string& carId);

 private:
  ExperienceData Load() const;
  void Save() const;
  void Notify();
  // Brings a stored record that does not fit the level table back into it, with a warning.
  void Validate();

  engine::KeyValueStore& store_;
  ListenerList<IExperienceListener> listeners_;
};
