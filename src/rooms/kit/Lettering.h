#pragma once
// Words standing in a room: a text painted with the interface's font onto a thin card that
// faces -z (like a prop at yaw 0), `height` metres tall and as wide as the text, its bottom
// centre at the node. Lay the node down to write on the floor. Every SetText paints a picture
// and a material of this lettering's own, so copies of a template each show their own words.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class Node;
}  // namespace engine

namespace kit {

class Lettering : public engine::Component {
 public:
  Lettering() = default;
  Lettering(const Lettering& other) = default;

  float height = 0.5f;
  engine::Color color{1, 1, 1, 1};
  // Glowing letters (a lit sign); otherwise painted ones, lit by the room.
  bool unlit = false;
  // The card drawing the text (a child of this node, made by Add).
  engine::MeshRenderer* card = nullptr;

  // A lettering on a child of `parent` named `name`, on the parent's layer.
  static Lettering* Add(engine::Node* parent, const std::string& name, float height,
                        const engine::Color& color, bool unlit = false);

  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }
  // The card's width in metres for the text shown (0 before any text).
  float Width() const { return width_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  std::string text_;
  float width_ = 0.0f;
};

}  // namespace kit
