#pragma once
// A picture that a camera draws into (off-screen rendering). The id never changes, so the
// renderer can keep one texture per target; the version grows each time it has been drawn.
// When readBack is set the renderer copies the drawn pixels into `pixels` (for writing
// previews to files).
#include <cstdint>

#include "engine/assets/Assets.h"

namespace engine {

class RenderTarget {
 public:
  RenderTarget(int width, int height);

  uint64_t Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  uint64_t Version() const { return version_; }
  // Called by the renderer after drawing into it.
  void MarkDrawn() { ++version_; }

  bool readBack = false;
  Picture pixels;

 private:
  uint64_t id_;
  int width_;
  int height_;
  uint64_t version_ = 0;
};

}  // namespace engine
