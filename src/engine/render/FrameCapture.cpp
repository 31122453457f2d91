#include "engine/render/FrameCapture.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

void FrameCapture::Request(Callback done) {
  if (done) requests_.push_back(std::move(done));
}

void FrameCapture::Deliver(FrameGrabber* grabber) {
  if (requests_.empty()) return;
  // Taken out first: a callback may ask for another frame.
  std::vector<Callback> due;
  due.swap(requests_);
  Picture picture;
  if (grabber == nullptr || !grabber->Grab(picture)) {
    picture = Picture{};
    Log::Warning("Frame capture: the frame cannot be read here");
  }
  for (Callback& done : due)
    done(picture);
}

}  // namespace engine
