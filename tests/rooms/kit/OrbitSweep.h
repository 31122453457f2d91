#pragma once
// Sweeps a room's orbit camera over every pose its limits allow (yaw in 5-degree steps, the
// lowest, middle and highest pitch, the nearest, middle and farthest zoom, each framing given)
// and reports the poses where the camera stands inside a prop or a prop stands between it and
// what it looks at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/kit/RoomOutside.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/workshop/CarLayers.h"

namespace test {

// The number of bad poses (each also reported as a failure, at most five).
inline int SweepOrbit(engine::Scene& scene, WorkshopCamera& cam, const kit::Orbit& orbit,
                      const glm::vec3& target, const std::vector<float>& framings,
                      const std::string& where) {
  const float margin = 0.25f;  // the near plane, with room to spare
  std::vector<std::pair<engine::Bounds, engine::Node*>> props;
  for (auto* r : scene.FindComponents<engine::MeshRenderer>())
    if (r->GetNode()->Layer() == CarLayers::kRoom && r->GetNode()->ActiveInHierarchy()) {
      engine::Bounds b = r->WorldBounds();
      b.min -= glm::vec3(margin);
      b.max += glm::vec3(margin);
      props.emplace_back(b, r->GetNode());
    }
  EXPECT_GT(props.size(), 10u) << where;
  const float distances[] = {orbit.distanceRange.x,
                             (orbit.distanceRange.x + orbit.distanceRange.y) / 2,
                             orbit.distanceRange.y};
  const float pitches[] = {orbit.yRange.x, (orbit.yRange.x + orbit.yRange.y) / 2, orbit.yRange.y};
  int failures = 0;
  for (float framing : framings)
    for (float distance : distances)
      for (float pitch : pitches)
        for (int yaw = 0; yaw < 360 && failures < 5; yaw += 5) {
          cam.framing = {framing, 0};
          PlayerCameraSettings settings = orbit.Settings();
          settings.point = target;
          settings.distance = distance;
          cam.Setup(settings, true);
          const float perX = cam.xSpeed * cam.deltaScale / cam.screenSize.x;
          const float perY = cam.ySpeed * cam.deltaScale / cam.screenSize.y;
          cam.Move({static_cast<float>(yaw) / perX, (cam.Y() - pitch) / perY});
          const glm::vec3 eye = cam.GetNode()->Position();
          const std::string pose = where + " yaw " + std::to_string(yaw) + " pitch " +
                                   std::to_string(std::lround(pitch)) + " distance " +
                                   std::to_string(distance) + " framing " + std::to_string(framing);
          const glm::vec3 to = target - eye;
          const float reach = glm::length(to);
          if (auto hit = engine::RaycastMeshes(scene, {eye, to / reach}, reach,
                                               CarLayers::Mask(CarLayers::kRoom))) {
            ++failures;
            ADD_FAILURE() << pose << ": " << hit->node->Name() << " is in the way";
          }
          for (const auto& [box, node] : props)
            if (box.Contains(eye)) {
              ++failures;
              ADD_FAILURE() << pose << ": the camera is inside " << node->Name();
            }
        }
  cam.framing = {0, 0};
  return failures;
}

}  // namespace test
