/*
 * Gives each render target its own id, counted from 1, and clamps its size to at least 1x1.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>

namespace engine {

namespace {
uint64_t NextTargetId() {
  static uint64_t next = 0;
  return ++next;
}
}  // namespace

RenderTarget::RenderTarget(int width, int height)
    : id_(NextTargetId()), width_(std::max(1, width)), height_(std::max(1, height)) {}

}  // namespace engine
