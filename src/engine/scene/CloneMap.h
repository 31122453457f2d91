#pragma once
// While a node tree is copied: which source node or component became which copy. A copied
// component's OnCopied uses Map to point its references at the copy; a reference to anything
// outside the copied tree is kept as it is.
#include <type_traits>
#include <unordered_map>

namespace engine {

class Node;
class Component;

class CloneMap {
 public:
  template <class T>
  T* Map(T* source) const {
    if (!source) return nullptr;
    if constexpr (std::is_base_of_v<Node, T> || std::is_same_v<T, Node>) {
      auto it = nodes_.find(source);
      return it == nodes_.end() ? source : static_cast<T*>(it->second);
    } else {
      static_assert(std::is_base_of_v<Component, T>, "Map takes nodes and components");
      auto it = components_.find(static_cast<const Component*>(source));
      return it == components_.end() ? source : static_cast<T*>(it->second);
    }
  }
  // Maps every pointer of a container in place.
  template <class C>
  void MapAll(C& container) const {
    for (auto& p : container)
      p = Map(p);
  }

  void AddNode(const Node* source, Node* copy) { nodes_[source] = copy; }
  void AddComponent(const Component* source, Component* copy) { components_[source] = copy; }

 private:
  std::unordered_map<const Node*, Node*> nodes_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
