#pragma once
// The interface of the current scene: the screen (size and safe area in pixels), the design
// reference (1920 x 1080 design units scaled to fit the screen), the theme and the font
// metrics, the layout of every canvas and the routing of pointer input (Pointer.h).
//
// Screen pixels have the origin at the bottom-left, y up; the window converts its own
// coordinates once.
//
// Scale (pixels per design unit), in landscape:
//   fit    = min(width / 1920, height / 1080)        the design reference fits the screen;
//   touch  = 48 dp / theme.minTouchSize               the smallest button is 48 dp (about 9 mm);
//   text   = 12 dp / theme.minFontSize                the smallest text is 12 dp;
//   scale  = max(fit, touch, text), but no larger than the scale at which the canvas is still
//            `minimumCanvas` (the smallest the layouts are made for) unless fit is larger.
// A dp is 1/160 inch; the display's density (DisplayDensity.h) tells how many pixels that is,
// never counted below one pixel (a desktop pixel, or a screen whose density is not known). So
// on a phone the interface grows with the pixels' density, and on a small window it stops
// shrinking before touch targets do. In portrait the scale fits the reference turned on its
// side (1080 x 1920; the game shows only its turn-your-device message there).
#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Box2.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Theme.h"

namespace engine {

class Scene;
class Node;
class Canvas;
class Widget;
class Component;

class UiSystem {
 public:
  UiSystem();

  // The scene whose canvases are laid out and receive input; the frame loop sets it on every
  // load. Changing it releases every pointer.
  void SetScene(Scene* scene);
  Scene* GetScene() const { return scene_; }

  // --- screen ---
  // The safe area defaults to the whole screen.
  void SetScreen(const glm::vec2& sizePixels);
  void SetScreen(const glm::vec2& sizePixels, const Box2& safeAreaPixels);
  const glm::vec2& ScreenSize() const { return screen_; }
  const Box2& SafeArea() const { return safeArea_; }
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  glm::vec2 minimumCanvas{1440.0f, 760.0f};
  static constexpr float kMinTouchDp = 48.0f;
  static constexpr float kMinTextDp = 12.0f;
  // Pixels per dp of the screen; 0 or less: not known (counted as 1).
  void SetPixelsPerDp(float pixelsPerDp) { pixelsPerDp_ = pixelsPerDp; }
  float PixelsPerDp() const { return pixelsPerDp_ > 1.0f ? pixelsPerDp_ : 1.0f; }
  float MinTouchPixels() const { return kMinTouchDp * PixelsPerDp(); }
  float MinTextPixels() const { return kMinTextDp * PixelsPerDp(); }
  bool Portrait() const { return screen_.y > screen_.x; }
  float Scale() const;
  glm::vec2 CanvasSize() const { return screen_ / Scale(); }
  glm::vec2 ScreenToCanvas(const glm::vec2& pixels) const { return pixels / Scale(); }
  glm::vec2 CanvasToScreen(const glm::vec2& design) const { return design * Scale(); }

  Theme theme;
  // Not owned; null restores the approximation.
  void SetFontMetrics(const FontMetrics* metrics) { fonts_ = metrics ? metrics : &approx_; }
  const FontMetrics& Fonts() const { return *fonts_; }

  // Distance (design units) a pointer must move from its press before drag reports start.
  float dragThreshold = 12.0f;
  float DragThresholdPixels() const { return dragThreshold * Scale(); }

  // --- layout ---
  void Layout();
  // Visible canvases, lowest sortOrder first (the drawing order). Valid until the next call.
  const std::vector<Canvas*>& SortedCanvases();

  // --- input ---
  // Routed at once.
  void PointerDown(int pointerId, const glm::vec2& position);
  void PointerMove(int pointerId, const glm::vec2& position);
  void PointerUp(int pointerId, const glm::vec2& position);
  // Ends every press (the app lost focus, the scene changed): drags end, nothing clicks.
  void CancelPointers();
  // Reports gathered between frames (the window's event loop), routed in the frame's input
  // phase by DispatchQueued.
  enum class PointerAction { Down, Move, Up };
  void Queue(PointerAction action, int pointerId, const glm::vec2& position);
  void DispatchQueued();
  bool PointerPressed(int pointerId) const;

  // The topmost widget that takes a press at a point, or null.
  Widget* HitTest(const glm::vec2& position);

  // --- wheel and back, gathered by the window once per frame ---
  // Wheel steps this frame (positive zooms in); rooms with an orbit camera read it.
  float ZoomInput() const { return zoomInput_; }
  void SetZoomInput(float steps) { zoomInput_ = steps; }
  // The player asks to go back (Esc on a desktop, the back key or gesture on a phone or in a
  // browser): runs the action of the topmost live BackHandler of the scene (BackHandler.h).
  // False when no entry is live.
  bool Back();

 private:
  float zoomInput_ = 0.0f;
  struct Press {
    int id = 0;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 last{0.0f};
    bool dragging = false;
    Ref<Component> down, up, click, drag;
    IPointerDownHandler* downHandler = nullptr;
    IPointerUpHandler* upHandler = nullptr;
    IPointerClickHandler* clickHandler = nullptr;
    IDragHandler* dragHandler = nullptr;
  };
  struct Queued {
    PointerAction action;
    int id;
    glm::vec2 position;
  };

  Press* FindPress(int id);
  void Release(Press& press, const glm::vec2& position, bool allowClick);
  void LayoutNode(Node* node, const Box2& parent, float scale);
  Widget* HitNode(Node* node, const glm::vec2& p, bool parentBlocks, bool& blocked);

  Scene* scene_ = nullptr;
  glm::vec2 screen_{1920.0f, 1080.0f};
  float pixelsPerDp_ = 0.0f;
  Box2 safeArea_{{0.0f, 0.0f}, {1920.0f, 1080.0f}};
  ApproxFontMetrics approx_;
  const FontMetrics* fonts_ = &approx_;
  std::vector<Press> presses_;
  std::vector<Queued> queue_;
  std::vector<Canvas*> sorted_;
  std::vector<Widget*> widgetScratch_;
};

}  // namespace engine
