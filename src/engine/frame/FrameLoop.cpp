/*
 * Runs the game one frame at a time: time first, then queued UI events, scene updates, pending
 * loader changes, layout, drawing and captures. The constructor gives the loader the shared
 * services and has it pass each changed scene to the UI. The UI, the scene and the draw callback
 * may each be absent.
 */
#include "engine/frame/FrameLoop.h"

#include "engine/ui/UiSystem.h"

namespace engine {

FrameLoop::FrameLoop(UiSystem* ui, Platform* platform) {
  services_.time = &time_;
  services_.ui = ui;
  services_.platform = platform;
  services_.capture = &capture_;
  services_.render = &render_;
  loader_.SetServices(services_);
  loader_.SetOnChanged([ui](Scene* scene) {
    if (ui) ui->SetScene(scene);
  });
}

void FrameLoop::SetOffscreenRenderer(OffscreenRenderer* renderer) {
  services_.renderer = renderer;
  loader_.SetServices(services_);
}

void FrameLoop::Frame(float dt) {
  time_.BeginFrame(dt);
  Scene* scene = loader_.Current();
  UiSystem* ui = services_.ui;

  if (ui) ui->DispatchQueued();
  if (scene) scene->Update();
  const int steps = time_.TakeFixedSteps();
  for (int i = 0; i < steps && scene; ++i) {
    time_.SetInFixedStep(true);
    scene->FixedUpdate();
    time_.SetInFixedStep(false);
  }
  if (scene) {
    scene->AdvanceSequences(time_.DeltaTime());
    scene->LateUpdate();
    scene->FlushDestroyed();
  }
  // Comes after the last use of the local scene pointer, which was fetched at the start of the
  // frame.
  loader_.ApplyPending();
  if (ui) ui->Layout();
  if (draw_) draw_();
  capture_.Deliver(grabber_);
}

void FrameLoop::Run(int frames, float dt) {
  for (int i = 0; i < frames; ++i)
    Frame(dt);
}

bool FrameLoop::RunUntil(const std::function<bool()>& done, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    Frame(dt);
    // Tested after the frame, so one frame runs even if the condition already holds.
    if (done()) return true;
  }
  return false;
}

}  // namespace engine
