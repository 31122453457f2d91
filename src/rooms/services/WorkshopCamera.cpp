/*
 * The state is a yaw, a pitch, a distance and a point; Setup, Orbit, Move, Zoom and the idle drift
 * change it, and Place turns it into the node's pose. Code that changes any of these values must
 * call Place afterwards, or the view stays where it was. Glides and spins run as one sequence
 * whose id is in animation_, and starting either stops the one before. The idle drift waits until
 * orbitAnimationTime_, which input and each Setup push forward.
 */
#include "rooms/services/WorkshopCamera.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Raycast.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSystem.h"

float WorkshopCamera::Now() const {
  return static_cast<float>(GetTime().PlayTime());
}

glm::vec2 WorkshopCamera::Screen() const {
  if (const engine::UiSystem* ui = Services().ui) {
    const glm::vec2 s = ui->ScreenSize();
    // A size of zero is passed over, since Move divides by the result.
    if (s.x > 0 && s.y > 0) return s;
  }
  return screenSize;
}

void WorkshopCamera::Start() {
  if (cam && !aspectFovCurve.Empty())
    cam->fieldOfView = aspectFovCurve.Evaluate(cam->Aspect(Screen()));
  // Yaw and pitch from the node's rotation: its forward's heading and elevation.
  const glm::vec3 f = GetNode()->Forward();
  // The inverse of the rotation in Place: looking along +Z is yaw 0, along +X is yaw 90, and
  // looking down is a positive pitch.
  x_ = glm::degrees(std::atan2(f.x, f.z));
  // The clamp keeps a rounding error just past 1 from making asin return NaN.
  y_ = glm::degrees(std::asin(glm::clamp(-f.y, -1.0f, 1.0f)));
}

void WorkshopCamera::Place() {
  // 1. Wrap, then clamp the pitch.
  if (y_ < -360) y_ += 360;
  if (y_ > 360) y_ -= 360;
  // This also applies to the zero pitch set by Setup and Orbit: with a range of 10 to 80 it
  // becomes 10.
  y_ = glm::clamp(y_, yRange_.x, yRange_.y);
  // 2. Pitch about the horizontal axis, then yaw about the vertical one.
  const glm::quat rotation = glm::angleAxis(glm::radians(x_), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(y_), glm::vec3(1, 0, 0));
  // 3. Behind the point along the viewing direction.
  engine::Node* node = GetNode();
  node->SetRotation(rotation);
  glm::vec3 slide(0.0f);
  if ((framing.x != 0.0f || framing.y != 0.0f) && cam) {
    // Half the view's height and width at the point's distance.
    const float halfHeight = distance_ * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * cam->Aspect(Screen());
    // The camera slides opposite to where the point should show. At distance 5, a 60 degree field
    // of view and 16:9, halfWidth is about 5.13, so framing.x = 0.2 slides it 2.05 to the left, a
    // fifth of the view's width.
    slide = {-framing.x * 2.0f * halfWidth, -framing.y * 2.0f * halfHeight, 0.0f};
  }
  node->SetPosition(point_ + rotation * (glm::vec3(0, 0, -distance_) + slide));
}

void WorkshopCamera::RestartIdle() {
  orbitAnimationTime_ = Now() + orbitAnimationDelay;
}

void WorkshopCamera::StopAnimation() {
  StopSequence(animation_);
  animation_ = 0;
}

bool WorkshopCamera::Animating() const {
  return animation_ != 0 && SequenceRunning(animation_);
}

void WorkshopCamera::Show(bool visible) {
  GetNode()->SetActive(visible);
}

void WorkshopCamera::Setup(float newDistance, const glm::vec3& newPoint) {
  x_ = 0;
  y_ = 0;
  distance_ = baseDistance_ = newDistance;
  point_ = newPoint;
  RestartIdle();
  Place();
}

void WorkshopCamera::Setup(const PlayerCameraSettings& settings, bool resetPosition) {
  distance_ = baseDistance_ = settings.distance;
  point_ = settings.point;
  yRange_ = settings.yRange;
  if (resetPosition) {
    x_ = 0;
    y_ = 0;
  }
  RestartIdle();
  Place();
}

