/*
 * Places a bolt's marker beside its seat once and keeps it turned to the camera.
 */
#include "rooms/workshop/CarBoltView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

void CarBoltView::Init() {
  // The flag is copied with the marker, so a copy of a moved one stays put.
  if (moved_) return;
  moved_ = true;
  engine::Node* node = GetNode();
  node->SetPosition(node->Position() + offset);
}

void CarBoltView::Show(bool arg) {
  GetNode()->SetActive(arg);
}

void CarBoltView::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Main(*GetScene());
  if (!camera) return;
  const glm::vec3 eye = camera->GetNode()->Position();
  engine::Node* node = GetNode();
  // With the camera on the marker there is no direction to look in.
  if (glm::length(eye - node->Position()) < 1e-4f) return;
  node->LookAt(eye);
}
