#pragma once
// A scene: the tree of nodes with their components, the timed sequences they run, and the
// per-frame calls. The frame loop (FrameLoop.h) calls the phases in their documented order;
// tests may call them directly.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Time.h"

namespace engine {

class Scene {
 public:
  // With null services (or a null time) the scene uses a Time of its own.
  explicit Scene(std::string name = "Scene", SceneServices services = {});
  // Destroys every node: each component that is still live gets OnDisable, then every
  // component OnDestroy, children before parents.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  const SceneServices& Services() const { return services_; }
  Time& GetTime() const { return *services_.time; }

  // The invisible root whose children are the scene's top nodes.
  Node* Root() const { return root_.get(); }
  // A new active node at the end of `parent`'s children (null: a top node).
  Node* CreateNode(std::string name, Node* parent = nullptr);
  // Copies `source` and everything under it to the end of `parent`'s children (null: a top
  // node), keeping the source's local pose and active flags. Components are copied with their
  // fields (see Component.h); references into the copied tree are moved to the copy. A
  // component type that cannot be copied is left out and logged. Returns the copy's top node.
  Node* Copy(const Node& source, Node* parent);
  // Destroys the node and its subtree at the end of the frame: children first, each
  // component told once (OnDisable if live, then OnDestroy). A second request is ignored.
  void Destroy(Node* node);
  void Destroy(Component* component);
  // The same, at once. Not for a node whose components are being called right now.
  void DestroyNow(Node* node);

  // The first node with that name, depth first over the whole scene.
  Node* FindNode(std::string_view name) const;
  // The first component of type T in the scene, depth first; active ones only unless asked.
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (size_t i = 0; i < root_->ChildCount(); ++i)
      if (T* t = root_->Child(i)->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (size_t i = 0; i < root_->ChildCount(); ++i)
      root_->Child(i)->GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }

  // Kinds of components that systems walk every frame (meshes, lines, cameras, hit volumes,
  // canvases) register here in Awake and leave in OnDestroy, in registration order.
  template <class T>
  void Register(T* component) {
    registry_[std::type_index(typeid(T))].push_back(component);
  }
  template <class T>
  void Unregister(T* component) {
    auto it = registry_.find(std::type_index(typeid(T)));
    if (it == registry_.end()) return;
    std::erase(it->second, static_cast<Component*>(component));
  }
  template <class T>
  const std::vector<Component*>& Registered() const {
    auto it = registry_.find(std::type_index(typeid(T)));
    return it == registry_.end() ? empty_ : it->second;
  }

  // --- frame phases ---
  // Start for components that became active and enabled, then Update.
  void Update();
  void FixedUpdate();
  // Advances every running sequence by dt, in the order they were started. A sequence started
  // since this frame's Update (or during this call) first advances in the next frame.
  void AdvanceSequences(float dt);
  void LateUpdate();
  // Carries out the destroy requests of the frame (and those made while doing so).
  void FlushDestroyed();

  size_t ComponentCount() const { return liveComponents_; }
  size_t SequenceCount() const;

 private:
  friend class Node;
  friend class Component;

  struct RunningSequence {
    SequenceId id;
    Component* owner;
    Sequence sequence;
    bool stopped;
    bool fresh;
  };

  void OnAttached(Component* c);
  void OnNodeActivated(Node* n);
  void Activate(Component* c);
  void Deactivate(Component* c);
  void QueueStart(Component* c);
  void RunStarts();
  void DestroyTree(Node* node);
  void DestroyComponentNow(Component* c);
  void ForgetComponent(Component* c);
  void CompactComponents();
  static void SetActiveFlags(Node* node, bool parentActive);
  Node* CopyTree(const Node& source, Node* parent, CloneMap& map, std::vector<Component*>& copies);

  SequenceId StartSequence(Component* owner, Sequence sequence);
  void StopSequence(SequenceId id);
  void StopSequences(const Component* owner);
  bool SequenceRunning(SequenceId id) const;

  std::string name_;
  std::unique_ptr<Time> ownTime_;
  SceneServices services_;
  std::unique_ptr<Node> root_;

  std::vector<Component*> components_;  // update order; null where one was removed
  size_t liveComponents_ = 0;
  bool componentHoles_ = false;
  std::vector<Component*> startQueue_;
  struct NodeRef {
    Node* node;
    std::weak_ptr<const bool> alive;
    Node* Get() const { return alive.expired() ? nullptr : node; }
  };
  std::vector<NodeRef> destroyNodes_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::unique_ptr<RunningSequence>> sequences_;
  int sequenceDepth_ = 0;
  // From the frame's Update to its sequence phase: a sequence started then first advances in
  // the next frame.
  bool inFrame_ = false;
  void CompactSequences();
  SequenceId nextSequence_ = 1;
  int iterating_ = 0;
  std::unordered_map<std::type_index, std::vector<Component*>> registry_;
  std::vector<Component*> empty_;
};

}  // namespace engine
