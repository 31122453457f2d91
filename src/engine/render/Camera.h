#pragma once
// A camera at its node, looking along the node's forward (+z), up along the node's up. It
// draws the nodes whose layer is in layerMask, to the screen or into `target`. Cameras are
// drawn in order of `depth`, lower first. Screen points are in pixels with the origin at the
// bottom-left corner (the interface's convention, UiSystem.h).
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  enum class Clear { Color, DepthOnly, Nothing };

  Camera() = default;
  Camera(const Camera& other) = default;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 100.0f;
  uint32_t layerMask = 0xFFFFFFFFu;
  std::shared_ptr<RenderTarget> target;  // null: the screen
  int depth = 0;
  Clear clear = Clear::Color;
  Color clearColor{0.2f, 0.22f, 0.25f, 1.0f};
  // The main camera (Scene: MainCamera) is the first active main one.
  bool main = false;
  // A camera with a target is drawn every frame unless this is false; then only by Render().
  bool drawEveryFrame = true;

  // Width over height of what it draws into: the target's, else the screen's.
  float Aspect(const glm::vec2& screenSize) const;
  glm::mat4 ViewMatrix() const;
  // Left-handed perspective with OpenGL depth (-1..1).
  glm::mat4 ProjectionMatrix(float aspect) const;
  // The ray from the camera through a screen point (pixels, origin bottom-left) of a screen or
  // target of `screenSize` pixels.
  Ray ScreenPointToRay(const glm::vec2& point, const glm::vec2& screenSize) const;
  // The screen point (pixels, origin bottom-left) of a world point, and its depth along the
  // view direction in z (negative: behind the camera).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;
  // Draws one picture into the target now (through the scene's OffscreenRenderer).
  void Render();

  // The first active, enabled camera marked main in the scene, else the first active one.
  static Camera* Main(const Scene& scene);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