void WorkshopCamera::Setup(const PlayerCameraSettings& settings, std::function<void()> callback) {
  RestartIdle();
  StopAnimation();
  // 1. At once.
  yRange_ = settings.yRange;
  x_ = 0;
  y_ = 0;
  const float startDistance = distance_;
  // Zoom limits follow the new distance at once, while distance_ itself is still gliding.
  baseDistance_ = settings.distance;
  const glm::vec3 startPoint = point_;
  const float duration = applySettingsAnimationTime;
  auto timer = std::make_shared<float>(0.0f);
  engine::Sequence glide;
  // 2. Each frame until the time is up, 3. then exactly there.
  glide.Repeat([this, timer, duration, startDistance, startPoint, settings](float dt) {
    *timer += dt;
    // Ends before the division, so a duration of 0 goes straight to the final step. Gliding from 5
    // to 9 in one second, the distance is 6 after a quarter second.
    if (*timer >= duration) return false;
    const float t = *timer / duration;
    distance_ = startDistance + (settings.distance - startDistance) * t;
    point_ = startPoint + (settings.point - startPoint) * t;
    Place();
    return true;
  });
  glide.Do([this, settings, callback = std::move(callback)] {
    distance_ = settings.distance;
    point_ = settings.point;
    Place();
    // Cleared before the callback, which may start another animation whose id must not be
    // overwritten.
    animation_ = 0;
    if (callback) callback();
  });
  Place();
  animation_ = StartSequence(std::move(glide));
}

void WorkshopCamera::Setup(uint32_t layerMask, const glm::vec2& clip) {
  if (cam) {
    cam->layerMask = layerMask;
    cam->nearClip = clip.x;
    cam->farClip = clip.y;
  }
  RestartIdle();
}

void WorkshopCamera::Orbit(const glm::vec2& direction, float speed, float time,
                           std::function<void()> callback) {
  StopAnimation();
  y_ = 0;
  auto timer = std::make_shared<float>(0.0f);
  engine::Sequence spin;
  spin.Repeat([this, timer, direction, speed, time](float dt) {
    // A frame without elapsed time changes nothing. The yaw gains direction.x * speed degrees a
    // second, so 1 * 180 over 2 seconds is a full turn, plus whatever the last frame runs over.
    if (dt > 0) {
      x_ += direction.x * speed * dt;
      Place();
      *timer += dt;
    }
    return *timer < time;
  });
  spin.Do([this, callback = std::move(callback)] {
    animation_ = 0;
    if (callback) callback();
  });
  Place();
  animation_ = StartSequence(std::move(spin));
}

void WorkshopCamera::Move(const glm::vec2& delta) {
  const glm::vec2 screen = Screen();
  // Dividing by the screen size makes the turn independent of resolution: a drag across the full
  // width turns by deltaScale * xSpeed degrees.
  x_ += xSpeed * (deltaScale / screen.x * delta.x);
  y_ -= ySpeed * (deltaScale / screen.y * delta.y);
  Place();
  orbitAnimationTime_ = Now() + orbitAnimationDelay;
}

void WorkshopCamera::Zoom(float steps) {
  // An infinite or NaN step would otherwise spoil distance_ for later zooms.
  if (!std::isfinite(steps) || steps == 0.0f) return;
  const float lo = baseDistance_ * std::min(zoomRange.x, zoomRange.y);
  const float hi = baseDistance_ * std::max(zoomRange.x, zoomRange.y);
  // From a set distance of 5, one step in gives 4.5; the default range stops at 2.75 and 5.
  distance_ = glm::clamp(distance_ * std::pow(0.9f, steps), lo, hi);
  Place();
  RestartIdle();
}

void WorkshopCamera::FixedUpdate() {
  if (!orbitAnimation || !(Now() > orbitAnimationTime_)) return;
  // Added once per fixed step, so orbitAnimationVector is in degrees per step, not per second.
  x_ += orbitAnimationVector.x;
  y_ -= orbitAnimationVector.y;
  Place();
}

engine::Node* WorkshopCamera::Cast(const glm::vec2& screenPoint) const {
  if (!cam) return nullptr;
  const engine::Ray ray = cam->ScreenPointToRay(screenPoint, Screen());
  // Uses the camera's own layer mask, so layers it leaves out cannot be hit.
  auto hit = engine::Raycast(*GetScene(), ray, kCastDistance, cam->layerMask);
  return hit ? hit->node : nullptr;
}

void WorkshopCamera::OnCopied(const engine::CloneMap& map) {
  // The copied pointer still names the source's camera; the map replaces it with the copy's
  // counterpart.
  cam = map.Map(cam);
}
