#include "engine/web/BrowserLoop.h"

#include <emscripten.h>

#include <cstring>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/HitVolume.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "engine/web/WebPage.h"

namespace engine {
namespace {

struct LoopState {
  GameWindow* window = nullptr;
  double lastFrameMs = 0;
  RunOptions options;
  std::function<void()> perFrame;
  std::function<void()> onEnd;
  bool ended = false;
};

LoopState* g_state = nullptr;

void Tick(void* data) {
  auto* state = static_cast<LoopState*>(data);
  if (state->ended) return;
  // The game's frame-rate cap on screens that refresh faster (120 Hz phones): an animation
  // frame that comes too early is skipped. Half a 120 Hz frame of slack keeps a 60 Hz screen
  // from skipping every other frame on timer jitter.
  const double now = emscripten_get_now();
  const double elapsed = (now - state->lastFrameMs) / 1000.0;
  if (state->window->Loop().GetTime().CapWaitSeconds(elapsed) > 0.004) return;
  state->lastFrameMs = now;
  const bool going = state->window->RunFrame(state->options);
  GameWindow& window = *state->window;
  WebPage::ReportFrame(window.FrameCount(), window.Loop().Scenes().CurrentIndex(),
                       window.MeanFrameSeconds() * 1000.0, window.Ui().ZoomInput());
  if (state->perFrame) state->perFrame();
  if (going) return;
  state->ended = true;
  emscripten_cancel_main_loop();
  if (state->onEnd) state->onEnd();
}

// JavaScript inside: clang-format would break it.
// clang-format off
EM_JS(void, spanner_page_install_node_box, (), {
  Module.spanner = Module.spanner || {};
  Module.spanner.nodeBox = function(name) {
    const size = lengthBytesUTF8(name) + 1;
    const text = _malloc(size);
    const out = _malloc(16);
    stringToUTF8(name, text, size);
    const found = _spanner_node_box(text, out);
    const box = found ? {
      x : HEAPF32[out >> 2],
      y : HEAPF32[(out >> 2) + 1],
      width : HEAPF32[(out >> 2) + 2],
      height : HEAPF32[(out >> 2) + 3]
    }
                      : null;
    _free(text);
    _free(out);
    return box;
  };
});
// clang-format on

}  // namespace

void BrowserLoop::Run(GameWindow& window, RunOptions options, std::function<void()> perFrame,
                      std::function<void()> onEnd) {
  static LoopState state;
  state.window = &window;
  state.options = std::move(options);
  state.perFrame = std::move(perFrame);
  state.onEnd = std::move(onEnd);
  g_state = &state;
  spanner_page_install_node_box();
  // 0 frames per second: the browser's animation frame; false: Run returns to its caller.
  emscripten_set_main_loop_arg(Tick, &state, 0, false);
}

}  // namespace engine

// Where the active node named `name` is on the page, in CSS pixels from the top-left: a widget's
// box, or for a 3D object (a node with a hit volume) a small box around its middle as the
// screen's camera sees it.
extern "C" EMSCRIPTEN_KEEPALIVE int spanner_node_box(const char* name, float* out) {
  using namespace engine;
  if (!g_state || !g_state->window) return 0;
  GameWindow& window = *g_state->window;
  Scene* scene = window.Loop().CurrentScene();
  if (!scene) return 0;
  const float scale = window.Window().PixelScale();
  const glm::vec2 drawable(window.Window().DrawableSize());
  auto put = [&](const Box2& box) {
    out[0] = box.min.x / scale;
    out[1] = (drawable.y - box.max.y) / scale;
    out[2] = box.Width() / scale;
    out[3] = box.Height() / scale;
    return 1;
  };
  for (Rect* rect : scene->FindComponents<Rect>())
    if (std::strcmp(rect->GetNode()->Name().c_str(), name) == 0) return put(rect->ScreenBox());
  // The screen's camera: the main one, else the deepest that draws to the screen.
  Camera* view = nullptr;
  for (Camera* camera : scene->FindComponents<Camera>()) {
    if (camera->target) continue;
    if (!view || camera->main || (!view->main && camera->depth > view->depth)) view = camera;
  }
  if (!view) return 0;
  for (HitVolume* volume : scene->FindComponents<HitVolume>()) {
    Node* node = volume->GetNode();
    if (std::strcmp(node->Name().c_str(), name) != 0) continue;
    const glm::vec3 world = glm::vec3(node->WorldMatrix() * glm::vec4(volume->center, 1.0f));
    const glm::vec3 point = view->WorldToScreenPoint(world, drawable);
    if (point.z <= 0) continue;  // behind the camera
    const glm::vec2 half(2.0f * scale);
    return put(Box2{glm::vec2(point) - half, glm::vec2(point) + half});
  }
  return 0;
}
