// The orbit camera's companions: the rotator, the animation starter and the cloud field.
#include "engine/core/Platform.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/services/WorkshopCameraAnimation.h"
#include "rooms/services/WorkshopCameraRotator.h"
#include "rooms/services/WorkshopClouds.h"

// The step is not scaled by frame time: the default 1 adds up to 60 a second at 60 frames and to
// 30 at 30.
void WorkshopCameraRotator::Update() {
  if (cam) cam->Move({direction.x, direction.y});
}

// The copy constructor takes `cam` over as it is, so without this step a copied rotator would go
// on turning the original's camera.
void WorkshopCameraRotator::OnCopied(const engine::CloneMap& map) {
  cam = map.Map(cam);
}

void WorkshopCameraAnimation::Start() {
  // The search goes by interface, so the concrete animation class does not matter. The first match
  // is played and ends the search; a node without one is left alone.
  for (size_t i = 0; i < GetNode()->ComponentCount(); ++i)
    if (auto* anim = dynamic_cast<DesignerAnimation*>(GetNode()->ComponentAt(i))) {
      anim->Play();
      return;
    }
}

// Only the settings are copied. The cloud list, both due times and the random source start fresh,
// because the listed clouds belong to the original.
WorkshopClouds::WorkshopClouds(const WorkshopClouds& other)
    : engine::Component(other),
      cloudTemplate(other.cloudTemplate),
      spawnOffsetX(other.spawnOffsetX),
      spawnDelay(other.spawnDelay),
      checkDelay(other.checkDelay),
      maxDistance(other.maxDistance),
      moveSpeed(other.moveSpeed),
      prewarm(other.prewarm),
      prewarmCount(other.prewarmCount) {}

// Clouds draw on a source of their own: how many drift by depends on the frames' timing, and
// the game's own numbers (the market's offers, the jobs) must not.
engine::Random& WorkshopClouds::Rng() {
  return ownRandom_;
}

float WorkshopClouds::Now() const {
  return static_cast<float>(GetTime().PlayTime());
}

void WorkshopClouds::Init() {
  clouds_.clear();
  if (!prewarm) return;
  engine::Node* node = GetNode();
  for (int32_t i = 0; i < prewarmCount; ++i) {
    const float offset = Rng().Range(-spawnOffsetX, spawnOffsetX);
    // Depths from 0 to `maxDistance` along the drift fill the field at once, as if clouds had been
    // spawning for a while.
    const float depth = Rng().Range(0.0f, maxDistance);
    Spawn(node->Position() + glm::vec3(offset, 0, 0) + node->Forward() * depth);
  }
}

void WorkshopClouds::Show(bool visible) {
  GetNode()->SetActive(visible);
}

void WorkshopClouds::Spawn(const glm::vec3& at) {
  if (!cloudTemplate) return;
  engine::Node* cloud = GetScene()->Copy(*cloudTemplate, GetNode());
  // The template is kept inactive, so its copy has to be switched on.
  cloud->SetActive(true);
  cloud->SetPosition(at);
  cloud->SetRotation(glm::quat(1, 0, 0, 0));
  clouds_.push_back(cloud);
}

void WorkshopClouds::Update() {
  engine::Node* node = GetNode();
  const glm::vec3 step = node->Forward() * (moveSpeed * GetTime().DeltaTime());
  for (engine::Node* cloud : clouds_)
    cloud->SetPosition(cloud->Position() + step);
  const float now = Now();
  if (now >= nextSpawnTime_) {
    Spawn(node->Position() + glm::vec3(Rng().Range(-spawnOffsetX, spawnOffsetX), 0, 0));
    // The delay counts from now, not from the time that was due, so a long frame yields one cloud
    // and no burst. The due time starts at 0, which lets the first update spawn.
    nextSpawnTime_ = now + Rng().Range(spawnDelay.x, spawnDelay.y);
  }
  if (now >= nextCheckTime_) {
    const glm::vec3 origin = node->Position();
    // A cloud is destroyed and dropped from the list in one pass, so the movement loop above never
    // meets a destroyed one. At exactly `maxDistance` it already goes.
    std::erase_if(clouds_, [&](engine::Node* cloud) {
      if (glm::length(cloud->Position() - origin) < maxDistance) return false;
      GetScene()->Destroy(cloud);
      return true;
    });
    nextCheckTime_ = now + checkDelay;
  }
}

void WorkshopClouds::OnCopied(const engine::CloneMap& map) {
  cloudTemplate = map.Map(cloudTemplate);
}
