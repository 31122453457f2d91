#pragma once
// A text. Its colour is `color`, or the material's colour when a material is set. Alignment
// inside its rectangle, wrapping at the rectangle's width and shrinking to fit it are kept
// by Layout(), which the drawer and layout checks call; the result is cached until the text,
// size or rectangle change.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Label : public Widget {
 public:
  Label();
  Label(const Label& other) = default;

  std::string text;
  float fontSize = 36.0f;
  Color color{1, 1, 1, 1};
  std::shared_ptr<Material> material;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  bool shrinkToFit = false;
  float minFontSize = 16.0f;
  bool bold = false;

  void SetText(std::string value) { text = std::move(value); }
  Color DrawColor() const;
  // The lines of the text in the laid-out rectangle, measured with `metrics`.
  const TextLayoutResult& Layout(const FontMetrics& metrics) const;

 private:
  mutable TextLayoutResult cache_;
  mutable std::string cachedText_;
  mutable float cachedSize_ = -1;
  mutable glm::vec2 cachedBox_{-1.0f};
  mutable const FontMetrics* cachedMetrics_ = nullptr;
  mutable int cachedFlags_ = -1;
};

}  // namespace engine
