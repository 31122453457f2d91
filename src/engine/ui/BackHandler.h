#pragma once
// One entry of the back stack: what "back" (Esc, the phone's back key or gesture) does while a
// screen is up. UiSystem::Back runs the action of the topmost live entry and only that one.
//
// An entry is live while it is active and enabled, its canvas (if it has one) is visible and
// its `open` test (if it has one) holds. The topmost live entry is the one with the highest
// order, which is its canvas's drawing order unless set; among equal orders the later made
// wins, as a later canvas is drawn over an earlier one. An entry with no action swallows back
// while it is live (fades, the turn-your-device message): nothing under it is closed.
//
// Registering a screen is one line, beside the line that builds its close button:
//   engine::BackHandler::Add(canvas, [screen] { screen->Hide(); });
#include <climits>
#include <functional>

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

class BackHandler : public Component {
 public:
  static constexpr int kCanvasOrder = INT_MIN;

  BackHandler() = default;
  BackHandler(const BackHandler& other) = default;

  Canvas* canvas = nullptr;
  std::function<void()> action;
  std::function<bool()> open;
  int order = kCanvasOrder;

  // Adds an entry on the canvas's node. `order` kCanvasOrder: the canvas's drawing order.
  static BackHandler* Add(Canvas* canvas, std::function<void()> action,
                          std::function<bool()> open = {}, int order = kCanvasOrder);

  bool Live() const;
  int Order() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCopied(const CloneMap& map) override;
};

}  // namespace engine
