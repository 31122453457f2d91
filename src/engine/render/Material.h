#pragma once
// How a surface looks: a name, a main colour, how metallic and how glossy it is, an optional
// picture (or a render target) multiplied with the colour, and whether it is transparent or
// unlit. Materials are shared by std::shared_ptr: changing a material changes every mesh slot
// that holds it; Copy() makes an object's own instance (same name and values, new id).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/render/RenderTarget.h"

namespace engine {

enum class BlendMode { Opaque, Transparent };

class Material {
 public:
  explicit Material(std::string name = {}, Color color = Color{1, 1, 1, 1});
  static std::shared_ptr<Material> Create(std::string name, Color color = Color{1, 1, 1, 1});
  std::shared_ptr<Material> Copy() const;

  uint64_t Id() const { return id_; }

  std::string name;
  Color color{1, 1, 1, 1};
  float metallic = 0.0f;
  float glossiness = 0.5f;
  std::shared_ptr<const Picture> picture;
  std::shared_ptr<RenderTarget> renderTarget;  // drawn instead of `picture` when set
  BlendMode blend = BlendMode::Opaque;
  bool unlit = false;  // colour as it is, without lighting (highlights, lines)

  // Named shading parameters as the content names them: "_Metallic" and "_Glossiness" are the
  // two fields above. Other names are ignored (logged once by name) and read as 0.
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;

 private:
  uint64_t id_;
};

}  // namespace engine
