#pragma once
// The picture of the warehouse's scrap item (a stored part its model no longer has): an open
// steel bin with a bent panel, a pipe, a rusty rim and a spring sticking out, drawn the way the
// part previews are (the same camera, light and size) so it sits among them in the lists.
#include <string>

#include "engine/assets/Assets.h"

namespace engine {
class Camera;
class Node;
class RenderTarget;
}  // namespace engine

// Builds the bin under `place`, draws it with `camera` into `target` and removes it again.
engine::Picture DrawScrapPreview(engine::Node* place, engine::Camera* camera,
                                 const std::shared_ptr<engine::RenderTarget>& target);
