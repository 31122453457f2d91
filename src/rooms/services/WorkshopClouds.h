#pragma once
// A field of clouds drifting past the workshop windows: copies of a cloud template appear in a
// band `spawnOffsetX` either side of the node along the world x axis, drift along the node's
// forward at `moveSpeed`, and are removed once `maxDistance` away from the node.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

class WorkshopClouds : public engine::Component {
 public:
  WorkshopClouds() = default;
  WorkshopClouds(const WorkshopClouds& other);

  // The node copied for each cloud (kept inactive, outside the field).
  engine::Node* cloudTemplate = nullptr;
  float spawnOffsetX = 0.0f;
  glm::vec2 spawnDelay{1.0f, 1.0f};
  float checkDelay = 1.0f;
  float maxDistance = 100.0f;
  float moveSpeed = 1.0f;
  bool prewarm = true;
  int32_t prewarmCount = 10;

  void Init();
  void Show(bool visible);
  const std::vector<engine::Node*>& Clouds() const { return clouds_; }

 protected:
  void Update() override;
  void OnCopied(const engine::CloneMap& map) override;

 private:
  engine::Random& Rng();
  void Spawn(const glm::vec3& at);
  float Now() const;

  std::vector<engine::Node*> clouds_;
  float nextSpawnTime_ = 0;
  float nextCheckTime_ = 0;
  engine::Random ownRandom_;
};
