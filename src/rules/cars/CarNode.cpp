/*
 * Walks a node tree depth first, visiting a node before its children, which gives Parts its order
 * and decides which node Find returns when names repeat.
 */
#include "rules/cars/CarNode.h"

namespace {

void CollectParts(const CarNode& node, std::vector<const CarPart*>& out) {
  if (node.part) out.push_back(node.part.get());
  for (const CarNode& child : node.children)
    CollectParts(child, out);
}

// Tests the starting node too and stops at the first match.
const CarNode* FindIn(const CarNode& node, const std::string& name) {
  if (node.name == name) return &node;
  for (const CarNode& child : node.children)
    if (const CarNode* found = FindIn(child, name)) return found;
  return nullptr;
}

}  // namespace

std::vector<const CarPart*> CarNode::Parts() const {
  std::vector<const CarPart*> out;
  CollectParts(*this, out);
  return out;
}

const CarNode* CarNode::Find(const std::string& nodeName) const {
  return FindIn(*this, nodeName);
}
