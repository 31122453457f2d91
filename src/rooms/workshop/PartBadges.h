#pragma once
// Badges over the parts of the group in view while the status colouring shows: each part's
// condition as a percentage with its shape-coded icon, at the part's place on screen, so the
// colours are never the only way to read it. Parts of the car's variant that are missing get
// the dashed "missing" ring where they belong. The badges follow the camera every frame; where
// two would cover each other, the one nearer the camera shows.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Node;
class Rect;
class Image;
class Label;
}  // namespace engine
class WorkshopController;
class CarPartObject;

class PartBadges : public engine::Component {
 public:
  struct Badge {
    engine::Node* node = nullptr;
    engine::Rect* rect = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* label = nullptr;
    int32_t shown = -1;  // percent * 8 + condition shown (-1: none yet)
  };

  WorkshopController* controller = nullptr;
  // Makes one badge under `parent`; the pool grows to the number of parts in view.
  std::function<Badge(engine::Node* parent)> badgeTemplate;

  void Show(bool arg);
  bool Shown() const { return shown_; }
  // Badges placed in the last frame (for tests).
  int32_t VisibleCount() const { return visible_; }
  const std::vector<Badge>& Badges() const { return badges_; }

 protected:
  void LateUpdate() override;

 private:
  Badge& At(size_t index);
  struct Candidate {
    const CarPartObject* part;
    glm::vec2 at;  // design units
    float depth;
    int32_t value;
  };

  std::vector<Badge> badges_;
  // Kept between frames so that a frame allocates nothing once the pool has grown.
  std::vector<Candidate> candidates_;
  std::vector<glm::vec2> placed_;
  bool shown_ = false;
  int32_t visible_ = 0;
};
