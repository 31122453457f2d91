#pragma once
// The look of one material slot of a car: its name (the slot name the model's meshes use), its
// main colour and its finish. "_Metallic" and "_Glossiness", the finish parameters of the
// body's shading, are `metallic` and `glossiness` here; the renderer maps them onto its own
// metal and gloss controls.
#include <string>

#include "engine/core/Color.h"

struct CarMaterial {
  std::string name;
  engine::Color color{1, 1, 1, 1};
  float metallic = 0;
  float glossiness = 0.5f;
  // Name of a picture asset drawn over the colour; empty for none.
  std::string texture;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("color", color);
    v("metallic", metallic);
    v("glossiness", glossiness);
    v("texture", texture);
  }
};
