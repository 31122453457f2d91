/*
 * Keeps the scene tree: each node owns its children and components, stores a local pose and
 * derives the world pose from it on demand. The pose setters end in MarkWorldDirty, and
 * WorldMatrix later rebuilds what is dirty, parents first. Changes of the active state go through
 * RefreshActive, which hands the affected components to the scene. SetParent touches both, so it
 * finishes by marking the pose and refreshing the active state.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Node::Node(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

Node::~Node() = default;

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  // The index needs no correction after the erase: moving A to 2 in A B C D leaves B C D, and
  // inserting at 2 gives B C A D.
  auto owned = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

Node* Node::CreateChild(std::string name) {
  return scene_->CreateNode(std::move(name), this);
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
  if (!parent) parent = scene_->Root();
  if (!parent_ || parent == parent_) return;  // the root has no parent to change
  if (parent->IsChildOf(this)) {
    Log::Error("node \"" + name_ + "\" cannot be moved under itself");
    return;
  }
  // Copied before parent_ changes, since a dirty matrix would otherwise be rebuilt under the new
  // parent.
  const glm::mat4 world = WorldMatrix();
  auto& from = parent_->children_;
  auto it =
      std::find_if(from.begin(), from.end(), [this](const auto& c) { return c.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy this node.
  std::unique_ptr<Node> owned = std::move(*it);
  from.erase(it);
  parent_ = parent;
  parent->children_.push_back(std::move(owned));
  if (keepWorldPose) {
    // Solves parent world * local = world for local: a node at x = 5 moved under an unrotated,
    // unscaled parent at x = 3 gets local x = 2. If the matrix cannot be decomposed, the local
    // pose stays as it was.
    const glm::mat4 local = glm::inverse(parent->WorldMatrix()) * world;
    glm::vec3 scale, translation, skew;
    glm::vec4 perspective;
    glm::quat rotation;
    if (glm::decompose(local, scale, rotation, translation, skew, perspective)) {
      localPosition_ = translation;
      localRotation_ = glm::normalize(rotation);
      localScale_ = scale;
    }
  }
  MarkWorldDirty();
  // Comes last because it may run component callbacks, which should find the node already in its
  // new place.
  RefreshActive(parent->activeInHierarchy_);
}

Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* n = child->FindDescendant(name)) return n;
  }
  return nullptr;
}

// Takes one name per turn: "Body/Door_L" first looks for "Body" among the children, then for
// "Door_L" under it. The first sibling with a matching name is followed, with no return to try
// another. An empty path gives null.
Node* Node::Find(std::string_view path) const {
  const Node* n = this;
  while (!path.empty() && n) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& child : n->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    n = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(n == this ? nullptr : n);
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Descendants depend on this node only through this state, so when it is unchanged the walk can
  // end here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Callbacks may add components or children: walk by index.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Disabled components stay off whatever the node does, and those not yet awake must not be
    // enabled before their Awake.
    if (!c->enabled_ || c->destroyed_ || !c->awake_) continue;
    if (now)
      scene_->Activate(c);
    else
      scene_->Deactivate(c);
    if (activeInHierarchy_ != now) return;  // a callback switched this node back
  }
  for (size_t i = 0; i < children_.size(); ++i)
    children_[i]->RefreshActive(activeInHierarchy_);
}

void Node::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer " + std::to_string(layer) + " of node \"" + name_ + "\" is not in 0..31");
    layer = std::clamp(layer, 0, 31);
  }
  layer_ = layer;
}

void Node::SetLayerRecursively(int layer) {
  SetLayer(layer);
  // Passes on the clamped layer_, so a value out of range is logged once and not again for every
  // descendant.
  for (auto& child : children_)
    child->SetLayerRecursively(layer_);
}

void Node::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkWorldDirty();
}

void Node::SetLocalRotation(const glm::quat& r) {
  localRotation_ = r;
  MarkWorldDirty();
}

void Node::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkWorldDirty();
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position x =
// 3, the local point x = 1 lands at x = 5.
glm::mat4 Node::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

void Node::MarkWorldDirty() {
  // A dirty node's descendants are all dirty already: stop there.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (auto& child : children_)
    child->MarkWorldDirty();
}

const glm::mat4& Node::WorldMatrix() const {
  if (worldDirty_) {
    // The recursion refreshes the ancestors first, so a clean node never lies under a dirty one.
    // The early return in MarkWorldDirty relies on that.
    world_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldDirty_ = false;
  }
  return world_;
}

glm::vec3 Node::Position() const {
  return glm::vec3(WorldMatrix()[3]);
}

// Built from the local quaternions and not from the world matrix, so scale in the chain cannot
// distort it.
glm::quat Node::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

// A plain product per axis that ignores the rotations between levels: under a parent scaled (2, 1,
// 1), an unscaled child turned by 90 degrees still reports (2, 1, 1).
glm::vec3 Node::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Node::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Node::SetRotation(const glm::quat& world) {
  // World rotation is parent rotation * local rotation, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

glm::vec3 Node::Forward() const {
  return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Node::Right() const {
  return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Node::Up() const {
  return Rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Node::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

// Uses the rotation alone, so neither position nor scale affects the result, unlike
// TransformPoint.
glm::vec3 Node::TransformDirection(const glm::vec3& local) const {
  return Rotation() * local;
}

void Node::LookAt(const glm::vec3& target, const glm::vec3& up) {
  const glm::vec3 dir = target - Position();
  // A target at the node's own position gives no direction and would not normalise, so the
  // rotation is kept.
  if (glm::dot(dir, dir) < 1e-12f) return;
  glm::vec3 u = up;
  // An upper direction parallel to the view leaves the right axis undefined. Looking straight up
  // with the default up makes the cross product zero, so +z takes its place.
  if (glm::length(glm::cross(glm::normalize(dir), u)) < 1e-6f) u = glm::vec3(0, 0, 1);
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), u));
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->node_ = this;
  components_.push_back(std::move(component));
  // Called once the component knows its node and is in the list, so the scene can reach both from
  // it.
  scene_->OnAttached(c);
}

}  // namespace engine
