#pragma once
// Pictures of what the screen shows: a component asks for the next frame drawn (a photo, a
// shot of the room) and is handed its pixels once that frame has been drawn, within the same
// frame loop step. Where the pixels come from is the front end's affair (FrameGrabber): the
// window reads its back buffer; a headless run has no grabber, so a request is answered with
// an empty picture.
//
//   capture->Request([](const engine::Picture& shot) { ... });   // from a component
//   capture.Deliver(grabber);                                     // the frame loop, after draw
#include <functional>
#include <vector>

#include "engine/assets/Assets.h"

namespace engine {

// Reads what has just been drawn. False when nothing can be read.
class FrameGrabber {
 public:
  virtual ~FrameGrabber() = default;
  virtual bool Grab(Picture& out) = 0;
};

class FrameCapture {
 public:
  using Callback = std::function<void(const Picture&)>;

  // The next frame drawn goes to `done` (an empty picture when it cannot be read).
  void Request(Callback done);
  bool Pending() const { return !requests_.empty(); }
  // Hands the frame just drawn to every request made before this call. Requests made by the
  // callbacks wait for the next frame.
  void Deliver(FrameGrabber* grabber);

 private:
  std::vector<Callback> requests_;
};

}  // namespace engine
