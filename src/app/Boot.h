#pragma once
// The only component of the boot scene: when first active it loads the main scene.
#include "engine/scene/Component.h"

class Boot : public engine::Component {
 protected:
  void Start() override;
};
