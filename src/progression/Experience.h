/*
 * Pairs a read-only configuration with a mutable record, both open to callers, and loads the
 * record on construction.
 */
#pragma once
// The model of the player's rank. Saved under "Experience".
#include <memory>

#include "progression/ExperienceConfig.h"
#include "progression/ExperienceData.h"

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

 private:
  ExperienceData Load() const;
  void Save() const;

  // Held by reference, not owned: the store must outlive this object, since Save writes through
  // it.
  engine::KeyValueStore& store_;
};
