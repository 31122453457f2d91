#pragma once
// A vertical list that scrolls by dragging, as on a phone. Its rectangle is the viewport
// (things outside it are clipped when drawn); `content` is a rect under it that holds the
// items. At each layout the active children of `content` are stacked from the top, each as
// high as its own rect says (OffsetSize().y), `spacing` apart, inside `padding`, stretched to
// the width; the content is as high as the items. Dragging anywhere over the list (a press on
// an item button included, once it passes the drag threshold) moves the content; it stops at
// the ends. After a release it glides on and slows down (`inertia`).
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

class ScrollList : public Widget, public IPointerDownHandler, public IDragHandler {
 public:
  ScrollList();
  ScrollList(const ScrollList& other) = default;

  Rect* content = nullptr;
  float spacing = 16.0f;
  float padding = 0.0f;
  bool inertia = true;
  float deceleration = 4.0f;  // the glide's speed falls by this factor per second
  bool interactable = true;
  Event<float> onScrolled;  // the new scroll position

  // Design units the content has moved up: 0 shows the top, MaxScroll() the bottom.
  float ScrollPosition() const { return scroll_; }
  void SetScrollPosition(float position);
  float MaxScroll() const;
  float ContentHeight() const { return contentHeight_; }
  float ViewHeight() const;
  // Scrolls so the item (a child of content) is in view.
  void ScrollIntoView(const Rect* item);
  float Velocity() const { return velocity_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void BeforeLayout() override;

 protected:
  void OnCopied(const CloneMap& map) override;
  void Update() override;

 private:
  float scroll_ = 0.0f;
  float contentHeight_ = 0.0f;
  float velocity_ = 0.0f;  // design units per second
  bool dragging_ = false;
  float dragAccum_ = 0.0f;  // design units dragged since the last frame
};

}  // namespace engine
