#pragma once
// One bolt holding a part: the seat's mesh, the hit volume the bolt gesture's ray hits, a line
// from the seat to the floating marker, and the marker. `arg` is the state given by the last
// Show, flipped when the bolt is touched; the seat shows `inactive` while it is set and
// `active` otherwise.
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class HitVolume;
class LineRenderer;
class Material;
}  // namespace engine
class CarBoltView;

class CarBolt : public engine::Component {
 public:
  CarBolt() = default;
  CarBolt(const CarBolt& other) = default;

  engine::MeshRenderer* view = nullptr;
  engine::HitVolume* col = nullptr;
  CarBoltView* boltView = nullptr;
  std::shared_ptr<engine::Material> active;
  std::shared_ptr<engine::Material> inactive;
  engine::LineRenderer* line = nullptr;

  void Init();
  void Show(bool arg);
  void Hide();
  // The bolt has been touched: the state flips, it can no longer be hit, its marker hides.
  void Attach();
  void UpdateView();

  bool Arg() const { return arg_; }
  bool Shown() const;

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  bool arg_ = false;
};
