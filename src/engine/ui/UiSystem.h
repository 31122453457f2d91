#pragma once
// The interface of the current scene: the screen (size and safe area in pixels), the design
// reference (1920 x 1080 design units scaled to fit the screen), the theme and the font
// metrics, the layout of every canvas and the routing of pointer input (Pointer.h).
//
// Screen pixels have the origin at the bottom-left, y up; the window converts its own
// coordinates once. Scale = min(screen width / 1920, screen height / 1080): on a wider screen
// the canvas is wider than 1920 design units, on a taller one taller than 1080.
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
  Box2 safeArea_{{0.0f, 0.0f}, {1920.0f, 1080.0f}};
  ApproxFontMetrics approx_;
  const FontMetrics* fonts_ = &approx_;
  std::vector<Press> presses_;
  std::vector<Queued> queue_;
  std::vector<Canvas*> sorted_;
  std::vector<Widget*> widgetScratch_;
};

}  // namespace engine
