#pragma once
// The frame loop in the browser: one GameWindow::RunFrame per animation frame of the page,
// paced by the browser (no sleeping, no vertical-sync switch: the browser draws when the
// screen refreshes and stops while the tab is hidden); animation frames that come sooner than
// the game's frame-rate cap allows are skipped. When the game quits, the loop stops and
// `onEnd` runs once.
//
// It also gives the page one question for the browser test: Module.spanner.nodeBox(name),
// where the active widget of that node name is on the page, or for a 3D object (a node with a
// hit volume) a small box around its middle, in CSS pixels from the top-left
// ({x, y, width, height}); null when there is none.
#include <functional>

#include "engine/sdl/GameWindow.h"

namespace engine {

class BrowserLoop {
 public:
  BrowserLoop() = delete;
  // Returns at once; the browser calls the frames. `window`, `options` and the callbacks live
  // as long as the page: the game is never torn down under a running loop. `perFrame` runs
  // after each frame.
  static void Run(GameWindow& window, RunOptions options, std::function<void()> perFrame,
                  std::function<void()> onEnd);
};

}  // namespace engine
