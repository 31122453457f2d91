/*
 * Finds a free spot for the title among the visible things of the other canvases. BeforeLayout
 * gathers their boxes through Collect, then tries lines from the top downwards, asking Free for a
 * stretch on each until one is wide enough. `boxes_` is filled once per layout and read for every
 * line, while `blocked_` is rebuilt for each line. Everything is measured in canvas units with y
 * growing upwards.
 */
#include "rooms/ui/TitlePlace.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiSystem.h"

namespace {

// Tells whether the node itself shows something: a label with text, an image with a picture or a
// colour that is not nearly clear, or an enabled button. A button counts even when its image is
// fully transparent.
bool Drawn(const engine::Node* node) {
  if (const auto* label = node->GetComponent<engine::Label>();
      label && label->IsActiveAndEnabled() && !label->text.empty())
    return true;
  if (const auto* image = node->GetComponent<engine::Image>();
      image && image->IsActiveAndEnabled() && (image->picture || image->color.a > 0.01f))
    return true;
  const auto* button = node->GetComponent<engine::Button>();
  return button && button->IsActiveAndEnabled();
}

}  // namespace

// What the title must keep clear of: what a player sees of the other screens, but not the
// layers that cover a whole screen (a room's touch area, a dim, the map) nor what scrolls in a
// list (the list's own box stands for it).
void TitlePlace::Collect(const engine::Node* node, const glm::vec2& canvas) {
  if (!node->ActiveInHierarchy()) return;
  // Returning here drops the whole subtree, so the children of a faded-out group block nothing.
  if (const auto* widget = node->GetComponent<engine::Widget>();
      widget && widget->EffectiveOpacity() < 0.01f)
    return;
  const auto* rect = node->GetComponent<engine::Rect>();
  const auto* list = node->GetComponent<engine::ScrollList>();
  if (rect && (Drawn(node) || list)) {
    const engine::Box2& box = rect->CanvasBox();
    // Left out only if it spans 90 percent both ways. On a 1920 x 1080 canvas a bar of 1920 x 100
    // is kept, as its height is below 972. The children of a box left out are still visited.
    if (box.Width() < 0.9f * canvas.x || box.Height() < 0.9f * canvas.y) boxes_.push_back(box);
  }
  if (list) return;
  for (size_t i = 0; i < node->ChildCount(); ++i)
    Collect(node->Child(i), canvas);
}

// Sweeps from left to right over the blocked spans. With [100, 700] and [600, 1100] on a line from
// 16 to 1904, `at` moves from 16 to 700 to 1100. For a width of 400 the stretch 16 to 100 is too
// narrow, so 1100 to 1904 is returned.
TitlePlace::Span TitlePlace::Free(float bottom, float topY, float from, float to, float centre,
                                  float width) {
  blocked_.clear();
  for (const engine::Box2& box : boxes_)
    if (box.min.y < topY + gap && box.max.y > bottom - gap)
      blocked_.push_back({box.min.x - gap, box.max.x + gap});
  // The sweep needs the spans ordered by left edge; overlaps are then handled by the running
  // maximum in `at`.
  std::sort(blocked_.begin(), blocked_.end(),
            [](const Span& a, const Span& b) { return a.min < b.min; });
  Span best{1, 0};
  float bestDistance = 1e9f;
  float at = from;
  auto consider = [&](float gapMin, float gapMax) {
    if (gapMax - gapMin < width) return;
    const float distance = centre < gapMin   ? gapMin - centre
                           : centre > gapMax ? centre - gapMax
                                             : 0;
    // A stretch holding the centre has distance 0. On a tie the left one stays, as it came first.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = {gapMin, gapMax};
    }
  };
  for (const Span& span : blocked_) {
    if (span.min > at) consider(at, std::min(span.min, to));
    at = std::max(at, span.max);
    if (at >= to) break;
  }
  if (at < to) consider(at, to);
  return best;
}

void TitlePlace::BeforeLayout() {
  // While the title is faded out, nothing is collected and its rect stays as it was.
  if (title == nullptr || group == nullptr || group->alpha <= 0.0f || GetRect() == nullptr) return;
  const engine::UiSystem* ui = Services().ui;
  engine::Scene* scene = GetNode()->GetScene();
  const glm::vec2 canvas = GetRect()->CanvasBox().Size();
  glm::vec2 low(0.0f), high(0.0f);
  if (ui) {
    low = glm::max(ui->SafeArea().min / ui->Scale(), glm::vec2(0.0f));
    high = glm::max((ui->ScreenSize() - ui->SafeArea().max) / ui->Scale(), glm::vec2(0.0f));
  }
  boxes_.clear();
  if (scene)
    for (engine::Component* c : scene->Registered<engine::Canvas>()) {
      const auto* other = static_cast<const engine::Canvas*>(c);
      // Skips the title's own canvas, or the title would block the place where it stands.
      if (other->GetNode() == GetNode() || !other->Visible() ||
          !other->GetNode()->ActiveInHierarchy())
        continue;
      for (size_t i = 0; i < other->GetNode()->ChildCount(); ++i)
        Collect(other->GetNode()->Child(i), canvas);
    }

  // The narrowest the title may be: its text at three quarters of its size.
  const float height = preferred.y;
  float least = preferred.x / 2;
  // Caps the measured width at the preferred one. A text 300 wide at the reduced size needs 332
  // with the default gap on both sides.
  if (ui && label)
    least = std::min(preferred.x,
                     ui->Fonts().BoldTextWidth(label->text, label->fontSize * 0.75f) + 2 * gap);
  const float from = low.x + gap;
  const float to = canvas.x - high.x - gap;
  const float first = canvas.y - high.y - top;
  auto place = [&](float centre, float width, float y) {
    title->anchorMin = title->anchorMax = {0.0f, 0.0f};
    title->offsetMin = {centre - width / 2, y - height};
    title->offsetMax = {centre + width / 2, y};
  };
  // With a canvas 1080 high, no unsafe strips and the defaults, the first line is 810 to 910 and
  // the next 786 to 886. It stops before the title would come closer than `gap` to the bottom of
  // the safe area.
  for (float y = first; y - height >= low.y + gap; y -= 24.0f) {
    const Span span = Free(y - height, y, from, to, canvas.x / 2, least);
    if (span.min > span.max) continue;
    const float width = std::min(preferred.x, span.max - span.min);
    // Keeps the title as near the middle as the stretch allows. On a canvas 1920 wide, a stretch
    // from 1000 to 1904 and a width of 900 put its centre at 1450. Limiting the width to the
    // stretch first keeps the lower clamp bound from passing the upper one.
    place(std::clamp(canvas.x / 2, span.min + width / 2, span.max - width / 2), width, y);
    return;
  }
  // With no free line at all the title goes to the first one, centred, even though it then
  // overlaps something.
  place(canvas.x / 2, std::min(preferred.x, to - from), first);
}
