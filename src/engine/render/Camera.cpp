/*
 * Converts between world points and screen pixels for a camera node, and finds the scene's main
 * camera among those that registered in Awake. ScreenPointToRay and WorldToScreenPoint build the
 * same projection times view, one of them inverted, so the ray cast back through a projected pixel
 * runs along the line to the original point. Both matrices are rebuilt at each call, so changes to
 * the node or the lens fields count at once.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Scene.h"

namespace engine {

void Camera::Awake() {
  GetScene()->Register<Camera>(this);
}
void Camera::OnDestroy() {
  GetScene()->Unregister<Camera>(this);
}

float Camera::Aspect(const glm::vec2& screenSize) const {
  if (target) return static_cast<float>(target->Width()) / static_cast<float>(target->Height());
  return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
  const Node* node = GetNode();
  const glm::vec3 eye = node->Position();
  return glm::lookAtLH(eye, eye + node->Forward(), node->Up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(const glm::vec2& point, const glm::vec2& screenSize) const {
  const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
  const glm::mat4 inv = glm::inverse(ProjectionMatrix(Aspect(size)) * ViewMatrix());
  const float x = 2.0f * point.x / size.x - 1.0f;
  const float y = 2.0f * point.y / size.y - 1.0f;
  // Unprojects the pixel at both ends of the depth range, -1 and 1, so the ray starts on the near
  // plane, not at the eye.
  glm::vec4 nearPoint = inv * glm::vec4(x, y, -1.0f, 1.0f);
  glm::vec4 farPoint = inv * glm::vec4(x, y, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  Ray ray;
  ray.origin = glm::vec3(nearPoint);
  ray.direction = glm::normalize(glm::vec3(farPoint - nearPoint));
  return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const {
  const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
  const glm::vec4 clip = ProjectionMatrix(Aspect(size)) * ViewMatrix() * glm::vec4(world, 1.0f);
  const float along = glm::dot(world - GetNode()->Position(), GetNode()->Forward());
  // On the plane through the eye w is 0 and no pixel exists; x and y mean nothing there.
  if (std::abs(clip.w) < 1e-12f) return glm::vec3(0, 0, along);
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return glm::vec3((ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, along);
}

void Camera::Render() {
  if (OffscreenRenderer* renderer = Services().renderer) {
    renderer->DrawNow(*this);
  } else if (target) {
    // Without a renderer nothing is drawn, but the target is still marked as if it had been.
    target->MarkDrawn();
  }
}

Camera* Camera::Main(const Scene& scene) {
  Camera* first = nullptr;
  for (Component* c : scene.Registered<Camera>()) {
    auto* cam = static_cast<Camera*>(c);
    if (!cam->IsActiveAndEnabled()) continue;
    if (cam->main) return cam;
    if (!first) first = cam;
  }
  return first;
}

}  // namespace engine
