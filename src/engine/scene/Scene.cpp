/*
 * Runs the life of components in a node tree, from attachment to release. OnAttached calls Awake,
 * Activate queues for Start, and RunStarts makes those calls at the head of Update and
 * FixedUpdate; the phase loops then call components that are both started and live. Nodes own
 * their children and components, while components_, startQueue_ and the sequences hold bare
 * pointers that ForgetComponent clears before the memory goes. Callbacks may change these lists
 * mid-walk, so removal leaves a null or a stopped flag, and compaction waits until iterating_ or
 * sequenceDepth_ is back at zero.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

Scene::Scene(std::string name, SceneServices services)
    : name_(std::move(name)), services_(services) {
  // GetTime dereferences services_.time, so it must be set before the first node exists.
  if (!services_.time) {
    ownTime_ = std::make_unique<Time>();
    services_.time = ownTime_.get();
  }
  root_.reset(new Node(this, "<root>"));
}

// The nodes are destroyed here rather than left to root_, because DestroyTree needs components_
// and sequences_, which are declared after root_ and would be gone first.
Scene::~Scene() {
  while (root_->ChildCount() > 0)
    DestroyTree(root_->Child(root_->ChildCount() - 1));
  sequences_.clear();
}

Node* Scene::CreateNode(std::string name, Node* parent) {
  if (!parent) parent = root_.get();
  auto owned = std::unique_ptr<Node>(new Node(this, std::move(name)));
  Node* node = owned.get();
  node->parent_ = parent;
  parent->children_.push_back(std::move(owned));
  node->activeInHierarchy_ = parent->activeInHierarchy_;
  return node;
}

// --- components joining and leaving ---

void Scene::OnAttached(Component* c) {
  c->sceneIndex_ = components_.size();
  components_.push_back(c);
  ++liveComponents_;
  c->awake_ = true;
  c->Awake();
  if (!c->destroyed_ && c->enabled_ && c->node_->activeInHierarchy_) Activate(c);
}

// live_ is set before OnEnable, so a nested call returns at once, and tested again afterwards,
// since OnEnable may have switched the component off.
void Scene::Activate(Component* c) {
  if (c->live_ || c->destroyed_) return;
  c->live_ = true;
  c->OnEnable();
  if (c->live_ && !c->started_) QueueStart(c);
}

void Scene::Deactivate(Component* c) {
  if (!c->live_) return;
  // Cleared first: StartSequence refuses an owner that is not live, so OnDisable cannot start a
  // sequence that would escape the stop made here.
  c->live_ = false;
  StopSequences(c);
  c->OnDisable();
}

void Scene::QueueStart(Component* c) {
  if (c->startQueued_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

void Scene::RunStarts() {
  // Start may make more components; those start in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    // Both marks are cleared before Start runs. ForgetComponent searches the queue only while
    // startQueued_ is set, so a slot left filled here would not be nulled later.
    c->startQueued_ = false;
    startQueue_[i] = nullptr;
    if (c->started_ || c->destroyed_ || !c->live_) continue;  // re-queued when active again
    c->started_ = true;
    c->Start();
  }
  startQueue_.clear();
}

// --- frame phases ---

void Scene::Update() {
  inFrame_ = true;
  RunStarts();
  ++iterating_;
  // Components attached during the walk land beyond n and miss this pass. Slots are read anew each
  // turn, as a push may move the array.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->live_) c->Update();
  }
  --iterating_;
}

void Scene::FixedUpdate() {
  RunStarts();
  ++iterating_;
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->live_) c->FixedUpdate();
  }
  --iterating_;
}

void Scene::LateUpdate() {
  ++iterating_;
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->live_) c->LateUpdate();
  }
  --iterating_;
}

// --- sequences ---

SequenceId Scene::StartSequence(Component* owner, Sequence sequence) {
  // Ids count from 1, so 0 tells the caller that nothing was started.
  if (!owner->live_) return 0;
  const SequenceId id = nextSequence_++;
  sequences_.push_back(std::make_unique<RunningSequence>(
      RunningSequence{id, owner, std::move(sequence), false, inFrame_}));
  RunningSequence* run = sequences_.back().get();
  // The first steps run right here with dt 0. The raised depth keeps a stop or a nested start
  // inside a step from erasing the sequence being run: a Do step that starts another during
  // AdvanceSequences takes the depth from 1 to 2 and back to 1, and erasing waits for 0.
  ++sequenceDepth_;
  if (run->sequence.Advance(0.0f, run->stopped)) run->stopped = true;
  --sequenceDepth_;
  CompactSequences();
  return id;
}

void Scene::StopSequence(SequenceId id) {
  for (auto& s : sequences_)
    if (s->id == id) s->stopped = true;
  CompactSequences();
}

void Scene::StopSequences(const Component* owner) {
  for (auto& s : sequences_)
    if (s->owner == owner) s->stopped = true;
  CompactSequences();
}

bool Scene::SequenceRunning(SequenceId id) const {
  for (const auto& s : sequences_)
    if (s->id == id) return !s->stopped;
  return false;
}

size_t Scene::SequenceCount() const {
  size_t n = 0;
  for (const auto& s : sequences_)
    if (!s->stopped) ++n;
  return n;
}

void Scene::AdvanceSequences(float dt) {
  ++sequenceDepth_;
  // Sequences started by a step fall beyond n, and the loop further down clears fresh on them as
  // well, so they join in the next call.
  const size_t n = sequences_.size();
  for (size_t i = 0; i < n; ++i) {
    RunningSequence* run = sequences_[i].get();
    if (run->stopped || run->fresh) continue;
    if (run->sequence.Advance(dt, run->stopped)) run->stopped = true;
  }
  for (auto& s : sequences_)
    s->fresh = false;
  --sequenceDepth_;
  CompactSequences();
}

void Scene::CompactSequences() {
  if (sequenceDepth_ > 0) return;
  std::erase_if(sequences_, [](const auto& s) { return s->stopped; });
}

// --- destruction ---

void Scene::Destroy(Node* node) {
  if (!node || node == root_.get() || node->destroyQueued_ || node->destroying_) return;
  node->destroyQueued_ = true;
  destroyNodes_.push_back(NodeRef{node, node->alive_});
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyQueued_ || component->destroyed_) return;
  component->destroyQueued_ = true;
  destroyComponents_.push_back(Ref<Component>(component));
}

// destroyQueued_ is not tested, so a node already waiting for the flush can still be destroyed
// now; its queued entry then expires.
void Scene::DestroyNow(Node* node) {
  if (!node || node == root_.get() || node->destroying_) return;
  DestroyTree(node);
}

void Scene::FlushDestroyed() {
  // Destroying may ask for more destruction; carry on until nothing is left.
  for (int round = 0; round < 64; ++round) {
    if (destroyComponents_.empty() && destroyNodes_.empty()) break;
    for (size_t i = 0; i < destroyComponents_.size(); ++i) {
      Component* c = destroyComponents_[i].Get();
      if (!c || c->destroyed_) continue;
      // A component under a queued node is left to DestroyTree, which tells children before
      // parents; destroying it here would break that order.
      bool nodeGoing = false;
      for (Node* n = c->node_; n; n = n->parent_)
        nodeGoing = nodeGoing || n->destroyQueued_;
      if (!nodeGoing) DestroyComponentNow(c);
    }
    destroyComponents_.clear();
    for (size_t i = 0; i < destroyNodes_.size(); ++i) {
      Node* node = destroyNodes_[i].Get();
      if (!node || node->destroying_) continue;
      bool ancestorQueued = false;
      for (Node* p = node->parent_; p; p = p->parent_)
        ancestorQueued = ancestorQueued || p->destroyQueued_ || p->destroying_;
      if (!ancestorQueued) DestroyTree(node);  // else it goes with its ancestor
    }
    // Requests made while destroying were appended; those already handled have expired.
    std::erase_if(destroyNodes_, [](const NodeRef& r) { return !r.Get(); });
  }
  if (iterating_ == 0) CompactComponents();
}

void Scene::DestroyTree(Node* node) {
  // Set first, so that Destroy and DestroyNow ignore this node when callbacks ask again, and so
  // that nested calls see a dying parent and do not unlink themselves.
  node->destroying_ = true;
  node->destroyQueued_ = true;
  // Children first, each in child order; a callback may add children, so walk by index.
  for (size_t i = 0; i < node->children_.size(); ++i) {
    Node* child = node->children_[i].get();
    if (!child->destroying_) DestroyTree(child);
  }
  for (size_t i = 0; i < node->components_.size(); ++i) {
    Component* c = node->components_[i].get();
    if (c->destroyed_) continue;
    Deactivate(c);
    c->destroyed_ = true;
    c->OnDestroy();
    ForgetComponent(c);
  }
  // Only the top of the destroyed tree is unlinked; its children go with it.
  Node* parent = node->parent_;
  if (parent && !parent->destroying_) {
    auto& list = parent->children_;
    auto it =
        std::find_if(list.begin(), list.end(), [node](const auto& c) { return c.get() == node; });
    if (it != list.end()) {
      std::unique_ptr<Node> owned = std::move(*it);
      list.erase(it);
      owned.reset();
    }
  }
}

void Scene::DestroyComponentNow(Component* c) {
  Node* node = c->node_;
  Deactivate(c);
  c->destroyed_ = true;
  c->OnDestroy();
  ForgetComponent(c);
  auto& list = node->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

// The slot is nulled, not erased, so a running phase loop and the other components' sceneIndex_
// stay right. The identity test keeps the count correct for a component that holds no slot.
void Scene::ForgetComponent(Component* c) {
  if (c->sceneIndex_ < components_.size() && components_[c->sceneIndex_] == c) {
    components_[c->sceneIndex_] = nullptr;
    componentHoles_ = true;
    --liveComponents_;
  }
  if (c->startQueued_) {
    std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
    c->startQueued_ = false;
  }
  StopSequences(c);
  // The owner is about to go: no sequence may keep a pointer to it.
  for (auto& s : sequences_)
    if (s->owner == c) s->owner = nullptr;
}

// Closes gaps without changing the update order: A, null, B, null, C becomes A, B, C with
// sceneIndex_ 0, 1, 2 and size 3. out never passes i, so no unread entry is overwritten.
void Scene::CompactComponents() {
  if (!componentHoles_) return;
  size_t out = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c) continue;
    c->sceneIndex_ = out;
    components_[out++] = c;
  }
  components_.resize(out);
  componentHoles_ = false;
}

// --- finding and copying ---

Node* Scene::FindNode(std::string_view name) const {
  return root_->FindDescendant(name);
}

Node* Scene::CopyTree(const Node& source, Node* parent, CloneMap& map,
                      std::vector<Component*>& copies) {
  auto owned = std::unique_ptr<Node>(new Node(this, source.name_));
  Node* node = owned.get();
  node->parent_ = parent;
  node->localPosition_ = source.localPosition_;
  node->localRotation_ = source.localRotation_;
  node->localScale_ = source.localScale_;
  node->layer_ = source.layer_;
  node->activeSelf_ = source.activeSelf_;
  parent->children_.push_back(std::move(owned));
  map.AddNode(&source, node);
  for (const auto& c : source.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> copy = c->clone_ ? c->clone_(*c) : nullptr;
    if (!copy) {
      const Component& original = *c;
      Log::Error(std::string("a component of type ") + typeid(original).name() + " on node \"" +
                 source.name_ + "\" cannot be copied and was left out");
      continue;
    }
    copy->node_ = node;
    copy->clone_ = c->clone_;
    map.AddComponent(c.get(), copy.get());
    copies.push_back(copy.get());
    node->components_.push_back(std::move(copy));
  }
  for (const auto& child : source.children_)
    CopyTree(*child, node, map, copies);
  return node;
}

Node* Scene::Copy(const Node& source, Node* parent) {
  if (!parent) parent = root_.get();
  // Built under a holder outside the tree first, so copying a node under itself is safe.
  std::unique_ptr<Node> holder(new Node(this, "<copy>"));
  CloneMap map;
  std::vector<Component*> copies;
  Node* copy = CopyTree(source, holder.get(), map, copies);
  std::unique_ptr<Node> owned = std::move(holder->children_.front());
  holder->children_.clear();
  copy->parent_ = parent;
  parent->children_.push_back(std::move(owned));
  SetActiveFlags(copy, parent->activeInHierarchy_);
  // Two passes: OnCopied runs for the copied components with the map complete before the first
  // Awake, so references can be moved before other callbacks use them.
  for (Component* c : copies)
    c->OnCopied(map);
  for (Component* c : copies)
    if (!c->destroyed_) OnAttached(c);
  return copy;
}

// The flag passed down is the one just worked out, so an inactive node turns off its whole
// subtree. OnAttached later activates components by it.
void Scene::SetActiveFlags(Node* node, bool parentActive) {
  // The copy is not in the scene's lists yet: set the flags without callbacks.
  node->activeInHierarchy_ = parentActive && node->activeSelf_;
  node->worldDirty_ = true;
  for (auto& child : node->children_)
    SetActiveFlags(child.get(), node->activeInHierarchy_);
}

}  // namespace engine
