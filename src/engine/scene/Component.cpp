/*
 * Passes a component's requests on to the scene of its node, which runs the callbacks and
 * sequences. The sequence calls do nothing on an unattached component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Scene* Component::GetScene() const {
  return node_ ? node_->GetScene() : nullptr;
}

// Needs an attached component, as GetScene() is null without a node; GetTime() does too.
const SceneServices& Component::Services() const {
  return GetScene()->Services();
}

const Time& Component::GetTime() const {
  return GetScene()->GetTime();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Otherwise only the flag changes; Node::RefreshActive reads it when the node's active state
  // next changes.
  if (!node_ || !awake_ || destroyed_ || !node_->ActiveInHierarchy()) return;
  if (enabled)
    GetScene()->Activate(this);
  else
    GetScene()->Deactivate(this);
}

bool Component::IsActiveAndEnabled() const {
  return live_;
}

SequenceId Component::StartSequence(Sequence sequence) {
  if (!node_) return 0;
  return GetScene()->StartSequence(this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) {
  if (node_) GetScene()->StopSequence(id);
}

void Component::StopAllSequences() {
  if (node_) GetScene()->StopSequences(this);
}

bool Component::SequenceRunning(SequenceId id) const {
  return node_ && GetScene()->SequenceRunning(id);
}

}  // namespace engine
