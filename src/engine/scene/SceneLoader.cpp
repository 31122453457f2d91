/*
 * Keeps a table of scene builders and swaps the current scene, either at once through LoadNow or
 * later, when ApplyPending carries out the index that Load stored.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Log.h"

namespace engine {

// Registering an index again replaces its entry in place; a scene already built from it is
// untouched.
void SceneLoader::Register(int index, std::string name, Builder builder) {
  for (auto& e : entries_) {
    if (e.index == index) {
      e.name = std::move(name);
      e.builder = std::move(builder);
      return;
    }
  }
  entries_.push_back(Entry{index, std::move(name), std::move(builder)});
}

const SceneLoader::Entry* SceneLoader::Find(int index) const {
  for (const auto& e : entries_)
    if (e.index == index) return &e;
  return nullptr;
}

void SceneLoader::Load(int index) {
  if (!Find(index)) {
    Log::Error("scene " + std::to_string(index) + " is not registered");
    return;
  }
  pending_ = index;
}

bool SceneLoader::LoadNow(int index) {
  const Entry* entry = Find(index);
  if (!entry) {
    Log::Error("scene " + std::to_string(index) + " is not registered");
    return false;
  }
  // Cleared before the callbacks and the builder run, so a Load they ask for stays pending for the
  // next ApplyPending. An earlier request is dropped.
  pending_ = -1;
  if (onChanged_) onChanged_(nullptr);
  current_.reset();  // the old scene's components are told before the new one is built
  current_ = std::make_unique<Scene>(entry->name, services_);
  currentIndex_ = index;
  ++loads_;
  if (entry->builder) entry->builder(*current_);
  if (onChanged_) onChanged_(current_.get());
  return true;
}

void SceneLoader::ApplyPending() {
  if (pending_ < 0) return;
  LoadNow(pending_);
}

}  // namespace engine
