/*
 * Turns a name into the screen pixel a tap should land on. FindPoint asks the interface first:
 * FindWidget lays it out, walks the canvases from the top one down and takes the first match that
 * shows, and the centre of its rectangle is the answer. Failing that, FindObject picks a scene
 * node with an enabled hit volume, and ObjectPoint tries sample points of that volume, accepting
 * one only if a ray cast back through its pixel strikes the object.
 */
#include "engine/frame/PlayTargets.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/HitVolume.h"
#include "engine/render/Raycast.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace engine::play {

namespace {

// Reads rectangles that the last layout computed, so a layout must have run before this is asked;
// an empty rectangle counts as hidden.
bool Showing(const Node* node) {
  if (!node->ActiveInHierarchy()) return false;
  const Rect* rect = node->GetComponent<Rect>();
  if (!rect || rect->ScreenBox().Width() <= 0 || rect->ScreenBox().Height() <= 0) return false;
  if (const auto* w = node->GetComponent<Widget>(); w && w->EffectiveOpacity() < 0.05f)
    return false;
  // A nested canvas that is hidden hides what is under it.
  for (const Node* n = node; n; n = n->Parent())
    if (const auto* c = n->GetComponent<Canvas>(); c && !c->Enabled()) return false;
  return true;
}

// Depth first, a node before its children. An inactive node cuts off its whole branch, but one
// that merely does not show is passed over and its children are still searched.
Node* Search(Node* node, std::string_view key) {
  if (!node->ActiveInHierarchy()) return nullptr;
  if (node->Name() == key && Showing(node)) return node;
  if (const auto* label = node->GetComponent<Label>(); label && label->text == key && Showing(node))
    return node;
  for (size_t i = 0; i < node->ChildCount(); ++i)
    if (Node* found = Search(node->Child(i), key)) return found;
  return nullptr;
}

// A node with the right name but without an enabled volume does not end the search, so a namesake
// deeper down or later can still be found.
Node* SearchObject(Node* node, std::string_view name) {
  if (!node->ActiveInHierarchy()) return nullptr;
  if (node->Name() == name) {
    const HitVolume* v = node->GetComponent<HitVolume>();
    if (v && v->Enabled()) return node;
  }
  for (size_t i = 0; i < node->ChildCount(); ++i)
    if (Node* found = SearchObject(node->Child(i), name)) return found;
  return nullptr;
}

}  // namespace

Node* FindWidget(UiSystem& ui, std::string_view nameOrText) {
  ui.Layout();
  const std::vector<Canvas*>& canvases = ui.SortedCanvases();
  // Copied: the search may lay out nothing, but callers keep the list of the last call.
  const std::vector<Canvas*> order(canvases.begin(), canvases.end());
  // Counts down from the canvas drawn on top: the test comes before the decrement, so with 3
  // canvases i is 2, 1, 0, and with none the body is skipped.
  for (size_t i = order.size(); i-- > 0;)
    if (Node* found = Search(order[i]->GetNode(), nameOrText)) return found;
  return nullptr;
}

std::optional<glm::vec2> WidgetPoint(const Node* node) {
  if (!node) return std::nullopt;
  const Rect* rect = node->GetComponent<Rect>();
  if (!rect) return std::nullopt;
  const Box2& box = rect->ScreenBox();
  return (box.min + box.max) * 0.5f;
}

Node* FindObject(const Scene& scene, std::string_view name) {
  return SearchObject(scene.Root(), name);
}

namespace {

bool Within(const Node* node, const Node* object) {
  for (const Node* n = node; n; n = n->Parent())
    if (n == object) return true;
  return false;
}

// A screen point over `part` (the object or one of its children with a volume of its own)
// whose ray hits the object or something of it first.
std::optional<glm::vec2> PointOn(const Scene& scene, const UiSystem& ui, const Camera& camera,
                                 const Node* object, const Node* part) {
  const HitVolume* v = part->GetComponent<HitVolume>();
  const glm::vec2 screen = ui.ScreenSize();
  auto strikes = [&](const glm::vec3& local) -> std::optional<glm::vec2> {
    const glm::vec3 p = camera.WorldToScreenPoint(part->TransformPoint(local), screen);
    // p.z is the depth along the view; a point behind the camera would project to a mirrored
    // pixel, so it is refused whatever its x and y.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) return std::nullopt;
    const glm::vec2 point(p.x, p.y);
    if (!v) return point;
    auto hit =
        Raycast(scene, camera.ScreenPointToRay(point, screen), camera.farClip, camera.layerMask);
    if (!hit || !Within(hit->node, object)) return std::nullopt;
    return point;
  };
  const glm::vec3 centre = v ? v->center : glm::vec3(0.0f);
  if (auto point = strikes(centre)) return point;
  if (!v) return std::nullopt;
  const glm::vec3 half = v->shape == HitVolume::Shape::Box ? v->size * 0.5f : glm::vec3(v->radius);
  // From the centre outwards, so a point found lies well inside what it hits.
  constexpr int kSteps = 4;
  for (int ring = 1; ring <= kSteps; ++ring)
    for (int i = -ring; i <= ring; ++i)
      for (int j = -ring; j <= ring; ++j)
        for (int k = -ring; k <= ring; k += std::max(1, ring)) {
          // Keeps the outer shell of this ring, as the inner steps belong to smaller rings. k
          // takes just -ring, 0 and ring, which keeps the number of ray casts down.
          if (std::max({std::abs(i), std::abs(j), std::abs(k)}) != ring) continue;
          const glm::vec3 f(static_cast<float>(i), static_cast<float>(j), static_cast<float>(k));
          // Dividing by 5 keeps the samples off the faces: with a half-size of 0.5, step 4 lies
          // 0.4 from the centre. For a sphere a corner sample may lie outside the ball, and the
          // ray then decides.
          if (auto point = strikes(centre + half * (f / (kSteps + 1.0f)))) return point;
        }
  return std::nullopt;
}

}  // namespace

std::optional<glm::vec2> ObjectPoint(const Scene& scene, const UiSystem& ui, const Node* node) {
  const Camera* camera = Camera::Main(scene);
  if (!node || !camera) return std::nullopt;
  if (auto point = PointOn(scene, ui, *camera, node, node)) return point;
  // Covered: a child with a volume of its own that belongs to it (a bolt's floating marker).
  for (size_t i = 0; i < node->ChildCount(); ++i) {
    const Node* child = node->Child(i);
    const HitVolume* v = child->GetComponent<HitVolume>();
    if (!child->ActiveInHierarchy() || !v || !v->Enabled()) continue;
    if (auto point = PointOn(scene, ui, *camera, node, child)) return point;
  }
  return std::nullopt;
}

std::optional<glm::vec2> FindPoint(UiSystem& ui, std::string_view name) {
  if (Node* widget = FindWidget(ui, name)) return WidgetPoint(widget);
  const Scene* scene = ui.GetScene();
  if (!scene) return std::nullopt;
  return ObjectPoint(*scene, ui, FindObject(*scene, name));
}

std::vector<std::string> VisibleScreens(UiSystem& ui) {
  std::vector<std::string> names;
  for (const Canvas* c : ui.SortedCanvases())
    names.push_back(c->GetNode()->Name());
  return names;
}

}  // namespace engine::play
