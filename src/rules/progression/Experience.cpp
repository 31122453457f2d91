/*
 * Keeps the player's level, total experience, unlocked variants and completed-car counts in one
 * record, loaded at construction and fitted to the level table. Changes are made in memory and
 * then the whole record is written; a change of level or experience is told to the listeners
 * before that write. Experience and level move separately: AddExp never raises the level, and
 * Levelup takes nothing from the total.
 */
#include "rules/progression/Experience.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/LoadClamp.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const ExperienceConfig> ExperienceConfig::Find(engine::Assets& assets) {
  return assets.Config<ExperienceConfig>(PATH);
}

Experience::Experience(engine::KeyValueStore& store, engine::Assets& assets)
    : config(ExperienceConfig::Find(assets)), store_(store) {
  // Loaded in the body because data is declared before store_: an initializer calling Load would
  // use store_ before it is bound. Validate needs both config and data.
  data = std::make_shared<ExperienceData>(Load());
  Validate();
}

ExperienceData Experience::Load() const {
  return engine::LoadRecord<ExperienceData>(store_, KEY);
}

void Experience::Save() const {
  engine::SaveRecord(store_, KEY, data);
}

void Experience::Validate() {
  // Without a level table (a content fault, logged by the loader) there is nothing to fit.
  if (config->Count() == 0) return;
  // Levels count from 0, so a table of 10 entries allows 0 to 9 and a stored 12 becomes 9.
  const int32_t top = std::max(config->Count() - 1, 0);
  if (data->level < 0 || data->level > top) {
    engine::Log::Warning("Experience: stored level " + std::to_string(data->level) +
                         " is outside the level table; level " + std::to_string(top) + " is used");
    data->level = std::clamp(data->level, 0, top);
  }
  if (data->exp < 0 || data->exp > config->MaxExp()) {
    engine::Log::Warning("Experience: stored exp " + std::to_string(data->exp) + " is outside 0.." +
                         std::to_string(config->MaxExp()) + "; it is clamped");
    data->exp = std::clamp(data->exp, 0, config->MaxExp());
  }
  // A model is listed only once a car of it has been completed, so the lowest count is 1, not 0.
  for (auto& entry : data->repairedCars)
    engine::ClampLoaded(entry.count, 1, std::numeric_limits<int32_t>::max(), "completed car count");
}

// The values are copied first, so every listener of this round gets the same three even if one of
// them changes the model.
void Experience::Notify() {
  const int32_t level = data->level;
  const int32_t exp = data->exp;
  const float rate = LevelRate();
  listeners_.Notify([&](IExperienceListener& l) { l.OnChanged(level, exp, rate); });
}

int32_t Experience::UnlockedTemplatesCount() const {
  return static_cast<int32_t>(data->unlockedCarTemplates.size());
}

// Calling it again changes nothing, since TemplateUnlock skips an id already held.
void Experience::Init() {
  if (config->defalutCarTemplate.empty()) {
    engine::Log::Warning("Experience: the level table names no starting car variant");
    return;
  }
  TemplateUnlock(config->defalutCarTemplate);
}

void Experience::AddExp(int32_t amount) {
  if (amount <= 0) return;
  // With a last threshold of 1000, 990 plus 50 is held at 999.
  data->exp = std::clamp(engine::ClampedAdd(data->exp, amount), 0, config->MaxExp());
  Notify();
  Save();
}

// LevelupCash and LevelupPremium look up the current level, so the rewards of this step must be
// read before the call; afterwards they give those of the following one.
void Experience::Levelup() {
  if (IsMaxLevel()) {
    engine::Log::Warning("Experience: Levelup at the highest level is ignored");
    return;
  }
  data->level += 1;
  Notify();
  Save();
}

// The car id may stand anywhere in the variant id; an empty one matches every variant.
std::vector<std::string> Experience::GetUnlockedTemplates(const std::string& carId) const {
  std::vector<std::string> result;
  for (const std::string& id : data->unlockedCarTemplates)
    if (id.find(carId) != std::string::npos) result.push_back(id);
  return result;
}

bool Experience::TemplateUnlocked(const std::string& carTemplateId) const {
  const auto& list = data->unlockedCarTemplates;
  return std::find(list.begin(), list.end(), carTemplateId) != list.end();
}

// This check keeps each id once in the list, which UnlockedTemplatesCount relies on.
void Experience::TemplateUnlock(const std::string& carTemplateId) {
  if (TemplateUnlocked(carTemplateId)) return;
  data->unlockedCarTemplates.push_back(carTemplateId);
  Save();
}

int32_t Experience::CarRepairedCount(const std::string& carId) const {
  for (const auto& entry : data->repairedCars)
    if (entry.carId == carId) return entry.count;
  return 0;
}

// The first completion adds the entry with count 1, later ones raise it. The listeners are not
// told.
void Experience::RepairCar(const std::string& carId) {
  bool found = false;
  for (auto& entry : data->repairedCars) {
    if (entry.carId == carId) {
      entry.count = engine::ClampedAdd(entry.count, 1);
      found = true;
      break;
    }
  }
  if (!found) data->repairedCars.push_back({carId, 1});
  Save();
}
