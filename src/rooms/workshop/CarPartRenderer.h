#pragma once
// Authoring: draws one part of a car alone into `rTex` (256 x 256) with a camera framed on the
// part, and hands back the picture and the asset path it belongs under,
// "Textures/Previews/<car>/<part>.png"; the tool writes the file. The part is hidden again
// afterwards.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class RenderTarget;
}  // namespace engine
class Car;
class CarPartObject;

class CarPartRenderer : public engine::Component {
 public:
  static constexpr int kSize = 256;

  CarPartRenderer() = default;
  CarPartRenderer(const CarPartRenderer& other) = default;

  std::shared_ptr<engine::RenderTarget> rTex;
  engine::Camera* camera = nullptr;

  struct Preview {
    std::string path;
    engine::Picture picture;
  };
  // Shows only `part` of `car`, frames it, draws it and hides the part's node.
  Preview CreatePreview(Car& car, CarPartObject& part);

 protected:
  void OnCopied(const engine::CloneMap& map) override;
};
