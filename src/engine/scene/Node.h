#pragma once
// A node of the scene tree: a name, a parent, ordered children, an active flag, a local pose
// (position, rotation as a quaternion, scale), a layer and the components attached to it.
// Nodes are owned by their parent (the top nodes by the scene's root) and made through
// Scene::CreateNode or Node::CreateChild; they are destroyed through Scene::Destroy.
//
// World space is left-handed: +x right, +y up, +z forward. A node's forward is its rotation
// applied to +z; a camera looks along its forward.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Scene;

class Node {
 public:
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene* GetScene() const { return scene_; }

  // --- tree ---
  // The parent; null for the scene's root only. A top node's parent is the scene's root.
  Node* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  int SiblingIndex() const;
  // Moves this node among its siblings (clamped to the valid range).
  void SetSiblingIndex(int index);
  Node* CreateChild(std::string name);
  // Moves this node to the end of `parent`'s children (null: to the top of the scene). With
  // keepWorldPose the world position, rotation and scale stay as they were. Refused (logged)
  // when `parent` is this node or lies under it.
  void SetParent(Node* parent, bool keepWorldPose = true);
  bool IsChildOf(const Node* ancestor) const;  // true for ancestor == this as well
  // The first descendant with that name, depth first (not this node itself).
  Node* FindDescendant(std::string_view name) const;
  // A path of child names separated by '/', from this node: "Body/Door_L".
  Node* Find(std::string_view path) const;

  // --- active state ---
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // A destroyed node stays in the tree until the end of the frame.
  bool DestroyQueued() const { return destroyQueued_; }

  // Layers 0..31, tested against camera and ray-cast masks as (1 << layer).
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  // --- local pose (relative to the parent) ---
  const glm::vec3& LocalPosition() const { return localPosition_; }
  const glm::quat& LocalRotation() const { return localRotation_; }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& r);
  void SetLocalScale(const glm::vec3& s);
  glm::mat4 LocalMatrix() const;

  // --- world pose ---
  // Kept up to date lazily: a change of a pose marks the subtree, the next read recomputes.
  const glm::mat4& WorldMatrix() const;
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 LossyScale() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  // Turns the node so its forward points at `target` with `up` as the upper direction.
  void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

  // --- components ---
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    static_cast<Component*>(raw)->clone_ = &Component::CloneAs<T>;
    Attach(std::move(owned));
    return raw;
  }
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
  }

  // The first component of type T on this node (destroyed-but-not-yet-removed ones too).
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // This node first, then its descendants depth first in child order. Inactive nodes (and
  // what lies under them) are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (const auto& child : children_)
      child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  // This node first, then its parents up to the top.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class Scene;
  Node(Scene* scene, std::string name);

  void Attach(std::unique_ptr<Component> component);
  void MarkWorldDirty();
  void RefreshActive(bool parentActive);

  Scene* scene_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool worldDirty_ = true;

  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
  bool destroying_ = false;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace engine
