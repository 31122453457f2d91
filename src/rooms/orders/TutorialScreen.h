#pragma once
// A tutorial hint: a title, a text and an OK button, with a designer object switched on while
// it shows (a finger pointing at what the hint is about). Each item's finger follows the
// screen box its `anchor` gives, every frame, so it points at the element wherever the layout
// puts it; an item without an anchor, or one whose element is not on the screen, shows the
// hint without a finger.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Sequence.h"
#include "engine/ui/Box2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"
#include "rules/services/TutorialStep.h"

namespace engine {
class Node;
}

class TutorialScreen : public UiScreen {
 public:
  struct Item {
    std::string id;
    // Switched on while the hint shows.
    engine::Node* target = nullptr;
    // Where what it points at is on the screen (pixels), or none.
    std::function<std::optional<engine::Box2>()> anchor;
  };

  static constexpr float kDelay = 0.5f;

  engine::Label* titleLabel = nullptr;
  engine::Label* descrLabel = nullptr;
  std::vector<Item> items;
  // The finger's picture on `target` (pointing down, or up when there is no room above).
  engine::Image* finger = nullptr;

  void Show(const TutorialStep& step, std::function<void()> callback);
  void OkButtonClicked();
  const Item* ShownItem() const { return item_ ? &items[*item_] : nullptr; }
  // Places the finger; run by the layout of this screen.
  void FollowAnchor();

 private:
  std::function<void()> callback_;
  std::optional<size_t> item_;
  engine::SequenceId sequence_ = 0;
};
