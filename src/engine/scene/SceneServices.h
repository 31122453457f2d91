#pragma once
// What the components of a scene may reach besides the scene itself. The frame loop fills it
// before a scene is built; a scene made on its own (tests) gets a Time of its own and no UI.
namespace engine {

class Time;
class UiSystem;
class Camera;
class FrameCapture;
struct Platform;
struct RenderSettings;

// Draws one picture with a camera at once (the window's renderer implements it). Without one
// a camera's Render() only marks its target as drawn.
class OffscreenRenderer {
 public:
  virtual ~OffscreenRenderer() = default;
  virtual void DrawNow(const Camera& camera) = 0;
};

struct SceneServices {
  Time* time = nullptr;
  UiSystem* ui = nullptr;
  Platform* platform = nullptr;
  OffscreenRenderer* renderer = nullptr;
  // The drawing quality the game chose; the window's renderer follows it every frame.
  RenderSettings* render = nullptr;
  // Pictures of the frames drawn (engine/render/FrameCapture.h); the frame loop's own.
  FrameCapture* capture = nullptr;
};

}  // namespace engine
