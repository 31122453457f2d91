#pragma once
// A piece of behaviour attached to a scene node. The scene calls, in this order over a
// component's life:
//   Awake       once, right after it is attached (for a copy: after every field of the copied
//               tree has been copied and its references moved into the copy), active or not;
//   OnEnable    each time it becomes enabled while its node is active in the hierarchy;
//   Start       once, before its first Update, the first time it is enabled and active;
//   Update      every frame while enabled and active (after Start);
//   FixedUpdate every fixed step (0.02 s of play time) while enabled and active;
//   LateUpdate  every frame after the timed sequences;
//   OnDisable   each time it stops being enabled and active (also before OnDestroy);
//   OnDestroy   once, when it or its node is destroyed (at the end of the frame).
// Designer references to other nodes and components are plain pointers. When a tree is copied
// the component is copied with its copy constructor, then OnCopied lets it move pointers that
// point into the source tree over to the copy (CloneMap::Map).
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Sequence.h"

namespace engine {

class Node;
class Scene;
class CloneMap;
class Time;
struct SceneServices;

class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  Node* GetNode() const { return node_; }
  Scene* GetScene() const;
  // The scene's services (time, UI, platform); never null once the component is attached.
  const SceneServices& Services() const;
  // The frame's time (Time.h): delta, play time, fixed step.
  const Time& GetTime() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its node active in the hierarchy (and not yet destroyed).
  bool IsActiveAndEnabled() const;
  bool Started() const { return started_; }
  bool Destroyed() const { return destroyed_; }

  // Timed sequences owned by this component. Starting runs the sequence's first steps at once,
  // up to its first wait; it then advances once per frame. Every sequence of a component stops
  // when the component is disabled, its node deactivated, or it is destroyed. A stopped sequence
  // runs none of its remaining steps. Starting needs an active and enabled component (as it
  // would stop at once otherwise); on an inactive one nothing runs and 0 is returned.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();
  bool SequenceRunning(SequenceId id) const;

  // A token that stays valid as long as this component lives (see Ref.h).
  const std::shared_ptr<const bool>& AliveToken() const { return alive_; }

 protected:
  Component() = default;
  // Copies the enabled flag only; the copy is attached to its new node by the scene.
  Component(const Component& other) : enabled_(other.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCopied(const CloneMap& map) { (void)map; }

 private:
  friend class Node;
  friend class Scene;
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);

  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    } else {
      return nullptr;
    }
  }

  Node* node_ = nullptr;
  CloneFn clone_ = nullptr;
  size_t sceneIndex_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // OnEnable has been called without a matching OnDisable
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace engine
