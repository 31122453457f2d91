#pragma once
// Draws a car into a picture for the dialogs and the map: Show builds the car under this node
// (the previous one goes at once); Render places the camera and draws one picture into the
// camera's target. The node is active only while it draws.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "rules/records/CarData.h"

namespace engine {
class Camera;
}
class Car;

class CarRenderer : public engine::Component {
 public:
  CarRenderer() = default;
  CarRenderer(const CarRenderer& other) = default;

  engine::Camera* rendererCamera = nullptr;
  // The scene layer the shown car is moved to (below 0: kept as built), so a camera that draws
  // only that layer sees this car and nothing of the room around it.
  int carLayer = -1;

  Car* Show(const CarDataPtr& carData);
  void Render(const glm::vec3& position, const glm::quat& rotation);
  Car* GetCar() const { return car_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  Car* car_ = nullptr;
};
