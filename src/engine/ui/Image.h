#pragma once
// A filled rectangle: a picture (or a render target, or nothing: plain colour) multiplied by
// `color` (or the material's colour when a material is set). fillAmount (0..1) shows only part
// of it: Horizontal fills from the left (or the right with fillFromEnd), Radial fills clockwise
// from the top (counter-clockwise with fillFromEnd). cornerRadius rounds the corners (design
// units), for panels and buttons.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Widget.h"

namespace engine {

class Image : public Widget {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };

  Image();
  Image(const Image& other) = default;

  std::shared_ptr<const Picture> picture;
  std::shared_ptr<RenderTarget> renderTarget;
  Color color{1, 1, 1, 1};
  std::shared_ptr<Material> material;
  Fill fill = Fill::None;
  float fillAmount = 1.0f;
  bool fillFromEnd = false;
  bool preserveAspect = false;
  float cornerRadius = 0.0f;

  void SetFillAmount(float amount);
  Color DrawColor() const;
};

}  // namespace engine
