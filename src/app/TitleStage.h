#pragma once
// The 3D scene behind the title screen: a corner of the workshop with a car on the floor,
// lit by one sun through the skylight, seen by a camera that slowly circles the car.
#include "engine/scene/Component.h"

namespace engine {
class Scene;
class Node;
}  // namespace engine

// Swings the camera's node to and fro around a point at a fixed distance and height, over
// the open side of the room (it never passes behind the walls).
class StageOrbit : public engine::Component {
 public:
  float distance = 7.5f;
  float height = 2.6f;
  float centerAngle = 1.25f;  // radians around the y axis, from +x towards +z
  float swing = 0.75f;        // radians either side of the centre
  float speed = 0.15f;        // of the swing's phase, radians per second
  float phase = 1.6f;
  float targetHeight = 0.7f;

  void Apply();

 protected:
  void Start() override { Apply(); }
  void Update() override;
};

// Builds the stage into the scene; returns the camera's orbit.
StageOrbit* BuildTitleStage(engine::Scene& scene);
