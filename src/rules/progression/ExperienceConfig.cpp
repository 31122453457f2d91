/*
 * Answers questions about levels and experience from the level table, without changing it.
 * Thresholds are running totals, so progress is measured between neighbouring entries, and lookups
 * that accept any level go through ClampLevel after an empty table has been dealt with.
 */
#include "rules/progression/ExperienceConfig.h"

#include <algorithm>

int32_t ExperienceConfig::ClampLevel(int32_t level) const {
  return std::clamp(level, 0, std::max(Count() - 1, 0));
}

int32_t ExperienceConfig::GetExp(int32_t level) const {
  if (levels.empty()) return 0;
  return levels[static_cast<size_t>(ClampLevel(level))].exp;
}

int32_t ExperienceConfig::MaxExp() const {
  if (levels.empty()) return 0;
  return std::max(levels.back().exp - 1, 0);
}

// An empty table makes every level from 0 up the highest, so CanLevelUp returns before it indexes.
bool ExperienceConfig::IsMaxLevel(int32_t level) const {
  return level + 1 >= Count();
}

bool ExperienceConfig::CanLevelUp(int32_t level, int32_t exp) const {
  if (level < 0 || IsMaxLevel(level)) return false;
  return exp >= levels[static_cast<size_t>(level)].exp;
}

float ExperienceConfig::GetLevelRate(int32_t level, int32_t exp) const {
  if (levels.empty()) return 0;
  const int32_t index = ClampLevel(level);
  const float upper = static_cast<float>(levels[static_cast<size_t>(index)].exp);
  const float lower =
      index > 0 ? static_cast<float>(levels[static_cast<size_t>(index) - 1].exp) : 0;
  // Equal or falling thresholds leave no span to divide by, so the rate jumps from 0 to 1.
  if (upper <= lower) return static_cast<float>(exp) >= upper ? 1.0f : 0.0f;
  // With thresholds 100 and 300, level 1 at 150 experience gives 50 / 200 = 0.25.
  return std::clamp((static_cast<float>(exp) - lower) / (upper - lower), 0.0f, 1.0f);
}

Money ExperienceConfig::GetLevelupCashReward(int32_t level) const {
  if (levels.empty()) return Money::Cash(0);
  return Money::Cash(levels[static_cast<size_t>(ClampLevel(level))].moneyReward);
}

Money ExperienceConfig::GetLevelupPremiumReward(int32_t level) const {
  if (levels.empty()) return Money::Premium(0);
  return Money::Premium(levels[static_cast<size_t>(ClampLevel(level))].premiumReward);
}
