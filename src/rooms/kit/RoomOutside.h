#pragma once
// What surrounds a room and looks at it: the sky and the yard seen through its windows, clouds
// drifting past the back wall, and the room's orbit camera with the limits it keeps to.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "rooms/services/PlayerCameraSettings.h"

namespace engine {
class Node;
}
class WorkshopCamera;
class WorkshopClouds;

namespace kit {

class Palette;
struct Shell;

struct Sky {
  // The backdrop behind the back wall, and the cameras' clear colour.
  engine::Color color{0.55f, 0.74f, 0.95f, 1};
  engine::Color ground{0.35f, 0.55f, 0.25f, 1};
  // From the back wall to the backdrop.
  float distance = 4.5f;
};

// Builds the backdrop, the yard round the room and two cloud fields behind the back wall
// (initialised, drifting along +x); returns the fields.
std::vector<WorkshopClouds*> BuildSky(engine::Node* root, const Shell& shell, const Sky& sky);

// Where a room's orbit camera may go: it circles `point` at a distance within `distanceRange`
// (zoom) and a pitch within `yRange` degrees, starting at `distance`. Props stay outside every
// pose this allows and off the line from any of them to the car (the room tests sweep it).
struct Orbit {
  glm::vec3 point{0.0f, 0.7f, 0.0f};
  float distance = 6.5f;
  glm::vec2 distanceRange{4.0f, 7.0f};
  glm::vec2 yRange{2.0f, 35.0f};

  PlayerCameraSettings Settings() const { return {point, distance, yRange}; }
};

// The room's camera: a main camera clearing to the sky's colour under an idle-drifting orbit
// camera set up at the orbit's start (yaw and pitch 0).
WorkshopCamera* BuildOrbitCamera(engine::Node* root, const Orbit& orbit, const Sky& sky);

}  // namespace kit
