#pragma once
// The orbit camera of the 3D rooms: circles a point at a distance, turned by drags (yaw `x`,
// pitch `y`, degrees), drifting on its own after a while without input, gliding to new
// settings or spinning round as a short celebration, and telling which object lies under a
// screen point. The node's pose is placed after every change; the rendering camera sits on the
// node (or below it).
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "rooms/services/PlayerCameraSettings.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

class WorkshopCamera : public engine::Component {
 public:
  // How far Cast reaches, in world units.
  static constexpr float kCastDistance = 20.0f;

  WorkshopCamera() = default;
  WorkshopCamera(const WorkshopCamera& other) = default;

  engine::Camera* cam = nullptr;
  engine::Curve aspectFovCurve;
  float deltaScale = 1000.0f;
  float xSpeed = 0.0f;
  float ySpeed = 1.0f;
  float applySettingsAnimationTime = 1.0f;
  bool orbitAnimation = false;
  float orbitAnimationDelay = 5.0f;
  glm::vec2 orbitAnimationVector{1.0f, 0.0f};

  void Show(bool visible);
  void Setup(float newDistance, const glm::vec3& newPoint);
  void Setup(const PlayerCameraSettings& settings, bool resetPosition = false);
  void Setup(const PlayerCameraSettings& settings, std::function<void()> callback);
  void Setup(uint32_t layerMask, const glm::vec2& clip);
  void Orbit(const glm::vec2& direction, float speed, float time, std::function<void()> callback);
  void Move(const glm::vec2& delta);
  // Closer (positive steps) or farther, each step a tenth, within zoomRange times the distance
  // the last Setup gave.
  void Zoom(float steps);
  // Nearer only by default, so a prop clear of the orbit at the set distance stays clear.
  glm::vec2 zoomRange{0.55f, 1.0f};
  // Where on the screen the point shows, as a fraction of the screen from its centre (0, 0:
  // the centre; 0.2: a fifth of the width right of it), so a panel can cover one side without
  // covering what is looked at. The camera slides sideways; it still circles the point.
  glm::vec2 framing{0.0f, 0.0f};
  // The node of the nearest object under a screen point (pixels, origin bottom-left), or null.
  engine::Node* Cast(const glm::vec2& screenPoint) const;

  float X() const { return x_; }
  float Y() const { return y_; }
  float Distance() const { return distance_; }
  const glm::vec3& Point() const { return point_; }
  const glm::vec2& YRange() const { return yRange_; }
  float OrbitAnimationTime() const { return orbitAnimationTime_; }
  bool Animating() const;
  // The screen the drags and casts are measured on: the interface's, else this.
  glm::vec2 screenSize{1280.0f, 720.0f};

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnCopied(const engine::CloneMap& map) override;

 private:
  void Place();
  void RestartIdle();
  void StopAnimation();
  float Now() const;
  glm::vec2 Screen() const;

  float x_ = 0;
  float y_ = 0;
  float distance_ = 5;
  float baseDistance_ = 5;
  glm::vec3 point_{0.0f};
  glm::vec2 yRange_{-10.0f, 80.0f};
  float orbitAnimationTime_ = 0;
  engine::SequenceId animation_ = 0;
};
