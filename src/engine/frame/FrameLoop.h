#pragma once
// The frame. One call of Frame(dt) is, in this order:
//   1. time      Time::BeginFrame(dt)
//   2. input     queued pointer reports go to the interface (UiSystem::DispatchQueued)
//   3. update    Start for newly active components, then Update
//   4. fixed     as many FixedUpdate calls as the fixed-step accumulator holds (0.02 s each)
//   5. sequences every running timed sequence advances by dt
//   6. late      LateUpdate, then the frame's destroy requests, then a pending scene load
//   7. layout    the interface lays out its canvases
//   8. draw      the draw callback (the window's renderer; none when headless)
//   9. capture   requested pictures of the frame just drawn (FrameCapture, from the grabber)
// This is the only place the order is decided. The window calls Frame once per displayed
// frame with the measured duration; headless tests call it with chosen durations.
#include <functional>

#include "engine/render/FrameCapture.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"

namespace engine {

class UiSystem;
struct Platform;

class FrameLoop {
 public:
  // `ui` and `platform` may be null (a scene without an interface); they are not owned.
  explicit FrameLoop(UiSystem* ui = nullptr, Platform* platform = nullptr);

  Time& GetTime() { return time_; }
  SceneLoader& Scenes() { return loader_; }
  Scene* CurrentScene() const { return loader_.Current(); }
  UiSystem* Ui() const { return services_.ui; }
  const SceneServices& Services() const { return services_; }
  void SetOffscreenRenderer(OffscreenRenderer* renderer);
  RenderSettings& Render() { return render_; }
  void SetDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }
  // What reads the frame just drawn for FrameCapture requests (the window; none headless).
  void SetFrameGrabber(FrameGrabber* grabber) { grabber_ = grabber; }
  FrameCapture& Capture() { return capture_; }

  void Frame(float dt);
  // Headless helpers: n frames of dt; frames of dt until `done` holds (checked after each
  // frame), at most maxFrames; returns whether it held.
  void Run(int frames, float dt);
  bool RunUntil(const std::function<bool()>& done, int maxFrames, float dt);

 private:
  Time time_;
  FrameCapture capture_;
  FrameGrabber* grabber_ = nullptr;
  RenderSettings render_;
  SceneServices services_;
  SceneLoader loader_;
  std::function<void()> draw_;
};

}  // namespace engine
