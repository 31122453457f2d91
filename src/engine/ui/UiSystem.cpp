/*
 * Runs the interface of one scene: it scales and lays out the canvases, finds the widget under a
 * point and turns pointer input into press, drag and click calls. Layout() writes the boxes that
 * hit testing and drawing read, so it must run after nodes change and before either; a press and a
 * possible click do this themselves. A press fixes its handlers when it starts and keeps them as
 * references that are checked again before each call. Queued input waits until DispatchQueued()
 * replays it in order.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// The search starts at the parent, so a node's own canvas does not count. Canvases found to be
// nested are handled as part of the outermost one.
bool HasCanvasAbove(const Node* node) {
  for (const Node* n = node->Parent(); n; n = n->Parent())
    if (n->GetComponent<Canvas>()) return true;
  return false;
}

// Climbs from the hit node to the nearest active component that implements I, so a press on a
// child can be answered by an ancestor.
template <class I>
Component* FirstHandler(Node* from) {
  for (Node* n = from; n; n = n->Parent())
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
      Component* c = n->ComponentAt(i);
      if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c)) return c;
    }
  return nullptr;
}

// Asked before each callback, because an earlier callback may have disabled or destroyed the
// component.
template <class I>
I* Live(const Ref<Component>& ref) {
  Component* c = ref.Get();
  return c && c->IsActiveAndEnabled() ? dynamic_cast<I*>(c) : nullptr;
}

}  // namespace

UiSystem::UiSystem() = default;

void UiSystem::SetScene(Scene* scene) {
  if (scene == scene_) return;
  // Cancelled while the old scene is still set, so its handlers get their release. Clearing the
  // queue afterwards also drops whatever those handlers queued.
  CancelPointers();
  queue_.clear();
  scene_ = scene;
}

void UiSystem::SetScreen(const glm::vec2& sizePixels) {
  SetScreen(sizePixels, Box2{{0.0f, 0.0f}, sizePixels});
}

void UiSystem::SetScreen(const glm::vec2& sizePixels, const Box2& safeAreaPixels) {
  screen_ = glm::max(sizePixels, glm::vec2(1.0f));
  safeArea_ = safeAreaPixels;
}

// Pixels per design unit. In landscape the plain fit is raised when touch targets or text would be
// too small: at 1280 x 720 against 1920 x 1080 the fit is 0.67, but a 96 pixel touch minimum over
// 108 units asks for 0.89. Portrait returns earlier, without these minimums.
float UiSystem::Scale() const {
  const float sx = screen_.x / std::max(1.0f, referenceResolution.x);
  const float sy = screen_.y / std::max(1.0f, referenceResolution.y);
  const float fit = std::max(1e-3f, std::min(sx, sy));
  // Portrait: the reference turned on its side.
  if (Portrait())
    return std::max(1e-3f, std::min(screen_.x / std::max(1.0f, referenceResolution.y),
                                    screen_.y / std::max(1.0f, referenceResolution.x)));
  const float touch = MinTouchPixels() / std::max(1.0f, theme.minTouchSize);
  const float text = MinTextPixels() / std::max(1.0f, theme.minFontSize);
  // A larger scale leaves fewer design units on the screen; the cap stops the raise before the
  // canvas gets smaller than `minimumCanvas`.
  const float cap = std::min(screen_.x / std::max(1.0f, minimumCanvas.x),
                             screen_.y / std::max(1.0f, minimumCanvas.y));
  // The outer max comes last so that the cap can limit the raise but never push the scale below
  // the plain fit.
  return std::max(fit, std::min(std::max(touch, text), cap));
}

// --- layout ---

void UiSystem::Layout() {
  if (!scene_) return;
  const float scale = Scale();
  const Box2 full{{0.0f, 0.0f}, CanvasSize()};
  for (Component* c : scene_->Registered<Canvas>()) {
    Node* node = c->GetNode();
    // Nested canvases are skipped here because LayoutNode() reaches them as ordinary nodes of the
    // outer tree.
    if (!node->ActiveInHierarchy() || HasCanvasAbove(node)) continue;
    // A root canvas fills the screen whatever its anchors and offsets say.
    if (Rect* r = static_cast<Canvas*>(c)->GetRect()) {
      r->canvasBox_ = r->parentCanvasBox_ = full;
      r->screenBox_ = Box2{full.min * scale, full.max * scale};
      r->scale_ = scale;
    }
    // Runs once the node's own box is set and before its children are placed, so changes a widget
    // makes to its children take effect in this same pass.
    for (size_t i = 0; i < node->ComponentCount(); ++i)
      if (auto* w = dynamic_cast<Widget*>(node->ComponentAt(i)); w && w->Enabled())
        w->BeforeLayout();
    for (size_t i = 0; i < node->ChildCount(); ++i)
      LayoutNode(node->Child(i), full, scale);
  }
}

void UiSystem::LayoutNode(Node* node, const Box2& parent, float scale) {
  if (!node->ActiveInHierarchy()) return;
  // A node without a Rect hands its parent's box on to its children unchanged.
  Box2 box = parent;
  Rect* rect = nullptr;
  for (size_t i = 0; i < node->ComponentCount() && !rect; ++i)
    rect = dynamic_cast<Rect*>(node->ComponentAt(i));
  if (rect) {
    const glm::vec2 size = parent.Size();
    // Anchors are fractions of the parent, offsets are design units added to them. In a parent
    // 1000 wide, both x anchors at 0.5 with offsets -100 and 100 give 400 to 600.
    box.min = parent.min + size * rect->anchorMin + rect->offsetMin;
    box.max = parent.min + size * rect->anchorMax + rect->offsetMax;
    rect->parentCanvasBox_ = parent;
    rect->canvasBox_ = box;
    rect->screenBox_ = Box2{box.min * scale, box.max * scale};
    rect->scale_ = scale;
  }
  for (size_t i = 0; i < node->ComponentCount(); ++i)
    if (auto* w = dynamic_cast<Widget*>(node->ComponentAt(i)); w && w->Enabled()) w->BeforeLayout();
  for (size_t i = 0; i < node->ChildCount(); ++i)
    LayoutNode(node->Child(i), box, scale);
}

// Returns the shared `sorted_` list, which the next call refills, so don't hold the reference
// across calls that may sort or hit test again.
const std::vector<Canvas*>& UiSystem::SortedCanvases() {
  sorted_.clear();
  if (!scene_) return sorted_;
  for (Component* c : scene_->Registered<Canvas>()) {
    auto* canvas = static_cast<Canvas*>(c);
    if (canvas->Visible() && !HasCanvasAbove(canvas->GetNode())) sorted_.push_back(canvas);
  }
  // Stable by insertion: std::stable_sort would allocate a buffer every frame.
  for (size_t i = 1; i < sorted_.size(); ++i)
    for (size_t j = i; j > 0 && sorted_[j]->sortOrder < sorted_[j - 1]->sortOrder; --j)
      std::swap(sorted_[j], sorted_[j - 1]);
  return sorted_;
}

// --- back ---

bool UiSystem::Back() {
  if (!scene_) return false;
  // Later entries win ties: walking in registration order, a later one replaces an equal one.
  BackHandler* top = nullptr;
  for (Component* c : scene_->Registered<BackHandler>()) {
    auto* handler = static_cast<BackHandler*>(c);
    if (handler->Live() && (!top || handler->Order() >= top->Order())) top = handler;
  }
  if (!top) return false;
  // A copy: the action may destroy the entry or load another scene.
  if (top->action) {
    const std::function<void()> action = top->action;
    action();
  }
  // An entry without an action still uses up the back press.
  return true;
}

// --- hit testing ---

Widget* UiSystem::HitTest(const glm::vec2& position) {
  const std::vector<Canvas*>& canvases = SortedCanvases();
  // Backwards through the drawing order, so the canvas on top is asked first.
  for (size_t i = canvases.size(); i-- > 0;) {
    bool blocked = false;
    if (Widget* w = HitNode(canvases[i]->GetNode(), position, false, blocked)) return w;
  }
  return nullptr;
}

// Children are drawn over their parent and later siblings over earlier ones, so they are
// tried first, last to first. `passThrough`: a group above lets presses through.
Widget* UiSystem::HitNode(Node* node, const glm::vec2& p, bool passThrough, bool& blocked) {
  if (!node->ActiveInHierarchy()) return nullptr;
  if (const Canvas* nested = node->GetComponent<Canvas>(); nested && !nested->Enabled())
    return nullptr;
  // The flag is only ever switched on, so a blocking group deeper inside cannot take presses back.
  if (const Group* g = node->GetComponent<Group>(); g && g->IsActiveAndEnabled() && !g->blocksInput)
    passThrough = true;
  bool insideClip = true;
  // Children outside the list's box are clipped when drawn, so they must not be hit there either.
  // Widgets on the list's own node are still tested below.
  if (const ScrollList* list = node->GetComponent<ScrollList>(); list && list->IsActiveAndEnabled())
    insideClip = list->GetRect() && list->GetRect()->ContainsScreenPoint(p);
  if (insideClip) {
    for (size_t i = node->ChildCount(); i-- > 0;)
      if (Widget* w = HitNode(node->Child(i), p, passThrough, blocked)) return w;
  }
  if (passThrough) return nullptr;
  // Last widget first, the reverse of the order in which a node's widgets are drawn.
  for (size_t i = node->ComponentCount(); i-- > 0;) {
    auto* w = dynamic_cast<Widget*>(node->ComponentAt(i));
    if (w && w->acceptsInput && w->IsActiveAndEnabled() && w->GetRect() &&
        w->GetRect()->ContainsScreenPoint(p))
      return w;
  }
  return nullptr;
}

// --- pointers ---

UiSystem::Press* UiSystem::FindPress(int id) {
  for (auto& p : presses_)
    if (p.id == id) return &p;
  return nullptr;
}

bool UiSystem::PointerPressed(int pointerId) const {
  for (const auto& p : presses_)
    if (p.id == pointerId) return true;
  return false;
}

void UiSystem::PointerDown(int pointerId, const glm::vec2& position) {
  // Ending the old press first keeps at most one entry per pointer id.
  if (FindPress(pointerId)) PointerUp(pointerId, position);  // a lost release
  Layout();
  Press press;
  press.id = pointerId;
  press.pressPosition = press.last = position;
  if (Widget* hit = HitTest(position)) {
    Node* node = hit->GetNode();
    // Each role is looked up separately, so a child may take the click while an ancestor takes the
    // drag. A press that hits nothing keeps empty references but is tracked all the same.
    press.down = FirstHandler<IPointerDownHandler>(node);
    press.up = FirstHandler<IPointerUpHandler>(node);
    press.click = FirstHandler<IPointerClickHandler>(node);
    press.drag = FirstHandler<IDragHandler>(node);
  }
  // Stored before the callback, so the handler already sees the pointer as pressed. The code below
  // uses the local copy because the handler may change `presses_`.
  presses_.push_back(press);
  if (auto* h = Live<IPointerDownHandler>(press.down)) {
    PointerEvent e{pointerId, position, {0.0f, 0.0f}, position, false};
    h->OnPointerDown(e);
  }
}

void UiSystem::PointerMove(int pointerId, const glm::vec2& position) {
  Press* press = FindPress(pointerId);
  if (!press) return;
  const glm::vec2 delta = position - press->last;
  press->last = position;
  // Measured from the press point, not from the last move: with a threshold of 10, three moves of
  // 4 pixels in one direction start the drag at 12. The first event still carries only the last
  // step, 4, as its delta.
  const bool begins =
      !press->dragging && glm::length(position - press->pressPosition) >= DragThresholdPixels();
  if (begins) press->dragging = true;
  if (!press->dragging) return;
  // Copied, since a handler may change `presses_` and leave `press` dangling.
  const Ref<Component> drag = press->drag;
  PointerEvent e{pointerId, position, delta, press->pressPosition, true};
  if (begins)
    if (auto* h = Live<IDragHandler>(drag)) h->OnBeginDrag(e);
  // Looked up again because OnBeginDrag() may have disabled the handler. The move that begins a
  // drag also delivers its first OnDrag().
  if (auto* h = Live<IDragHandler>(drag)) h->OnDrag(e);
}

void UiSystem::PointerUp(int pointerId, const glm::vec2& position) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [pointerId](const Press& p) { return p.id == pointerId; });
  if (it == presses_.end()) return;
  // Copied and removed before any callback, so handlers see the pointer as released and may start
  // or cancel presses freely.
  Press press = *it;
  presses_.erase(it);
  Release(press, position, true);
}

// The order is end of drag, then up, then click. With `allowClick` false the first two still
// arrive, marked cancelled, so handlers can drop their pressed state.
void UiSystem::Release(Press& press, const glm::vec2& position, bool allowClick) {
  PointerEvent e{press.id, position, position - press.last, press.pressPosition, press.dragging};
  e.cancelled = !allowClick;
  if (press.dragging)
    if (auto* h = Live<IDragHandler>(press.drag)) h->OnEndDrag(e);
  if (auto* h = Live<IPointerUpHandler>(press.up)) h->OnPointerUp(e);
  // A press that became a drag never clicks, even if it returns to where it began.
  if (!allowClick || press.dragging || !Live<IPointerClickHandler>(press.click)) return;
  // The callbacks above may have moved or hidden nodes, so the boxes are refreshed before asking
  // what lies under the pointer.
  Layout();
  Widget* hit = HitTest(position);
  // The release must lead to the same click handler as the press. Sliding between two children of
  // one button still clicks; sliding off it does not.
  if (!hit || FirstHandler<IPointerClickHandler>(hit->GetNode()) != press.click.Get()) return;
  if (auto* h = Live<IPointerClickHandler>(press.click)) h->OnPointerClick(e);
}

void UiSystem::CancelPointers() {
  // Swapped out first, so the callbacks find no pressed pointers and cannot disturb this loop.
  std::vector<Press> presses;
  presses.swap(presses_);
  for (auto& p : presses)
    Release(p, p.last, false);
}

void UiSystem::Queue(PointerAction action, int pointerId, const glm::vec2& position) {
  queue_.push_back(Queued{action, pointerId, position});
}

void UiSystem::DispatchQueued() {
  // Handlers may queue more; those wait for the next frame.
  const size_t n = queue_.size();
  // The second condition matters when a handler changes the scene, which empties the queue in the
  // middle of the loop.
  for (size_t i = 0; i < n && i < queue_.size(); ++i) {
    // A copy, because a handler that queues more input may make the vector reallocate.
    const Queued q = queue_[i];
    switch (q.action) {
      case PointerAction::Down:
        PointerDown(q.id, q.position);
        break;
      case PointerAction::Move:
        PointerMove(q.id, q.position);
        break;
      case PointerAction::Up:
        PointerUp(q.id, q.position);
        break;
    }
  }
  // Entries queued during the loop lie behind the first n and stay; the min keeps the range valid
  // if the queue was cleared.
  queue_.erase(queue_.begin(),
               queue_.begin() + static_cast<std::ptrdiff_t>(std::min(n, queue_.size())));
}

}  // namespace engine
